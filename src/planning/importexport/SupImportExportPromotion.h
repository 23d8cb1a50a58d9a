// The promotion table's export and import: the classes, each followed by its TDs and options.
// Threads: main thread only (the planning base in use).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "CommunProduits/ImportExport/ViewImportExport.h"
#include "planning/importexport/SupImportExportTableZK.h"
#include "serialisation/HttpChaine.h"

namespace korvo {

class TBaseXiZK;
class TChampExportCursusZK;
class TChampExportDureeZK;
class TChampExportFamillesZK;
class TChampExportInteger;
class TChampExportLibelleClasseZK;
class TChampExportListeSimple;
class TChampExportOccAnnuelleZK;
class TChampExportOccPeriodeZK;
class TChampExportPromotions;
class TChampExportString;
class TChampImportDiplomeZK;
class TChampImportDureeZK;
class TChampImportFamillesZK;
class TChampImportInteger;
class TChampImportListe;
class TChampImportString;

// The computed head count of the resource over weeks 1 to 52 (0 without the base's cache).
int32_t EffectifCalculeAnnee(TBaseXiZK& ABase, uint32_t ARessource);
// The identifiers of the resource's students over weeks 1 to 52, by student number.
std::vector<std::string> IdentifiantsElevesAnnee(TBaseXiZK& ABase, uint32_t ARessource);

// One creation counted for a line that found or created a class, TD or option: the class, else the partition, else
// the part ("TD" or "Option" by its genre).
void CompterCreationsPromotion(TImportZK& AImport, TypeGenreRessource AGenre, bool AClasse, bool APartition,
                               bool APartie, bool APrincipale);

// The rows of the resource tree under the classes (every visible row in an automatic export, else the user's
// extraction): a class numbered n, its TDs and options n.p.t by partition p and rank t in it; with one value per
// line, one line per family, numbered with ".%3.3d" whether FAMILLES is mapped or not.
class TExportPromotion : public TExportZK {
  KORVO_CLASSE(TExportPromotion, TExportZK)
 public:
  TExportPromotion() { Construire(); }
  void DeclarerChamps() override;
  void InitialiserExport(TCibleExport& ACible) override;
  bool ProchainTupleExport(TCibleExport& ACible, TCorrespondanceExport& ACorresp) override;
  std::vector<std::string> GetNomRefChampsParNomColonneAffichage(const std::string& ANomAffichage) override;
  // The 24 rows of the field chooser, the occupations left empty in automatic mode, the promotion root expanded.
  static TListeViewImportExportChamps ConstruireListeViewChamps(bool ASurModeAutomatique);

 private:
  // Whether the tree row of that rank names an existing class, TD or option.
  bool RangValide(size_t ARang) const;
  // The numbering after a move to the row of that rank.
  void Compter(size_t ARang);
  void Remplir(TCibleExport& ACible, uint32_t ARessource);

  std::vector<uint32_t> FArbre;
  size_t FRang = 0;
  int32_t FCptSsLigne = 1;
  int32_t FCptPartition = 0;
  int32_t FCptTDOption = 1;
  uint32_t FPartition = 0;

  TChampExportString* FNumero = nullptr;
  TChampExportPromotions* FPromotion = nullptr;
  TChampExportLibelleClasseZK* FLibLong = nullptr;
  TChampExportInteger* FEffSaisi = nullptr;
  TChampExportInteger* FEffCalc = nullptr;
  TChampExportInteger* FNbEns = nullptr;
  TChampExportDureeZK* FMHJ = nullptr;
  TChampExportDureeZK* FMHH = nullptr;
  TChampExportOccAnnuelleZK* FOccAnnee[3] = {};
  TChampExportOccPeriodeZK* FOccPeriode[3] = {};
  TChampExportListeSimple* FIdEleve = nullptr;
  TChampExportFamillesZK* FFamilles = nullptr;
  TChampExportString* FCalendrier = nullptr;
  TChampExportCursusZK* FCursusCode = nullptr;
  TChampExportCursusZK* FCursusNom = nullptr;
  TChampExportCursusZK* FCursusPeriode = nullptr;
};

// One class, TD or option per line, found by identifier (its name or code must then agree with the line), else
// found or created by designation with its partition; then brought to the line's values. A simulation accepts
// every line.
class TImportPromotion : public TImportZK {
  KORVO_CLASSE(TImportPromotion, TImportZK)
 public:
  TImportPromotion() { Construire(); }
  void DeclarerChamps() override;
  void InitialiserImport(TCorrespondanceImport& ACorresp) override;
  // The families and sub-families the run created go to the report.
  void ValiderEtTransfererImport(const TypeHandlerImportExport& AHandlerErreur,
                                 TCorrespondanceImport& ACorresp) override;

 protected:
  bool ValiderLigne(int32_t ANumeroLigne, TCorrespondanceImport& ACorresp,
                    const TypeHandlerImportExport& AHandlerErreur) override;

 private:
  // The class, TD or option of the line, 0 when refused; creations reported.
  uint32_t Ressource(const TCorrespondanceImport& ACorresp, bool& ACree);
  // Whether the update succeeded; `AModifiee` tells whether something changed.
  bool MettreAJour(uint32_t ARessource, const TCorrespondanceImport& ACorresp, bool& AModifiee);
  void AffecterCursus(uint32_t ARessource, uint32_t ACalendrier);

  TChampImportString* FIdent = nullptr;
  TChampImportString* FNewId = nullptr;
  TChampImportDiplomeZK* FNom = nullptr;
  TChampImportDiplomeZK* FCode = nullptr;
  TChampImportString* FLibLong = nullptr;
  TChampImportFamillesZK* FFamille = nullptr;
  TChampImportListe* FCursusNom = nullptr;
  TChampImportListe* FCursusCod = nullptr;
  TChampImportListe* FCursusPer = nullptr;
  TChampImportString* FCalend = nullptr;
  TChampImportDureeZK* FMHJ = nullptr;
  TChampImportDureeZK* FMHH = nullptr;
  TChampImportInteger* FEffectif = nullptr;
};

}  // namespace korvo
