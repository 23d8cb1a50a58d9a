// The internship tables' export and import: companies, internship masters and the internships of students (one line
// per internship, repeating its company and master inside two composites) with their periods, teachers, pay,
// currency and benefits in kind. Every change an import makes needs the internship right in a group that may modify
// the base; a simulation accepts every line.
// Threads: main thread only (the planning base in use).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "CommunProduits/ImportExport/ViewImportExport.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "planning/importexport/SupExportUtilitaires.h"
#include "planning/importexport/SupImportExportTableZK.h"
#include "planning/schema/TableZK_Entreprises.h"
#include "planning/schema/Type_Devise.h"
#include "serialisation/Valeurs/Type_IntervalDateTime.h"

namespace korvo {

class TChampExportDate;
class TChampExportDouble;
class TChampExportFamille;
class TChampExportFamillesZK;
class TChampExportListeSimple;
class TChampExportString;
class TChampImportDate;
class TChampImportDouble;
class TChampImportEnumere;
class TChampImportFamillesZK;
class TChampImportListe;
class TChampImportProprietaireZK;
class TChampImportString;
class TChampImportTelephone;

KORVO_RS(SupImportExportStage, Du, "du");
KORVO_RS(SupImportExportStage, Au, "au");
KORVO_RS(SupImportExportStage, StageSansSujet, "stage importée sans sujet");

// The currency's text: "€", "$", "£", "euros", "CHF".
std::string TexteDevise(TypeDevise ADevise);
// The currency of such a text (case ignored); false for another text.
bool DeviseDeTexte(const std::string& ATexte, TypeDevise& ADevise);
// The internship's periods that start on or after the first date of the year, in the order of its date rows, each
// "du dd/mm/yy au dd/mm/yy", joined with "; ".
std::string TextePeriodesStage(TBaseXiZK& ABase, uint32_t AStage);
// The periods of such a text, in order (parts split at ";", "du" removed, start and end either side of "au", read
// with the import fields' date reader); a part whose two dates do not both read is dropped.
TIntervalDatetimeDynArray LirePeriodesStage(const std::string& ATexte);
// Whether the order's user may change internships: the internship right, in a group that may modify the base (the
// server's own work may).
bool DroitModifierStages();
// The 59 rows offered for choice by the three exporters and the three importers.
TListeViewImportExportChamps ListeViewChampsStage();

// The company and internship-master fields the three exporters share, one by one or grouped in one composite.
class TExportStage : public TExportZK {
  KORVO_CLASSE(TExportStage, TExportZK)
 public:
  std::vector<std::string> GetNomRefChampsParNomColonneAffichage(const std::string& ANomAffichage) override;

 protected:
  // With E_Proc between E_Pays and E_Tel in the Italian edition; RESPONSABLE always a composite.
  void DeclarerChampsEntreprise(bool AGroupe);
  // Nothing for a company that does not exist.
  void RemplirChampsEntreprise(uint32_t AEntreprise);
  void DeclarerChampsMaitreDeStage(bool AGroupe);
  // Nothing for a master that does not exist.
  void RemplirChampsMaitreDeStage(uint32_t AMaitre);

  // The text field of that reference name, when declared, set to the value.
  void Mettre(const char* ANom, std::string AValeur);
  // Every field and sub-field back to its default.
  void Effacer();
  // The next line of a walk over AListe with one line per family when the list format gives one value per line
  // and the mapping concerns AFamilles: NUMERO set ("n" or "n.sss"); on an article's first line every other field
  // cleared, filled by ARemplir and AFamilles given the article's families; false past the last article.
  bool ProchainTupleParFamille(TCibleExport& ACible, TCorrespondanceExport& ACorresp, TChampExportFamillesZK* AFamilles,
                               const std::vector<uint32_t>& AListe, int32_t& ASousLigne,
                               const std::function<void(uint32_t)>& ARemplir);

  // The text fields by reference name (NUMERO, the company and the master fields).
  std::map<std::string, TChampExportString*> FChampsTexte;
};

// Every company by name; with one value per line and E_FAMILLES mapped, one line per family of the company,
// numbered n.001, n.002, ...
class TExportEntreprise : public TExportStage {
  KORVO_CLASSE(TExportEntreprise, TExportStage)
 public:
  TExportEntreprise() { Construire(); }
  void DeclarerChamps() override;
  void InitialiserExport(TCibleExport& ACible) override;
  bool ProchainTupleExport(TCibleExport& ACible, TCorrespondanceExport& ACorresp) override;
  static TListeViewImportExportChamps ConstruireListeViewChamps() { return ListeViewChampsStage(); }

