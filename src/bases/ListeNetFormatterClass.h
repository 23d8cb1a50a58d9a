// TListeNetFormatterClass: the base-file formatter classes of a kind of base (a default class for writing,
// candidate classes for reading) and the choice of a class for a file by its first bytes;
// TListeNetFormatterClassZK, the list of planning bases.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bases/NetFormatter.h"

namespace korvo {

class TListeNetFormatterClass {
 public:
  virtual ~TListeNetFormatterClass() = default;
  TypeClasseNetFormatter ClasseParDefaut() const { return FClasseParDefaut; }
  const std::vector<TypeClasseNetFormatter>& Candidates() const { return FCandidates; }
  void DefinirClasseParDefaut(TypeClasseNetFormatter classe) { FClasseParDefaut = classe; }
  void AjouterCandidate(TypeClasseNetFormatter classe) { FCandidates.push_back(classe); }

  // The first candidate that recognises the bytes (their first 16-bit word, 0 when there are fewer than two);
  // nil when none does.
  TypeClasseNetFormatter ClassePourOctets(const uint8_t* octets, size_t taille, std::string_view nomFichier) const;
  // By file name: -3 no file, -2 cannot be opened for reading, -1 no class recognises it, else the answer of
  // the class's version reading (1 read, -1 failed), with the version and format code read.
  [[nodiscard]] int32_t LireVersionFichier(const std::string& chemin, TypeVersion& version, int32_t& codeFormat,
                                           TypeClasseNetFormatter& classe) const;

 private:
  TypeClasseNetFormatter FClasseParDefaut = nullptr;
  std::vector<TypeClasseNetFormatter> FCandidates;
};

// Default TSupFormatterZekMonoFichier; candidates, in order: multi-file, current, version 7.
class TListeNetFormatterClassZK : public TListeNetFormatterClass {
 public:
  TListeNetFormatterClassZK();
};

}  // namespace korvo
