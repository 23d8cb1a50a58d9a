// The group table's export and import: a group gathers classes, TDs and options, its components.
// Threads: main thread only (the planning base in use).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "CommunProduits/ImportExport/ViewImportExport.h"
#include "planning/importexport/SupImportExportTableZK.h"

namespace korvo {

class TChampExportDiplomeZK;
class TChampExportInteger;
class TChampExportListeSimple;
class TChampExportOccAnnuelleZK;
class TChampExportOccPeriodeZK;
class TChampExportString;
class TChampImportDiplomeZK;
class TChampImportInteger;
class TChampImportString;

// The walk of the resource tree under the groups: a group line n, then, with the deploy option, one line n.001,
// n.002, ... per component. Outside an automatic export only the extracted and visible groups are taken, with
// their components; an entry not taken is passed over once.
class TExportGroupe : public TExportZK {
  KORVO_CLASSE(TExportGroupe, TExportZK)
 public:
  TExportGroupe() { Construire(); }
  void DeclarerChamps() override;
  void InitialiserExport(TCibleExport& ACible) override;
  bool ProchainTupleExport(TCibleExport& ACible, TCorrespondanceExport& ACorresp) override;
  std::vector<std::string> GetNomRefChampsParNomColonneAffichage(const std::string& ANomAffichage) override;
  // The 16 rows of the field chooser, the occupations left empty in automatic mode.
  static TListeViewImportExportChamps ConstruireListeViewChamps(bool ASurModeAutomatique);

 private:
  void RemplirCommun(TCibleExport& ACible, uint32_t ARessource, bool AOccupations);

  std::vector<uint32_t> FArbre;
  size_t FRang = 0;
  bool FDemarre = false;
  bool FGroupeRetenu = false;
  int32_t FNumSsLigne = 0;

  TChampExportString* FNumero = nullptr;
  TChampExportString* FIdent = nullptr;
  TChampExportString* FCode = nullptr;
  TChampExportString* FNom = nullptr;
  TChampExportDiplomeZK* FCodeCompos = nullptr;
  TChampExportDiplomeZK* FNomCompos = nullptr;
  TChampExportInteger* FEffSaisi = nullptr;
  TChampExportInteger* FEffCalc = nullptr;
  TChampExportOccAnnuelleZK* FOccAnnee[3] = {};
  TChampExportOccPeriodeZK* FOccPeriode[3] = {};
  TChampExportListeSimple* FIdEleve = nullptr;
};

// One group per line, found by identifier (its name or code must then agree), else by name and code, created when
// absent; a component given by designation is found or created and added to it. A simulation accepts every line.
class TImportGroupe : public TImportZK {
  KORVO_CLASSE(TImportGroupe, TImportZK)
 public:
  TImportGroupe() { Construire(); }
  void DeclarerChamps() override;
  void InitialiserImport(TCorrespondanceImport& ACorresp) override;
  void ValiderEtTransfererImport(const TypeHandlerImportExport&, TCorrespondanceImport&) override {}

 protected:
  bool ValiderLigne(int32_t ANumeroLigne, TCorrespondanceImport& ACorresp,
                    const TypeHandlerImportExport& AHandlerErreur) override;

 private:
  TChampImportString* FId = nullptr;
  TChampImportString* FNom = nullptr;
  TChampImportString* FNewId = nullptr;
  TChampImportString* FCode = nullptr;
  TChampImportInteger* FEffectif = nullptr;
  TChampImportDiplomeZK* FComposCode = nullptr;
  TChampImportDiplomeZK* FComposNom = nullptr;
};

}  // namespace korvo
