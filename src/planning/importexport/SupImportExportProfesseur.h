// The teacher table's export and import: identity, contact data, families, service, subjects, preferred promotions,
// hourly costs per promotion and connection data.
// Threads: main thread only (the planning base in use).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "CommunProduits/ImportExport/ViewImportExport.h"
#include "planning/importexport/SupExportUtilitaires.h"
#include "planning/importexport/SupImportExportTableZK.h"

namespace korvo {

class TChampExportBoolean;
class TChampExportDate;
class TChampExportDouble;
class TChampExportDureeZK;
class TChampExportFamillesZK;
class TChampExportListeSimple;
class TChampExportOccAnnuelleZK;
class TChampExportOccPeriodeZK;
class TChampExportPortableZK;
class TChampExportProvinceZK;
class TChampExportString;
class TChampImportBoolean;
class TChampImportDate;
class TChampImportDouble;
class TChampImportDuree;
class TChampImportDureeZK;
class TChampImportFamillesZK;
class TChampImportListe;
class TChampImportPromotionsZK;
class TChampImportString;

// A cost as exported: fixed notation, two decimals, that decimal separator.
std::string TexteCoutHoraire(double AValeur, const std::string& ASeparateurDecimal);
// A cost text read with that decimal separator, else (when it is "," or ".") with the other one; false when
// neither reads it.
bool LireCoutHoraire(const std::string& ATexte, const std::string& ASeparateurDecimal, double& AValeur);
// The hourly cost of that exact value, created when absent; 0 when the creation fails.
uint32_t TrouverOuCreerCoutHoraire(double AValeur);

// A teacher's hourly costs: the default one, then one (promotion, cost) pair per promotion of the teacher's courses
// and cost relations (and the pair without promotion), grouped by cost in the order of the costs' values. The
// integer value is the teacher.
class TChampExportCoutHoraire : public TChampExportRessources {
  KORVO_CLASSE(TChampExportCoutHoraire, TChampExportRessources)
 public:
  explicit TChampExportCoutHoraire(std::string ANom);
  // The decimal separator of the costs is the field format's, swapped ("." for a "," list separator, else ",")
  // when it equals the run's list separator; for this field only.
  void SetValeursPourLeProf(TBaseXiZK& ABase, uint32_t AProf, const TOptionsFormatImportExport& AFormat);
  static TListeViewImportExportChamps RemplacerRacineListeViewChamps(const std::string& ARacine,
                                                                     const TListeViewImportExportChamps& AListe);

  TChampExportDouble* Defaut() const { return FDefaut; }
  TChampExportListeSimple* Promos() const { return FPromos; }
  TChampExportListeSimple* Couts() const { return FCouts; }

 private:
  TChampExportDouble* FDefaut = nullptr;
  TChampExportListeSimple* FPromos = nullptr;
  TChampExportListeSimple* FCouts = nullptr;
};

// Every teacher (automatic run) or the extracted and shown ones; with one value per line and FAMILLES mapped, one
// line per family of the teacher, numbered n.001, n.002, ... The occupation fields stay empty, and are left out of
// an automatic run; TOTAL, POND and ECART are offered but stay empty.
class TExportProfesseur : public TExportZK {
  KORVO_CLASSE(TExportProfesseur, TExportZK)
 public:
  TExportProfesseur() { Construire(); }
  void DeclarerChamps() override;
  void InitialiserExport(TCibleExport& ACible) override;
  bool ProchainTupleExport(TCibleExport& ACible, TCorrespondanceExport& ACorresp) override;
  std::vector<std::string> GetNomRefChampsParNomColonneAffichage(const std::string& ANomAffichage) override;
  // 53 rows; in an automatic run the occupation, TOTAL, POND and ECART rows are empty.
  static TListeViewImportExportChamps ConstruireListeViewChamps(bool ASurModeAutomatique);

  const std::vector<uint32_t>& ListeProfs() const { return FListeProfs; }

 private:
  void RemplirProfesseur(TCibleExport& ACible, uint32_t AProf);

  std::vector<uint32_t> FListeProfs;
  int32_t FCptSsLigne = 1;

