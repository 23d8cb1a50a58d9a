// The family definitions' export and import (a family, the kinds of element it classifies and its sub-families), and
// the import field of a list of kinds.
// Threads: main thread only (the planning base in use).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "CommunProduits/ImportExport/ChampsDatesListesFamilles.h"
#include "planning/importexport/SupImportExportTableZK.h"
#include "planning/schema/Type_GenresReferences.h"

namespace korvo {

class TChampExportListeSimple;
class TChampExportString;
class TChampImportString;

KORVO_RS(SupImportExportFamille, GenreInconnu, "La valeur \"%s\" ne correspond pas à un utilisateur de famille");

// Refusal code of a family line, given to the error handler.
inline constexpr TypeCodeValidationImportExport CVIE_FamilleIntrouvable = 188;

// The display names of the twelve kinds, in the order of their values.
std::vector<std::string> NomsGenresFamilles();
// The kind whose name equals the text (trimmed, case and accents ignored); false when none does.
bool GenreFamilleDeNom(const std::string& ANom, TypeGenreFamilles& AGenre);

// A list of kind names. A value naming no kind fails the reading, one message line per such value, the whole text
// given as the value.
class TChampImportListeGenre : public TChampImportListe {
  KORVO_CLASSE(TChampImportListeGenre, TChampImportListe)
 public:
  using TChampImportListe::TChampImportListe;
  void SetFrom(const std::string& AVal, TypeFormatImportExport AFormat, bool AAutoCorrection) override;
  // The kind of the value at that position; GF_Professeurs out of range or for a name of no kind.
  TypeGenreFamilles GetGenreFamille(int32_t AIndice) const;
};

// One line per sub-family, in the order of the sub-family index (family, name), with its family's name and kinds; a
// family without sub-family is not exported.
class TExportFamille : public TExportZK {
  KORVO_CLASSE(TExportFamille, TExportZK)
 public:
  TExportFamille() { Construire(); }
  void DeclarerChamps() override;
  void InitialiserExport(TCibleExport& ACible) override;
  bool ProchainTupleExport(TCibleExport& ACible, TCorrespondanceExport& ACorresp) override;
  std::vector<std::string> GetNomRefChampsParNomColonneAffichage(const std::string& ANomAffichage) override;

 private:
  std::vector<uint32_t> FListeFamille;

  TChampExportString* FNumero = nullptr;
  TChampExportString* FFamille = nullptr;
  TChampExportListeSimple* FGenres = nullptr;
  TChampExportString* FRubrique = nullptr;
};

// One line per family and sub-family: for each kind named, the family is found or created for it (given the kind
// when it lacks it), then its sub-family. A family that cannot be had refuses the line with 188. A simulation accepts
// every line.
class TImportFamille : public TImportZK {
  KORVO_CLASSE(TImportFamille, TImportZK)
 public:
  TImportFamille() { Construire(); }
  void DeclarerChamps() override;
  void ValiderEtTransfererImport(const TypeHandlerImportExport&, TCorrespondanceImport&) override {}

 protected:
  bool ValiderLigne(int32_t ANumeroLigne, TCorrespondanceImport& ACorresp,
                    const TypeHandlerImportExport& AHandlerErreur) override;

 private:
  TChampImportString* FFamille = nullptr;
  TChampImportString* FRubrique = nullptr;
  TChampImportListeGenre* FGenres = nullptr;
};

}  // namespace korvo
