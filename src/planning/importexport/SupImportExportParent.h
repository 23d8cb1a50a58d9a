// The guardians' table ("Parents") export and import.
// Threads: main thread only (the planning base in use).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "planning/importexport/SupImportExportEleve.h"
#include "planning/importexport/SupImportExportTableZK.h"

namespace korvo {

class TChampExportBoolean;
class TChampExportPortableZK;
class TChampExportProfessionZK;
class TChampExportProvinceZK;
class TChampExportSituationZK;
class TChampExportString;

// Refusal codes of a parent line, given to the error handler.
inline constexpr TypeCodeValidationImportExport CVIE_ParentIntrouvable = 185;
inline constexpr TypeCodeValidationImportExport CVIE_ParentNonModifie = 186;

// Every parent in the order of the parents' index (name, first names, first address line, civility), one line each.
// The Italian edition adds the province.
class TExportParent : public TExportZK {
  KORVO_CLASSE(TExportParent, TExportZK)
 public:
  TExportParent() { Construire(); }
  void DeclarerChamps() override;
  void InitialiserExport(TCibleExport& ACible) override;
  bool ProchainTupleExport(TCibleExport& ACible, TCorrespondanceExport& ACorresp) override;
  std::vector<std::string> GetNomRefChampsParNomColonneAffichage(const std::string& ANomAffichage) override;

  const std::vector<uint32_t>& ListeParents() const { return FListeParents; }

 private:
  std::vector<uint32_t> FListeParents;

  TChampExportString* FNumero = nullptr;
  TChampExportString* FCivilite = nullptr;
  TChampExportString* FNom = nullptr;
  TChampExportString* FPrenom = nullptr;
  TChampExportProfessionZK* FProfession = nullptr;
  TChampExportSituationZK* FSituation = nullptr;
  TChampExportString* FAdresse[4] = {};
  TChampExportString* FCodePostal = nullptr;
  TChampExportString* FVille = nullptr;
  TChampExportProvinceZK* FProvince = nullptr;
  TChampExportString* FPays = nullptr;
  TChampExportString* FEmail = nullptr;
  TChampExportString* FFixe = nullptr;
  TChampExportPortableZK* FPortable = nullptr;
  TChampExportPortableZK* FIndPort = nullptr;
  TChampExportString* FBureau = nullptr;
  TChampExportBoolean* FSMS = nullptr;
  TChampExportBoolean* FCourrier = nullptr;
};

// One parent per line: the one parent of that name and first names, else a new one (also beside several namesakes),
// then brought to the line's filled values in one change of its record. A parent neither found nor created refuses
// the line with 185, a failed change with 186. A simulation accepts every line.
class TImportParent : public TImportZK {
  KORVO_CLASSE(TImportParent, TImportZK)
 public:
  TImportParent() { Construire(); }
  void DeclarerChamps() override;
  void ValiderEtTransfererImport(const TypeHandlerImportExport&, TCorrespondanceImport&) override {}
  void InitialiserImport(TCorrespondanceImport& ACorresp) override;

 protected:
  bool ValiderLigne(int32_t ANumeroLigne, TCorrespondanceImport& ACorresp,
                    const TypeHandlerImportExport& AHandlerErreur) override;

 private:
  // The guardian fields the student import declares for its guardians, here without prefix.
  TImportEleve::TImportResponsable FChamps;
};

}  // namespace korvo