  TChampExportString* FNumero = nullptr;
  TChampExportEnseignants* FProf = nullptr;
  TChampExportString* FNomJF = nullptr;
  TChampExportString* FEmail = nullptr;
  TChampExportDate* FDateNais = nullptr;
  TChampExportString* FAdresse[4] = {};
  TChampExportString* FCodePostal = nullptr;
  TChampExportString* FVille = nullptr;
  TChampExportProvinceZK* FProvince = nullptr;
  TChampExportString* FPays = nullptr;
  TChampExportString* FTel = nullptr;
  TChampExportPortableZK* FPortable = nullptr;
  TChampExportPortableZK* FIndicTel = nullptr;
  TChampExportBoolean* FAvecSMS = nullptr;
  TChampExportString* FIdCnx = nullptr;
  TChampExportFamillesZK* FFamilles = nullptr;
  TChampExportDureeZK* FApport = nullptr;
  TChampExportDureeZK* FMHJ = nullptr;
  TChampExportDureeZK* FMHH = nullptr;
  TChampExportMatieres* FMatiere = nullptr;
  TChampExportPromotions* FDiplomes = nullptr;
  TChampExportCoutHoraire* FCoutH = nullptr;
  TChampExportOccAnnuelleZK* FOccAnnee[3] = {};
  TChampExportOccPeriodeZK* FOccPeriode[3] = {};
};

// One teacher per line, found by CAS identifier, identifier or name (created when absent), then brought to the
// line's values: identifiers (administrator or automatic run), record, connection identifier and password (never
// kept reversible), families, subjects and costs per promotion. A CAS identifier another teacher holds leaves the
// teacher's own and is counted under "ErrIdCAS". A simulation accepts every line.
class TImportProfesseur : public TImportZK {
  KORVO_CLASSE(TImportProfesseur, TImportZK)
 public:
  TImportProfesseur() { Construire(); }
  void DeclarerChamps() override;
  void InitialiserImport(TCorrespondanceImport& ACorresp) override;
  void ValiderEtTransfererImport(const TypeHandlerImportExport& AHandlerErreur,
                                 TCorrespondanceImport& ACorresp) override;

 protected:
  bool ValiderLigne(int32_t ANumeroLigne, TCorrespondanceImport& ACorresp,
                    const TypeHandlerImportExport& AHandlerErreur) override;

 private:
  // Whether the update succeeded; AModifie tells a change, AErreurCAS a CAS identifier held elsewhere.
  bool MettreAJour(uint32_t AProf, const TCorrespondanceImport& ACorresp, bool& AModifie, bool& AErreurCAS);
  bool AffecterMatieres(uint32_t AProf, const TCorrespondanceImport& ACorresp);
  bool AffecterCoutsPromo(uint32_t AProf, const TCorrespondanceImport& ACorresp);

  TChampImportString* FIdent = nullptr;
  TChampImportString* FNewId = nullptr;
  TChampImportString* FCAS = nullptr;
  TChampImportString* FNewCAS = nullptr;
  TChampImportString* FCivil = nullptr;
  TChampImportString* FNom = nullptr;
  TChampImportString* FNomJF = nullptr;
  TChampImportString* FPrenom = nullptr;
  TChampImportString* FCode = nullptr;
  TChampImportString* FEmail = nullptr;
  TChampImportString* FAdresse[4] = {};
  TChampImportString* FCP = nullptr;
  TChampImportString* FVille = nullptr;
  TChampImportString* FProvince = nullptr;
  TChampImportString* FPays = nullptr;
  TChampImportString* FFixe = nullptr;
  TChampImportString* FPort = nullptr;
  TChampImportString* FIdCnx = nullptr;
  TChampImportString* FMDP = nullptr;
  TChampImportBoolean* FAvecSMS = nullptr;
  TChampImportDate* FDDN = nullptr;
  TChampImportDuree* FApport = nullptr;
  TChampImportDureeZK* FMHJ = nullptr;
  TChampImportDureeZK* FMHH = nullptr;
  TChampImportFamillesZK* FFamille = nullptr;
  TChampImportListe* FMatiereNom = nullptr;
  TChampImportListe* FMatiereCode = nullptr;
  TChampImportListe* FMatiereID = nullptr;
  TChampImportListe* FCHCout = nullptr;
  TChampImportDouble* FCHDefaut = nullptr;
  TChampImportPromotionsZK* FCHPromo = nullptr;
};

}  // namespace korvo
