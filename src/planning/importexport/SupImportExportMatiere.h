// The subject table's export and import.
// Threads: main thread only (the planning base in use).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "CommunProduits/ImportExport/ViewImportExport.h"
#include "planning/importexport/SupImportExportTableZK.h"

namespace korvo {

class TChampExportDouble;
class TChampExportDureeZK;
class TChampExportFamillesZK;
class TChampExportMatieres;
class TChampExportString;
class TChampImportDouble;
class TChampImportDureeZK;
class TChampImportFamillesZK;
class TChampImportString;

// Refusal codes of a subject line, given to the error handler.
inline constexpr TypeCodeValidationImportExport CVIE_MatiereIntrouvable = 150;
inline constexpr TypeCodeValidationImportExport CVIE_MatiereNonModifiee = 151;
inline constexpr TypeCodeValidationImportExport CVIE_CoeffMatiereNonModifie = 152;

// The subjects of the planning base in the order of their label and code; with one value per line, one line per
// family of the subject (one line without family), numbered n.001, n.002, ... The coefficient is exported in CFA mode
// only.
class TExportMatiere : public TExportZK {
  KORVO_CLASSE(TExportMatiere, TExportZK)
 public:
  TExportMatiere() { Construire(); }
  void DeclarerChamps() override;
  void InitialiserExport(TCibleExport& ACible) override;
  bool ProchainTupleExport(TCibleExport& ACible, TCorrespondanceExport& ACorresp) override;
  std::vector<std::string> GetNomRefChampsParNomColonneAffichage(const std::string& ANomAffichage) override;
  // The rows of the field chooser, the subject root rewritten by its field kind.
  static TListeViewImportExportChamps ConstruireListeViewChamps();

  // The subjects to export (filled by InitialiserExport).
  const std::vector<uint32_t>& ListeMatiere() const { return FListeMatiere; }

 private:
  std::vector<uint32_t> FListeMatiere;
  int32_t FNumSousLigne = 1;

  TChampExportString* FNumero = nullptr;
  TChampExportMatieres* FMatiere = nullptr;
  TChampExportString* FLibLong = nullptr;
  TChampExportFamillesZK* FFamilles = nullptr;
  TChampExportDureeZK* FMHJ = nullptr;
  TChampExportDureeZK* FMHH = nullptr;
  TChampExportDouble* FCoeff = nullptr;
};

// One subject per line, found by identifier, else by label and code (created when absent), then brought to the
// line's values through the subject service. Any failed change refuses the line (151; 152 for the coefficient); a
// subject neither found nor created refuses it with 150. A simulation accepts every line.
class TImportMatiere : public TImportZK {
  KORVO_CLASSE(TImportMatiere, TImportZK)
 public:
  TImportMatiere() { Construire(); }
  void DeclarerChamps() override;
  void InitialiserImport(TCorrespondanceImport& ACorresp) override;
  // The families and sub-families the run created go to the report.
  void ValiderEtTransfererImport(const TypeHandlerImportExport& AHandlerErreur,
                                 TCorrespondanceImport& ACorresp) override;

 protected:
  bool ValiderLigne(int32_t ANumeroLigne, TCorrespondanceImport& ACorresp,
                    const TypeHandlerImportExport& AHandlerErreur) override;

 private:
  // Whether every change asked succeeded; `AModifiee` tells whether one was applied.
  bool MettreAJour(uint32_t AMatiere, const TCorrespondanceImport& ACorresp, bool& AModifiee);

  TChampImportString* FIdent = nullptr;
  TChampImportString* FNewIdent = nullptr;
  TChampImportString* FNom = nullptr;
  TChampImportString* FCode = nullptr;
  TChampImportString* FLibLong = nullptr;
  TChampImportDureeZK* FMHJ = nullptr;
  TChampImportDureeZK* FMHH = nullptr;
  TChampImportDouble* FCoeff = nullptr;
  TChampImportFamillesZK* FFamille = nullptr;
};

}  // namespace korvo
