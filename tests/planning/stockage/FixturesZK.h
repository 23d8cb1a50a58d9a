// Test-only writer of planning base files: the headers of any file sub-version and base version through the
// formatter's own header types, and "DATA" sections whose records are emitted field by field from layout tables
// (the field kinds and their byte widths as the stored-record form gives them).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Librairies/LibrairiesKorvo/TypeVersion.h"
#include "serialisation/Valeurs/Domaine.h"

namespace korvo::tests {

enum class TGenreChampFixture : uint8_t {
  Cardinal,     // 4 bytes
  Integer,      // 4 bytes
  Booleen,      // 1 byte
  Octet,        // 1 byte
  Mot,          // 2 bytes
  Date,         // 8 bytes, IEEE double
  Chaine,       // int32 byte count, then UTF-8
  Domaine,      // 7 bytes of weeks, then the empty flag
  ChaineCourte  // 16-bit length, then `Capacite` UTF-16 units (raw form)
};

struct TChampFixture {
  std::string_view Nom;
  TGenreChampFixture Genre;
  int32_t Capacite = 0;
};
using TStructureFixture = std::vector<TChampFixture>;

// The bytes of a record of that layout whose texts are all empty.
size_t TailleStructure(const TStructureFixture& structure);

// A value: integers (all integer kinds, Booleans), a date as its double, a text, a week set.
using TValeurFixture = std::variant<int64_t, double, std::string, TypeDomaine>;
using TValeursFixture = std::map<std::string, TValeurFixture, std::less<>>;

// The record in layout order; a field not given is 0 or empty. A name that the layout lacks fails the test.
std::vector<uint8_t> EnregistrementFixture(const TStructureFixture& structure, const TValeursFixture& valeurs);

struct TSectionFixture {
  std::string Nom;
  bool Canaris = true;
  std::vector<std::vector<uint8_t>> Articles;
};

// A whole ".zek" file: file header (version 1, the sub-version given), the base header of that sub-version, an
// empty "PARAM" section, then the sections.
std::vector<uint8_t> FichierFixture(const TypeVersion& version, uint8_t sousVersion,
                                    const std::vector<TSectionFixture>& sections);

}  // namespace korvo::tests