 private:
  std::vector<uint32_t> FListeEntreprises;
  int32_t FCptSsLigne = 1;
  TChampExportString* FNumero = nullptr;
  TChampExportFamillesZK* FFamilles = nullptr;
};

// Every master by name, first name and company, with the company's name in RaisonSoc; family lines as for
// companies.
class TExportMaitreDeStage : public TExportStage {
  KORVO_CLASSE(TExportMaitreDeStage, TExportStage)
 public:
  TExportMaitreDeStage() { Construire(); }
  void DeclarerChamps() override;
  void InitialiserExport(TCibleExport& ACible) override;
  bool ProchainTupleExport(TCibleExport& ACible, TCorrespondanceExport& ACorresp) override;
  static TListeViewImportExportChamps ConstruireListeViewChamps() { return ListeViewChampsStage(); }

 private:
  std::vector<uint32_t> FListePersonnes;
  int32_t FCptSsLigne = 1;
  TChampExportString* FNumero = nullptr;
  TChampExportFamillesZK* FFamilles = nullptr;
  TChampExportString* FRaisonSoc = nullptr;
};

// Every internship by student, company and master: the student ("_ETU") and birth date, periods, subject, tutor
// ("_TUT") and responsible teacher ("_RES"), pay, currency and benefits, then the master (MDS) and the company
// (ENTREPRISE).
class TExportStagiaire : public TExportStage {
  KORVO_CLASSE(TExportStagiaire, TExportStage)
 public:
  TExportStagiaire() { Construire(); }
  void DeclarerChamps() override;
  void InitialiserExport(TCibleExport& ACible) override;
  bool ProchainTupleExport(TCibleExport& ACible, TCorrespondanceExport& ACorresp) override;
  // The shared rows with the student's and the two teachers' sub-field rows.
  static TListeViewImportExportChamps ConstruireListeViewChamps();

 private:
  std::vector<uint32_t> FListeArticles;
  TChampExportString* FNumero = nullptr;
  TChampExportEtudiants* FEleve = nullptr;
  TChampExportDate* FDDN = nullptr;
  TChampExportString* FDates = nullptr;
  TChampExportString* FSujet = nullptr;
  TChampExportEnseignants* FTuteur = nullptr;
  TChampExportEnseignants* FResponsable = nullptr;
  TChampExportDouble* FPaye = nullptr;
  TChampExportString* FDevise = nullptr;
  TChampExportListeSimple* FAvantages = nullptr;
};

// The company, master and teacher fields the three importers share, and the lookups that find or create a company,
// an activity, a function and a master and bring them to a line's values. Every service call is guarded: a failed
// one leaves the value as it was and counts no change.
class TImportStage : public TImportZK {
  KORVO_CLASSE(TImportStage, TImportZK)
 public:
  void ValiderEtTransfererImport(const TypeHandlerImportExport& AHandlerErreur,
                                 TCorrespondanceImport& ACorresp) override;

  // The company of that name: without any of Adresse1, Adresse2, CodePostal, Ville in the candidate, the first of
  // that name (created when none); else the one namesake without address or with the same address, or the first
  // namesake with the same address (texts compared by ChainesDifferentes), given the candidate's missing values
  // (AModifiee); else a new company with the candidate's address. 0 when none.
  static uint32_t TrouverOuCreerEntreprise(const TypeEntreprise& ACandidat, bool& ACree, bool& AModifiee);
  // 0 for an empty name or a failed creation.
  static uint32_t TrouverOuCreerActivite(const std::string& ANom, bool& ACree);
  static uint32_t TrouverOuCreerFonction(const std::string& ANom, bool& ACree);
  // The master of that name and first name in the company (created when none); 0 without company or name.
  static uint32_t TrouverOuCreerMaitreDeStage(uint32_t AEntreprise, const std::string& ANom, const std::string& APrenom,
                                              bool& ACree);

 protected:
  void DeclarerChampsEntreprise(bool AGroupe);
  void DeclarerChampsMaitreDeStage(bool AGroupe);
  void DeclarerChampsTuteur();
  void DeclarerChampsResponsable();

  // The candidate of the line (RaisonSoc, E_Adr1, E_Adr2, E_CP, E_Ville; the place found or created, "Ville").
  TypeEntreprise CandidatEntreprise(const TCorrespondanceImport& ACorresp);
  // The company of the line brought to its values; false without company. A creation counts one "Entreprise"
  // (principal), a company found and changed (its address filled by the lookup included) one modification.
  bool ImporterEntreprise(const TCorrespondanceImport& ACorresp, uint32_t& AEntreprise);
  // The master of the line in that company brought to its values ("MaitreDeStage" counted); false without master.
  bool ImporterMaitreDeStage(uint32_t AEntreprise, const TCorrespondanceImport& ACorresp, uint32_t& AMaitre);
  // The tutor is never created; the responsible teacher is created from the name and first name when none has the
  // name (counted under "Professeur", secondary).
  uint32_t TrouverTuteur(const TCorrespondanceImport& ACorresp);
  uint32_t TrouverResponsable(const TCorrespondanceImport& ACorresp);

  bool Concerne(const TCorrespondanceImport& ACorresp, const TChampImportExport* AChamp) const {
    return AChamp && ACorresp.EstAssocie(AChamp);
  }
  bool Renseigne(const TCorrespondanceImport& ACorresp, const TChampImportExport* AChamp) const;
  std::string Texte(const TCorrespondanceImport& ACorresp, const TChampImportString* AChamp) const;

