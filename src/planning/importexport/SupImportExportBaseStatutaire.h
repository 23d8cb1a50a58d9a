// The teachers' statutory base (service obligation): its export, one line per teacher, and its import onto existing
// teachers found by name and first name.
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
class TChampExportEnseignants;
class TChampExportInteger;
class TChampExportString;
class TChampImportDuree;
class TChampImportInteger;
class TChampImportString;

// Refusal codes of a statutory-base line: nothing to change (or the change failed), teacher not found.
inline constexpr TypeCodeValidationImportExport CVIE_BaseStatutaireNonModifiee = 200;
inline constexpr TypeCodeValidationImportExport CVIE_ProfesseurIntrouvable = 201;

// The texts of the overtime computation mode: the one exported, and the one the import also reads as the real
// computation.
inline constexpr const char* kTexteModeAvecT3Min = "AvecT3Min";
inline constexpr const char* kTexteModeCalculReel = "CalculReel";
inline constexpr const char* kTexteModeT3Reel = "T3 réel";

// The coefficient of a statute, (Quotite - T1 - T3 - T2Forfait) / T1; 0 when T1 is not positive or the statute
// does not exist.
double CoefficientStatut(uint32_t AStatut);

// Every teacher (automatic run) or the extracted and shown ones: yearly total, months, monthly total, mode,
// statute, the statute's coefficient x 100, weekly and cyclic maxima of T1.
class TExportBaseStatutaire : public TExportZK {
  KORVO_CLASSE(TExportBaseStatutaire, TExportZK)
 public:
  TExportBaseStatutaire() { Construire(); }
  void DeclarerChamps() override;
  void InitialiserExport(TCibleExport& ACible) override;
  bool ProchainTupleExport(TCibleExport& ACible, TCorrespondanceExport& ACorresp) override;
  std::vector<std::string> GetNomRefChampsParNomColonneAffichage(const std::string& ANomAffichage) override;
  static TListeViewImportExportChamps ConstruireListeViewChamps();

  const std::vector<uint32_t>& ListeProfs() const { return FListeProfs; }

 private:
  std::vector<uint32_t> FListeProfs;
  TChampExportString* FNumero = nullptr;
  TChampExportEnseignants* FProfs = nullptr;
  TChampExportDureeZK* FApport = nullptr;
  TChampExportInteger* FNbMois = nullptr;
  TChampExportDureeZK* FApportMensuel = nullptr;
  TChampExportString* FMode = nullptr;
  TChampExportString* FStatut = nullptr;
  TChampExportDouble* FCoeff = nullptr;
  TChampExportDureeZK* FMaxHebdo = nullptr;
  TChampExportDureeZK* FMaxCycle = nullptr;
};

// One teacher per line, found by name and first name (never created), given the line's values with the statute's
// as fallbacks; T2 follows the teacher's statute. A line that changes nothing is refused (200), so is an unknown
// teacher (201). A simulation accepts every line.
class TImportBaseStatutaire : public TImportZK {
  KORVO_CLASSE(TImportBaseStatutaire, TImportZK)
 public:
  TImportBaseStatutaire() { Construire(); }
  void DeclarerChamps() override;
  void ValiderEtTransfererImport(const TypeHandlerImportExport&, TCorrespondanceImport&) override {}

 protected:
  bool ValiderLigne(int32_t ANumeroLigne, TCorrespondanceImport& ACorresp,
                    const TypeHandlerImportExport& AHandlerErreur) override;

 private:
  TChampImportString* FNom = nullptr;
  TChampImportString* FCivil = nullptr;
  TChampImportString* FPrenom = nullptr;
  TChampImportString* FMode = nullptr;
  TChampImportString* FStatut = nullptr;
  TChampImportInteger* FNbMois = nullptr;
  TChampImportDuree* FApport = nullptr;
  TChampImportDuree* FT1 = nullptr;
  TChampImportDuree* FT3 = nullptr;
  TChampImportDuree* FMaxHebdo = nullptr;
  TChampImportDuree* FMaxCycle = nullptr;
  TChampImportDuree* FAMensuel = nullptr;
};

}  // namespace korvo
