// TListeNetFormatterClass: the base-file formatter classes of a kind of base (a default class for writing,
// candidate classes for reading) and the choice of a class for a file by its first bytes;
// TListeNetFormatterClassZK, the list of planning bases.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "bases/moteur/NetFormatter.h"

namespace korvo {

// The answers of a file's version reading (LireVersionFichier), handed on to TNetBase::ControlerVersionFichier.
inline constexpr int32_t kVersionLue = 1;           // a class recognises the file and its version was read
inline constexpr int32_t kFichierNonReconnu = -1;   // no class recognises it, or its version cannot be read
inline constexpr int32_t kFichierIllisible = -2;    // the file cannot be opened or read
inline constexpr int32_t kFichierAbsent = -3;       // no file at the path
inline constexpr int32_t kFichierDossier = -4;      // the path names a folder
inline constexpr int32_t kAccesFichierRefuse = -5;  // the system refuses the reading (rights)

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
  // By file name: kFichierAbsent, kFichierDossier, kAccesFichierRefuse, kFichierIllisible, kFichierNonReconnu, else the
  // answer of the class's version reading (kVersionLue, or kFichierNonReconnu when it fails), with the version and
  // format code read.
  [[nodiscard]] int32_t LireVersionFichier(const std::string& chemin, TypeVersion& version, int32_t& codeFormat,
                                           TypeClasseNetFormatter& classe) const;
  // The same from the first bytes of a file (its headers are enough): kFichierNonReconnu or the class's answer.
  [[nodiscard]] int32_t LireVersionOctets(const std::vector<uint8_t>& debut, std::string_view nomFichier,
                                          TypeVersion& version, int32_t& codeFormat,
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