  TChampImportString *FRaisonSoc = nullptr, *FActivite = nullptr, *FApe = nullptr;
  TChampImportString* FEntAdr[4] = {};
  TChampImportString *FEntCP = nullptr, *FEntVille = nullptr, *FEntPays = nullptr, *FEntProvince = nullptr;
  TChampImportTelephone *FEntFixe = nullptr, *FEntFax = nullptr, *FEntMobile = nullptr;
  TChampImportString *FRespCiv = nullptr, *FRespNom = nullptr, *FRespPrenom = nullptr, *FRespFonction = nullptr,
                     *FRespEmail = nullptr;
  TChampImportTelephone *FRespTel = nullptr, *FRespMobile = nullptr, *FRespFax = nullptr;
  TChampImportString *FMdsCiv = nullptr, *FMdsNom = nullptr, *FMdsPrenom = nullptr, *FMdsFonction = nullptr,
                     *FMdsEmail = nullptr;
  TChampImportProprietaireZK* FMdsProprio = nullptr;
  TChampImportTelephone *FMdsTel = nullptr, *FMdsMobile = nullptr, *FMdsFax = nullptr;
  TChampImportString *FTutUID = nullptr, *FTutNom = nullptr, *FTutPrenom = nullptr;
  TChampImportString *FEResUID = nullptr, *FEResNom = nullptr, *FEResPrenom = nullptr;
};

// One company per line, with its families ("Famille", "SousFamille" created).
class TImportEntreprise : public TImportStage {
  KORVO_CLASSE(TImportEntreprise, TImportStage)
 public:
  TImportEntreprise() { Construire(); }
  void DeclarerChamps() override;
  void ValiderEtTransfererImport(const TypeHandlerImportExport& AHandlerErreur,
                                 TCorrespondanceImport& ACorresp) override;
  void InitialiserImport(TCorrespondanceImport& ACorresp) override;
  static TListeViewImportExportChamps ConstruireListeViewChamps() { return ListeViewChampsStage(); }

 protected:
  bool ValiderLigne(int32_t ANumeroLigne, TCorrespondanceImport& ACorresp,
                    const TypeHandlerImportExport& AHandlerErreur) override;

 private:
  TChampImportFamillesZK* FFamille = nullptr;
};

// One master per line, in the company its composite ENTREPRISE names (found or created); with its families.
class TIMportMaitreDeStage : public TImportStage {
  KORVO_CLASSE(TIMportMaitreDeStage, TImportStage)
 public:
  TIMportMaitreDeStage() { Construire(); }
  void DeclarerChamps() override;
  void ValiderEtTransfererImport(const TypeHandlerImportExport& AHandlerErreur,
                                 TCorrespondanceImport& ACorresp) override;
  void InitialiserImport(TCorrespondanceImport& ACorresp) override;
  static TListeViewImportExportChamps ConstruireListeViewChamps() { return ListeViewChampsStage(); }

 protected:
  bool ValiderLigne(int32_t ANumeroLigne, TCorrespondanceImport& ACorresp,
                    const TypeHandlerImportExport& AHandlerErreur) override;

 private:
  TChampImportFamillesZK* FFamille = nullptr;
};

// One internship per line: the student named by name, first name and birth date (none: "ErrStage" counted, nothing
// changed), its company and master found or created, then the subject (an empty one takes "stage importée sans sujet
// (<start of the run>)" when the internship has none), periods, teachers, pay and currency, benefits.
class TImportStagiaire : public TImportStage {
  KORVO_CLASSE(TImportStagiaire, TImportStage)
 public:
  TImportStagiaire() { Construire(); }
  void DeclarerChamps() override;
  void InitialiserImport(TCorrespondanceImport& ACorresp) override;
  static TListeViewImportExportChamps ConstruireListeViewChamps() { return ListeViewChampsStage(); }
  const std::string& TimeImportation() const { return FTimeImportation; }

 protected:
  bool ValiderLigne(int32_t ANumeroLigne, TCorrespondanceImport& ACorresp,
                    const TypeHandlerImportExport& AHandlerErreur) override;

 private:
  // Whether the periods changed: only when the text's periods differ (as a set) from the internship's own.
  bool ImporterDates(uint32_t AStage, const std::string& ATexte);
  // Whether the benefits changed: the listed ones (found by label, created when none) added, the others removed.
  bool ImporterAvantages(uint32_t AStage);

  TChampImportString *FNom = nullptr, *FPrenom = nullptr;
  TChampImportDate* FDDN = nullptr;
  TChampImportString *FSujet = nullptr, *FPeriode = nullptr;
  TChampImportDouble* FRemuneration = nullptr;
  TChampImportEnumere* FDevise = nullptr;
  TChampImportListe* FAvantage = nullptr;
  std::string FTimeImportation;
};

}  // namespace korvo
