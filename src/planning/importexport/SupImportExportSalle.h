// The room table's export and import, with the room groups (multiple rooms) a room name can carry.
// Threads: main thread only (the planning base in use).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "CommunProduits/ImportExport/ViewImportExport.h"
#include "planning/importexport/SupImportExportTableZK.h"

namespace korvo {

class TChampExportBoolean;
class TChampExportDureeZK;
class TChampExportFamillesZK;
class TChampExportInteger;
class TChampExportLibelleSalleZK;
class TChampExportOccAnnuelleZK;
class TChampExportOccPeriodeZK;
class TChampExportSalleZK;
class TChampExportSiteZK;
class TChampExportString;
class TChampImportBoolean;
class TChampImportFamillesZK;
class TChampImportInteger;
class TChampImportProprietaireZK;
class TChampImportSalle;
class TChampImportString;
class TChampImportTelephone;

// Every room in an automatic export (genre order), else the extracted and visible ones in the tree's order; with
// one value per line and FAMILLES mapped, one line per family, numbered n.001, n.002, ...
class TExportSalle : public TExportZK {
  KORVO_CLASSE(TExportSalle, TExportZK)
 public:
  TExportSalle() { Construire(); }
  void DeclarerChamps() override;
  void InitialiserExport(TCibleExport& ACible) override;
  bool ProchainTupleExport(TCibleExport& ACible, TCorrespondanceExport& ACorresp) override;
  std::vector<std::string> GetNomRefChampsParNomColonneAffichage(const std::string& ANomAffichage) override;
  // The 24 rows of the field chooser, the occupations left empty in automatic mode.
  static TListeViewImportExportChamps ConstruireListeViewChamps(bool ASurModeAutomatique);

  const std::vector<uint32_t>& ListeSalles() const { return FListeSalles; }

 private:
  void Remplir(TCibleExport& ACible, uint32_t ASalle);

  std::vector<uint32_t> FListeSalles;
  int32_t FCptSsLigne = 1;

  TChampExportString* FNumero = nullptr;
  TChampExportString* FIdent = nullptr;
  TChampExportSalleZK* FCode = nullptr;
  TChampExportSalleZK* FNom = nullptr;
  TChampExportLibelleSalleZK* FLibLong = nullptr;
  TChampExportFamillesZK* FFamilles = nullptr;
  TChampExportInteger* FCapacite = nullptr;
  TChampExportInteger* FNombre = nullptr;
  TChampExportString* FTel = nullptr;
  TChampExportString* FMemo = nullptr;
  TChampExportOccAnnuelleZK* FOccAnnee[3] = {};
  TChampExportOccPeriodeZK* FOccPeriode[3] = {};
  TChampExportString* FProprio = nullptr;
  TChampExportBoolean* FResa = nullptr;
  TChampExportSiteZK* FSite = nullptr;
};

// The memo on one line: every line break (CR LF, LF CR, LF, CR) becomes one space.
std::string MemoSurUneLigne(std::string AMemo);

// One room per line, found by identifier (its name or code must then agree), else by name and code, created when
// absent; "<group>room" also puts the room in that room group, created with two places and raised by one when full.
// A simulation accepts every line.
class TImportSalle : public TImportZK {
  KORVO_CLASSE(TImportSalle, TImportZK)
 public:
  TImportSalle() { Construire(); }
  void DeclarerChamps() override;
  void InitialiserImport(TCorrespondanceImport& ACorresp) override;
  // The families and sub-families the run created go to the report.
  void ValiderEtTransfererImport(const TypeHandlerImportExport& AHandlerErreur,
                                 TCorrespondanceImport& ACorresp) override;

 protected:
  bool ValiderLigne(int32_t ANumeroLigne, TCorrespondanceImport& ACorresp,
                    const TypeHandlerImportExport& AHandlerErreur) override;

 private:
  // Whether the update succeeded; `AModifiee` tells whether the room changed or joined its group now.
  bool MettreAJour(uint32_t ASalle, const TCorrespondanceImport& ACorresp, bool& AModifiee);

  TChampImportString* FNewId = nullptr;
  TChampImportString* FIdent = nullptr;
  TChampImportSalle* FNom = nullptr;
  TChampImportSalle* FCode = nullptr;
  TChampImportString* FLibLong = nullptr;
  TChampImportFamillesZK* FFamille = nullptr;
  TChampImportInteger* FCapacite = nullptr;
  TChampImportInteger* FNombre = nullptr;
  TChampImportProprietaireZK* FProprio = nullptr;
  TChampImportString* FSite = nullptr;
  TChampImportBoolean* FResa = nullptr;
  TChampImportTelephone* FTel = nullptr;
  TChampImportString* FMemo = nullptr;
};

}  // namespace korvo
