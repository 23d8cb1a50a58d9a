// Test-only writer of planning base files: the headers of any file sub-version and base version through the
// formatter's own header types, and "DATA" sections whose records are emitted field by field from layout tables
// (the field kinds and their byte widths as the stored-record form gives them).
#pragma once

#include <array>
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

// The values of a "PARAM" body; each version writes the blocks and the byte forms it carried.
struct TParametresFixture {
  // "TPS"
  double PremiereDate = 45292.0;
  uint64_t DomaineVerrouillage = 0;
  bool ClotureAutomatique = false;
  uint32_t JoursOuvres = 0x7E;  // Monday to Saturday
  double DateMajSMS = 0;
  uint32_t PlacesParJour = 20;
  uint32_t HeuresParJour = 10;
  // "LIBH": the texts of the start and end labels by place (the others empty), every Boolean as given.
  std::map<int32_t, std::string> LibellesDebut;
  std::map<int32_t, std::string> LibellesFin;
  std::array<bool, 4> Visibilites{true, false, true, false};
  // "LIBS": the texts by hour.
  std::map<int32_t, std::string> Sequences;
  // "SIT"
  int32_t GenreActivation = 0;
  std::array<int32_t, 2> MaxChangements{1, 1};
  // "STPR": reference duration, months, T3 minimum, T1 cycle, HSS threshold and maximum, HSA threshold and maximum.
  std::array<int32_t, 8> StatutProfesseur{60, 10, 0, 0, 0, 0, 0, 0};
  // The older backup forms (below 11).
  bool SauvegardeActive = true;
  int32_t CodeSauvegarde = 24;
  std::string RepertoireSauvegarde;
  int32_t CodeSauvegardeMonoposte = 5;
  std::string RepertoireSauvegardeMonoposte;
  // "ModifTraduction"; the pairs are written below 11.0.
  bool AvecRemplacement = false;
  std::vector<std::pair<std::string, std::string>> Traductions;
  // "INDISPO": teachers' unavailabilities and wishes, classes' unavailabilities and wishes.
  std::array<std::vector<int32_t>, 4> Indispo;
  // "PROPRIETES"
  double DateDerniereEcriture = 0;
  std::string CarteIdentite;
  bool VersionHebergee = false;
  uint32_t OptionsVS = 1;
  bool VerificationBaseNecessaire = false;
  // "Notation"
  int32_t BaremeNotation = 20;
  // "ETAB" (below 10.0.1): logo bytes, then texts and font names of the five lines.
  std::vector<uint8_t> Logo;
  std::array<std::string, 5> TextesEntete;
  std::array<std::string, 5> PolicesEntete;
  // The blocks kept in the element form, by stored name: their values' bytes (those of a new planning base's
  // records when not given).
  std::map<std::string, std::vector<uint8_t>, std::less<>> Elements;
  // A block name written in place of another (to show a shift).
  std::map<std::string, std::string, std::less<>> NomsRemplaces;
};

// The body of the "PARAM" section that a program of `version` wrote.
std::vector<uint8_t> CorpsParametresFixture(const TypeVersion& version, const TParametresFixture& parametres = {});

struct TSectionFixture {
  std::string Nom;
  bool Canaris = true;
  std::vector<std::vector<uint8_t>> Articles;
};

// A whole ".zek" file: file header (version 1, the sub-version given), the base header of that sub-version, the
// "PARAM" section (the body given, or the default body of that version), then the sections.
std::vector<uint8_t> FichierFixture(const TypeVersion& version, uint8_t sousVersion,
                                    const std::vector<TSectionFixture>& sections,
                                    const std::vector<uint8_t>* parametres = nullptr);

// The same file as a version-7 program wrote it: its format signature 0x0D0E and the oldest headers (sub-version
// 0); texts are read in the system's code page, so the bytes of the texts given are written as they stand.
std::vector<uint8_t> FichierFixtureVersion7(const TypeVersion& version, const std::vector<TSectionFixture>& sections);

}  // namespace korvo::tests
