#include "planning/importexport/SupImportExportStage.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <utility>

#include "CommunProduits/ImportExport/ChampsDatesListesFamilles.h"
#include "CommunProduits/ImportExport/ChampsImportExport.h"
#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "Librairies/LibrairiesKorvo/Reglages/PaysEdition.h"
#include "planning/entites/ServiceZK_ActiviteEntreprise.h"
#include "planning/entites/ServiceZK_AvantageEnNature.h"
#include "planning/entites/ServiceZK_Entreprise.h"
#include "planning/entites/ServiceZK_FonctionDansEntreprise.h"
#include "planning/entites/ServiceZK_MaitreDeStage.h"
#include "planning/entites/ServiceZK_Stage.h"
#include "planning/importexport/SupImportExportChampsZK.h"
#include "planning/importexport/SupImportExportRecherchesZK.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_Civilite.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_Lieu.h"
#include "planning/schema/TableZK_Pays.h"
#include "planning/schema/TableZK_Province.h"
#include "planning/schema/TableZK_Stages.h"
#include "planning/services/DroitsProfilUtilisateur.h"
#include "serialisation/Resultat.h"
#include "serialisation/Valeurs/FormatDateFrancais.h"
#include "serialisation/Valeurs/UtilitaireFormatage.h"

namespace korvo {

using champs::Champ;
using champs::Liste;

namespace {

constexpr const char* kTextesDevises[] = {"€", "$", "£", "euros", "CHF"};
constexpr TypeDevise kDevises[] = {DCH_Euro, DCH_Dollar, DCH_LivreSterling, DCH_EuroEnLettres, DCH_FrancSuisse};

// The value and every sub-field's back to their defaults (an integer composite resets only its own value).
void Reinitialiser(TChampImportExport* AChamp) {
  AChamp->InitialiserValeur();
  for (TChampImportExport* sous : AChamp->GetListeSousChamps()) Reinitialiser(sous);
}

std::string NomActivite(const TBaseXiZK& B, uint32_t AActivite) {
  const TypeActiviteEntreprise* a = AActivite ? B.XiActiviteEntreprise->Contenu(AActivite) : nullptr;
  return a ? a->Nom : std::string();
}
std::string NomFonction(const TBaseXiZK& B, uint32_t AFonction) {
  const TypeFonctionDansEntreprise* f = AFonction ? B.XiFonctionDansEntreprise->Contenu(AFonction) : nullptr;
  return f ? f->Nom : std::string();
}
std::string Nom(const TXiCivilite& ATable, uint32_t ANumero) {
  return ANumero ? ATable.GetNom(ANumero) : std::string();
}

// One guarded call of the service I on the base in use.
template <class I, class F>
bool Appel(const char* ARoutine, F&& AAppel) {
  TBaseXiZK* b = GetBaseXiZK();
  return b && AppelServiceImport<I>(*b, ARoutine, std::forward<F>(AAppel));
}

// One guarded call answering an IResultat: true when it did not raise and answered none.
template <class I, class F>
bool AppelSansResultat(const char* ARoutine, F&& AAppel) {
  TRef<IResultat> resultat;
  return Appel<I>(ARoutine, [&](I& s) { resultat = AAppel(s); }) && !resultat;
}

// The period rows of the internship that start on or after the first date of the year, in the table's order.
std::vector<const TypeDatesDeStage*> PeriodesDeLAnnee(TBaseXiZK& B, uint32_t AStage) {
  const double premiere = B.ParametresTemps->GetPremiereDate().Valeur();
  std::vector<const TypeDatesDeStage*> periodes;
  for (uint32_t n : B.XiDatesDeStage->ChercherParNumeroStage(AStage))
    if (const TypeDatesDeStage* d = B.XiDatesDeStage->Contenu(n); d && d->DateDebut.Valeur() >= premiere)
      periodes.push_back(d);
  return periodes;
}

}  // namespace

std::string TexteDevise(TypeDevise ADevise) {
  for (size_t i = 0; i < std::size(kDevises); ++i)
    if (kDevises[i] == ADevise) return kTextesDevises[i];
  return {};
}

bool DeviseDeTexte(const std::string& ATexte, TypeDevise& ADevise) {
  for (size_t i = 0; i < std::size(kDevises); ++i)
    if (EgalesSansCasse(kTextesDevises[i], Rogner(ATexte))) {
      ADevise = kDevises[i];
      return true;
    }
  return false;
}

std::string TextePeriodesStage(TBaseXiZK& ABase, uint32_t AStage) {
  const std::string format = TUtilitaireDate::GetFormatDateCourt(true, true);
  const std::string du = LireChaine(SupImportExportStage_RS_Du), au = LireChaine(SupImportExportStage_RS_Au);
  std::string texte;
  for (const TypeDatesDeStage* d : PeriodesDeLAnnee(ABase, AStage)) {
    if (!texte.empty()) texte += "; ";
    texte += du + " " + FormaterDateFrancaise(format, d->DateDebut) + " " + au + " " +
             FormaterDateFrancaise(format, d->DateFin);
  }
  return texte;
}

TIntervalDatetimeDynArray LirePeriodesStage(const std::string& ATexte) {
  const std::string du = LireChaine(SupImportExportStage_RS_Du), au = LireChaine(SupImportExportStage_RS_Au);
  auto lire = [](const std::string& ADate, double& AValeur) {
    TChampImportDate champ("Dates", false);
    try {
      champ.SetFrom(ADate, TypeFormatImportExport::ieFormatString, false);
    } catch (const Exception&) {
      return false;
    }
    AValeur = champ.Val();
    return AValeur > 0;
  };
  TIntervalDatetimeDynArray periodes;
  size_t debut = 0;
  while (debut <= ATexte.size()) {
    size_t fin = ATexte.find(';', debut);
    if (fin == std::string::npos) fin = ATexte.size();
    std::string partie = ATexte.substr(debut, fin - debut);
    debut = fin + 1;
    for (size_t p; !du.empty() && (p = partie.find(du)) != std::string::npos;) partie.erase(p, du.size());
    const size_t p = partie.find(au);
    if (p == std::string::npos) continue;
    const std::string depart = Rogner(partie.substr(0, p));
    const std::string arrivee = Rogner(partie.substr(p + au.size(), 255));
    double d1 = 0, d2 = 0;
    if (depart.empty() || arrivee.empty() || !lire(depart, d1) || !lire(arrivee, d2)) continue;
    periodes.push_back({TDateTime(d1), TDateTime(d2)});
  }
  return periodes;
}

bool DroitModifierStages() { return DroitAccesStages() && AutorisationUtilisateurCourant() != GA_Consult; }

TListeViewImportExportChamps ListeViewChampsStage() {
  return {{"NUMERO", "N° d'enregistrement", 10},
          {"SUJET", "Sujet", 255},
          {"S_Eleve", "Etudiant", 0},
          {"NomELEVE", "Etudiant - Nom", 255},
          {"PrenomELEVE", "Etudiant - Prénom", 255},
          {"DDNELEVE", "Etudiant - Date de naissance", 10},
          {"Dates", "Dates", 255},
          {"Tuteur", "Ens. Tuteur", 0},
          {"TutIDOuNom", "", 0},
          {"UID_Tut", "UID-Identifiant", 80},
          {"Nom_Tut", "Nom", 50},
          {"Prenom_Tut", "Prénom", 30},
          {"Responsable", "Ens. Responsable", 0},
          {"RespIDOuNom", "", 0},
          {"UID_Resp", "UID-Identifiant", 80},
          {"Nom_Resp", "Nom", 50},
          {"Prenom_Resp", "Prénom", 30},
          {"Paye", "Rémunération", 8},
          {"Devise", "Devise", 255},
          {"Avantages", "Avantages en nature", 255},
          {"MDS", "Maître de stage", 0},
          {"M_CIV", "Civilité", 25},
          {"M_NOM", "Nom", 255},
          {"M_PRENOM", "Prénom", 255},
          {"M_Fonction", "Fonction dans l'entreprise", 255},
          {"M_Tel", "Téléphone fixe", 20},
          {"M_Fax", "Fax", 20},
          {"M_Indic", "Indicatif de téléphone", 20},
          {"M_Mobile", "Téléphone portable", 20},
          {"M_Mail", "Adresse e-mail", 255},
          {"M_FAMILLES", "Famille", 255},
          {"M_Proprio", "Propriétaire", 255},
          {"ENTREPRISE", "Entreprise", 0},
          {"RaisonSoc", "Raison sociale", 255},
          {"E_ACTIVITE", "Activité de l'entreprise", 30},
          {"E_APE", "N° APE", 30},
          {"E_Adr1", "Adresse 1", 60},
          {"E_Adr2", "Adresse 2", 60},
          {"E_Adr3", "Adresse 3", 60},
          {"E_Adr4", "Adresse 4", 60},
          {"E_CP", "Code postal", 8},
          {"E_Ville", "Ville", 30},
          {"E_Proc", "Province", 2},
          {"E_Pays", "Pays", 30},
          {"E_Fax", "Fax", 20},
          {"E_Tel", "Téléphone fixe", 20},
          {"E_Indic", "Indicatif de téléphone", 20},
          {"E_Mobile", "Téléphone portable", 20},
          {"E_FAMILLES", "Famille", 255},
          {"RESPONSABLE", "Responsable", 0},
          {"R_Civ", "Civilité", 25},
          {"R_Nom", "Nom", 255},
          {"R_PreNom", "Prénom", 255},
          {"R_Fonction", "Fonction dans l'entreprise", 255},
          {"R_Fixe", "Téléphone fixe", 20},
          {"R_Fax", "Fax", 20},
          {"R_Indic", "Indicatif de téléphone", 20},
          {"R_Mobile", "Téléphone portable", 20},
          {"R_Email", "Adresse e-mail", 255}};
}

// ---- Exports ----

std::vector<std::string> TExportStage::GetNomRefChampsParNomColonneAffichage(const std::string&) { return {}; }

void TExportStage::DeclarerChampsEntreprise(bool AGroupe) {
  std::vector<std::unique_ptr<TChampImportExport>> champs;
  auto chaine = [&](const char* ANom, const char* ATitre) {
    auto champ = std::make_unique<TChampExportString>(ANom, ATitre, false);
    FChampsTexte[ANom] = champ.get();
    return champ;
  };
  const char* entreprise[][2] = {{"RaisonSoc", "RAISONSOC"}, {"E_ACTIVITE", "ACTIVITE"}, {"E_APE", "NoAPE"},
                                 {"E_Adr1", "ENT_ADR1"},     {"E_Adr2", "ENT_ADR2"},     {"E_Adr3", "ENT_ADR3"},
                                 {"E_Adr4", "ENT_EDR4"},     {"E_CP", "ENT_CP"},         {"E_Ville", "ENT_VILLE"},
                                 {"E_Pays", "ENT_PAYS"}};
  for (const auto& [nom, titre] : entreprise) champs.push_back(chaine(nom, titre));
  FChampsTexte.erase("E_Proc");
  if (EditionItalienne()) champs.push_back(chaine("E_Proc", "ENT_PROVINCE"));
  const char* telephones[][2] = {
      {"E_Tel", "ENT_FIXE"}, {"E_Fax", "ENT_FAX"}, {"E_Indic", "ENT_INDIC"}, {"E_Mobile", "ENT_PORTABLE"}};
  for (const auto& [nom, titre] : telephones) champs.push_back(chaine(nom, titre));
  const char* responsable[][2] = {
      {"R_Civ", "CIVRESP"},           {"R_Nom", "NOMRESP"},         {"R_PreNom", "PRENOMRESP"},
      {"R_Fonction", "FONCTIONRESP"}, {"R_Email", "EMAILRESP"},     {"R_Fixe", "FIXERESP"},
      {"R_Indic", "PORTINDIRESP"},    {"R_Mobile", "PORTABLERESP"}, {"R_Fax", "FAXRESP"}};
  std::vector<std::unique_ptr<TChampImportExport>> sous;
  for (const auto& [nom, titre] : responsable) sous.push_back(chaine(nom, titre));
  champs.push_back(
      TChampImportExport::CreerComposite<TChampExportInteger>(std::move(sous), "RESPONSABLE", "RESPONSABLE", false));
  if (AGroupe) {
    AjouterChamp(
        TChampImportExport::CreerComposite<TChampExportInteger>(std::move(champs), "ENTREPRISE", "ENTREPRISE", false));
  } else {
    for (auto& champ : champs) AjouterChamp(std::move(champ));
  }
}

void TExportStage::DeclarerChampsMaitreDeStage(bool AGroupe) {
  const char* maitre[][2] = {{"M_CIV", "CIVMDS"},           {"M_NOM", "NOMMDS"},         {"M_PRENOM", "PRENOMMDS"},
                             {"M_Fonction", "FONCTIONMDS"}, {"M_Tel", "FIXEMDS"},        {"M_Fax", "FAXMDS"},
                             {"M_Indic", "PORTINDIMDS"},    {"M_Mobile", "PORTABLEMDS"}, {"M_Mail", "EMAILMDS"},
                             {"M_Proprio", "PROP"}};
  std::vector<std::unique_ptr<TChampImportExport>> champs;
  for (const auto& [nom, titre] : maitre) {
    auto champ = std::make_unique<TChampExportString>(nom, titre, false);
    FChampsTexte[nom] = champ.get();
    champs.push_back(std::move(champ));
  }
  if (AGroupe) {
    AjouterChamp(TChampImportExport::CreerComposite<TChampExportInteger>(std::move(champs), "MDS", "MDS", false));
  } else {
    for (auto& champ : champs) AjouterChamp(std::move(champ));
  }
}

void TExportStage::Mettre(const char* ANom, std::string AValeur) {
  if (const auto c = FChampsTexte.find(ANom); c != FChampsTexte.end()) c->second->SetVal(std::move(AValeur));
}

void TExportStage::RemplirChampsEntreprise(uint32_t AEntreprise) {
  TBaseXiZK& b = *FXiBase;
  const TypeEntreprise* e = AEntreprise ? b.XiEntreprise->Contenu(AEntreprise) : nullptr;
  if (!e) return;
  Mettre("RaisonSoc", e->Nom);
  Mettre("E_ACTIVITE", NomActivite(b, e->NumeroActiviteEntreprise));
  Mettre("E_APE", e->APE);
  Mettre("E_Adr1", e->Adresse.Adresse1);
  Mettre("E_Adr2", e->Adresse.Adresse2);
  Mettre("E_Adr3", e->Adresse.Adresse3);
  Mettre("E_Adr4", e->Adresse.Adresse4);
  Mettre("E_CP", e->Adresse.CodePostal);
  Mettre("E_Ville", e->Adresse.Ville ? b.XiLieu->GetLibelle(e->Adresse.Ville) : std::string());
  Mettre("E_Pays", e->Adresse.NumeroPays ? b.XiPays->GetNom(e->Adresse.NumeroPays) : std::string());
  if (EditionItalienne())
    Mettre("E_Proc", e->Adresse.NumeroProvince ? b.XiProvince->GetNom(e->Adresse.NumeroProvince) : std::string());
  Mettre("E_Tel", e->TelephoneFixe);
  Mettre("E_Fax", e->Fax);
  Mettre("E_Indic", e->TelephonePortable.Indicatif);
  Mettre("E_Mobile", e->TelephonePortable.Numero);
  const TypeResponsableEntreprise& r = e->Responsable;
  Mettre("R_Civ", Nom(*b.XiCivilite, r.NumeroCivilite));
  Mettre("R_Nom", r.Nom);
  Mettre("R_PreNom", r.Prenoms);
  Mettre("R_Fonction", NomFonction(b, r.NumeroFonction));
  Mettre("R_Email", r.Email);
  Mettre("R_Fixe", r.TelephoneFixe);
  Mettre("R_Indic", r.TelephonePortable.Indicatif);
  Mettre("R_Mobile", r.TelephonePortable.Numero);
  Mettre("R_Fax", r.Fax);
}

void TExportStage::RemplirChampsMaitreDeStage(uint32_t AMaitre) {
  TBaseXiZK& b = *FXiBase;
  const TypeMaitreDeStage* m = AMaitre ? b.XiMaitreDeStage->Contenu(AMaitre) : nullptr;
  if (!m) return;
  Mettre("M_CIV", Nom(*b.XiCivilite, m->NumeroCivilite));
  Mettre("M_NOM", m->Nom);
  Mettre("M_PRENOM", m->Prenoms);
  Mettre("M_Fonction", NomFonction(b, m->NumeroFonction));
  Mettre("M_Tel", m->TelephoneFixe);
  Mettre("M_Fax", m->Fax);
  Mettre("M_Indic", m->TelephonePortable.Indicatif);
  Mettre("M_Mobile", m->TelephonePortable.Numero);
  Mettre("M_Mail", m->Email);
  // The owner as the import's owner field reads it: name, then first name.
  const TypeCopieUtilisateur* p = m->Proprietaire ? b.XiCopieUtilisateur->Contenu(m->Proprietaire) : nullptr;
  Mettre("M_Proprio", p ? Rogner(p->Nom + " " + p->Prenom) : std::string());
}

void TExportStage::Effacer() {
  for (int32_t i = 0; i < GetNbChamps(); ++i) Reinitialiser(GetChamp(i));
}

bool TExportStage::ProchainTupleParFamille(TCibleExport& ACible, TCorrespondanceExport& ACorresp,
                                           TChampExportFamillesZK* AFamilles, const std::vector<uint32_t>& AListe,
                                           int32_t& ASousLigne, const std::function<void(uint32_t)>& ARemplir) {
  const bool uneParLigne = ACible.GetOptionsFormat().OptionListe == TypeFormatExportListe::tfelUneParLigne;
  const bool sousLigne = AvancerLigneParFamille(FCptData, ASousLigne, uneParLigne && ACorresp.ConcerneChamp(AFamilles),
                                                AFamilles->GetNombreLignes());
  if (FCptData > static_cast<int32_t>(AListe.size())) return false;
  const std::string numero = NumeroLigne(FCptData, ASousLigne, uneParLigne);
  if (!sousLigne) {
    Effacer();
    const uint32_t article = AListe[static_cast<size_t>(FCptData - 1)];
    ARemplir(article);
    AFamilles->SetValeur(ACible.GetOptionsFormat(), article, -1);
  }
  Mettre("NUMERO", numero);
  if (uneParLigne) AFamilles->SetCurrentFamille(ASousLigne - 1);
  return true;
}

void TExportEntreprise::DeclarerChamps() {
  TExportZK::DeclarerChamps();
  FChampsTexte.clear();
  FNumero = champs::Declarer<TChampExportString>(*this, "NUMERO", "NUMERO", false);
  FChampsTexte["NUMERO"] = FNumero;
  DeclarerChampsEntreprise(false);
  FFamilles = champs::Declarer<TChampExportFamillesZK>(*this, "E_FAMILLES", true, GF_Entreprises, "FAMILLE");
}

void TExportEntreprise::InitialiserExport(TCibleExport&) {
  TChampImportExport::SetLocaleMode(1024);
  FCptData = 0;
  FCptSsLigne = 1;
  FListeEntreprises = FXiBase->XiEntreprise->IndexNom->Numeros().Items();
  // Family sub-lines make the line count unknown beforehand.
  SetNombreTuple(-1);
}

bool TExportEntreprise::ProchainTupleExport(TCibleExport& ACible, TCorrespondanceExport& ACorresp) {
  return ProchainTupleParFamille(ACible, ACorresp, FFamilles, FListeEntreprises, FCptSsLigne,
                                 [&](uint32_t AEntreprise) { RemplirChampsEntreprise(AEntreprise); });
}

void TExportMaitreDeStage::DeclarerChamps() {
  TExportZK::DeclarerChamps();
  FChampsTexte.clear();
  FNumero = champs::Declarer<TChampExportString>(*this, "NUMERO", "NUMERO", false);
  FChampsTexte["NUMERO"] = FNumero;
  DeclarerChampsMaitreDeStage(false);
  FFamilles = champs::Declarer<TChampExportFamillesZK>(*this, "M_FAMILLES", true, GF_MaitresDeStage, "FAMILLE");
  FRaisonSoc = champs::Declarer<TChampExportString>(*this, "RaisonSoc", "RAISONSOC", false);
}

void TExportMaitreDeStage::InitialiserExport(TCibleExport&) {
  TChampImportExport::SetLocaleMode(1024);
  FCptData = 0;
  FCptSsLigne = 1;
  FListePersonnes = FXiBase->XiMaitreDeStage->IndexNomPrenomsEntreprise->Numeros().Items();
  SetNombreTuple(-1);
}

bool TExportMaitreDeStage::ProchainTupleExport(TCibleExport& ACible, TCorrespondanceExport& ACorresp) {
  return ProchainTupleParFamille(ACible, ACorresp, FFamilles, FListePersonnes, FCptSsLigne, [&](uint32_t AMaitre) {
    RemplirChampsMaitreDeStage(AMaitre);
    const TypeMaitreDeStage* m = FXiBase->XiMaitreDeStage->Contenu(AMaitre);
    const TypeEntreprise* e = m ? FXiBase->XiEntreprise->Contenu(m->NumeroEntreprise) : nullptr;
    FRaisonSoc->SetVal(e ? e->Nom : std::string());
  });
}

void TExportStagiaire::DeclarerChamps() {
  TExportZK::DeclarerChamps();
  FChampsTexte.clear();
  using champs::Declarer;
  const TypeChampsRessource ressource(tresCivilite | tresNom | tresPrenom | tresNomParamListe | tresUID);
  FNumero = Declarer<TChampExportString>(*this, "NUMERO", "NUMERO", false);
  FChampsTexte["NUMERO"] = FNumero;
  FEleve = Declarer<TChampExportEtudiants>(*this, "S_Eleve", ressource, "_ETU");
  FDDN = Declarer<TChampExportDate>(*this, "DDNELEVE", "DATEDENAIS", false);
  FDates = Declarer<TChampExportString>(*this, "Dates", "DATESDUSTAGE", false);
  FSujet = Declarer<TChampExportString>(*this, "SUJET", "SUJET", false);
  FTuteur = Declarer<TChampExportEnseignants>(*this, "Tuteur", ressource, "_TUT");
  FResponsable = Declarer<TChampExportEnseignants>(*this, "Responsable", ressource, "_RES");
  FPaye = Declarer<TChampExportDouble>(*this, "Paye", "REMUNERATION", false);
  FDevise = Declarer<TChampExportString>(*this, "Devise", "DEVISE", false);
  FAvantages = Declarer<TChampExportListeSimple>(*this, "Avantages", "AVANTAGES", false);
  DeclarerChampsMaitreDeStage(true);
  DeclarerChampsEntreprise(true);
}

TListeViewImportExportChamps TExportStagiaire::ConstruireListeViewChamps() {
  TListeViewImportExportChamps liste = ListeViewChampsStage();
  liste = TChampExportRessources::RemplacerRacineListeViewChamps("S_Eleve", liste, "_ETU");
  liste = TChampExportRessources::RemplacerRacineListeViewChamps("Tuteur", liste, "_TUT");
  return TChampExportRessources::RemplacerRacineListeViewChamps("Responsable", liste, "_RES");
}

void TExportStagiaire::InitialiserExport(TCibleExport&) {
  TChampImportExport::SetLocaleMode(1024);
  FCptData = 0;
  FListeArticles = FXiBase->XiStage->IndexEtudiantEntrepriseMaitre->Numeros().Items();
  SetNombreTuple(static_cast<int32_t>(FListeArticles.size()));
}

bool TExportStagiaire::ProchainTupleExport(TCibleExport&, TCorrespondanceExport&) {
  if (++FCptData > static_cast<int32_t>(FListeArticles.size())) return false;
  TBaseXiZK& b = *FXiBase;
  Effacer();
  FNumero->SetVal(std::to_string(FCptData));
  const uint32_t stage = FListeArticles[static_cast<size_t>(FCptData - 1)];
  const TypeStage* s = b.XiStage->Contenu(stage);
  if (!s) return true;
  FDates->SetVal(TextePeriodesStage(b, stage));
  FSujet->SetVal(s->Sujet);
  FEleve->SetUneValeur(b, s->NumeroEtudiant);
  if (const TypeEleve* e = b.XiEleve->Contenu(s->NumeroEtudiant)) FDDN->SetVal(e->InfoNaissance.Date.Valeur());
  auto enseignant = [&](TChampExportEnseignants* AChamp, uint32_t AEnseignant) {
    AChamp->SetValeurs(b, AEnseignant ? std::vector<uint32_t>{AEnseignant} : std::vector<uint32_t>{});
  };
  enseignant(FTuteur, s->NumeroEnseignantTuteur);
  enseignant(FResponsable, s->NumeroEnseignantResponsable);
  FPaye->SetVal(s->RemunerationMensuelle);
  FDevise->SetVal(TexteDevise(s->Devise));
  // The benefits in the order of the label key.
  const std::vector<uint32_t> lies = b.XiRelationStageAvantageEnNature->AvantagesDeStage(stage);
  std::vector<std::string> libelles;
  for (uint32_t a : b.XiAvantageEnNature->IndexLibelle->Numeros().Items())
    if (std::find(lies.begin(), lies.end(), a) != lies.end())
      libelles.push_back(b.XiAvantageEnNature->Contenu(a)->Libelle);
  FAvantages->SetVal(std::move(libelles));
  RemplirChampsEntreprise(s->NumeroEntreprise);
  RemplirChampsMaitreDeStage(s->NumeroMaitreDeStage);
  return true;
}

// ---- Imports: declarations ----

void TImportStage::ValiderEtTransfererImport(const TypeHandlerImportExport&, TCorrespondanceImport&) {}

bool TImportStage::Renseigne(const TCorrespondanceImport& ACorresp, const TChampImportExport* AChamp) const {
  return Concerne(ACorresp, AChamp) && AChamp->ValeurEstRenseignee();
}

std::string TImportStage::Texte(const TCorrespondanceImport& ACorresp, const TChampImportString* AChamp) const {
  return Renseigne(ACorresp, AChamp) ? AChamp->Val() : std::string();
}

void TImportStage::DeclarerChampsEntreprise(bool AGroupe) {
  std::vector<std::unique_ptr<TChampImportExport>> champs;
  champs.push_back(Champ(FRaisonSoc, "RaisonSoc", true, 255));
  champs.push_back(Champ(FActivite, "E_ACTIVITE", false, 30));
  champs.push_back(Champ(FApe, "E_APE", false, 30));
  for (int i = 0; i < 4; ++i) champs.push_back(Champ(FEntAdr[i], "E_Adr" + std::to_string(i + 1), false, 60));
  champs.push_back(Champ(FEntCP, "E_CP", false, 8));
  champs.push_back(Champ(FEntVille, "E_Ville", false, 30));
  champs.push_back(Champ(FEntPays, "E_Pays", false, 30));
  FEntProvince = nullptr;
  if (EditionItalienne()) champs.push_back(Champ(FEntProvince, "E_Proc", false, 2));
  champs.push_back(Champ(FEntFixe, "E_Tel", false, 20));
  champs.push_back(Champ(FEntFax, "E_Fax", false, 20));
  champs.push_back(Champ(FEntMobile, "E_Mobile", false, 20));
  champs.push_back(TChampImportExport::CreerComposite<TChampImportInteger>(
      Liste(Champ(FRespNom, "R_Nom", false, 255), Champ(FRespPrenom, "R_PreNom", false, 255),
            Champ(FRespCiv, "R_Civ", false, 25), Champ(FRespFonction, "R_Fonction", false, 30),
            Champ(FRespTel, "R_Fixe", false, 20), Champ(FRespFax, "R_Fax", false, 20),
            Champ(FRespMobile, "R_Mobile", false, 20), Champ(FRespEmail, "R_Email", false, 255)),
      "RESPONSABLE", false));
  if (AGroupe) {
    AjouterChamp(TChampImportExport::CreerComposite<TChampImportInteger>(std::move(champs), "ENTREPRISE", true));
  } else {
    for (auto& champ : champs) AjouterChamp(std::move(champ));
  }
}

void TImportStage::DeclarerChampsMaitreDeStage(bool AGroupe) {
  auto civ = Champ(FMdsCiv, "M_CIV", false, 25);
  auto nom = Champ(FMdsNom, "M_NOM", true, 255);
  auto prenom = Champ(FMdsPrenom, "M_PRENOM", true, 255);
  auto fonction = Champ(FMdsFonction, "M_Fonction", false, 30);
  auto tel = Champ(FMdsTel, "M_Tel", false, 20);
  auto fax = Champ(FMdsFax, "M_Fax", false, 20);
  auto mobile = Champ(FMdsMobile, "M_Mobile", false, 20);
  auto mail = Champ(FMdsEmail, "M_Mail", false, 255);
  auto proprio = Champ(FMdsProprio, "M_Proprio", false, 255);
  if (AGroupe) {
    AjouterChamp(TChampImportExport::CreerComposite<TChampImportInteger>(
        Liste(std::move(civ), std::move(nom), std::move(prenom), std::move(fonction), std::move(tel), std::move(fax),
              std::move(mobile), std::move(mail), std::move(proprio)),
        "MDS", true));
    return;
  }
  AjouterChamp(std::move(civ));
  AjouterChamp(std::move(nom));
  AjouterChamp(std::move(prenom));
  AjouterChamp(std::move(tel));
  AjouterChamp(std::move(fax));
  AjouterChamp(std::move(mobile));
  AjouterChamp(std::move(mail));
  AjouterChamp(std::move(fonction));
  AjouterChamp(std::move(proprio));
}

void TImportStage::DeclarerChampsTuteur() {
  AjouterChamp(TChampImportExport::CreerComposite<TChampImportInteger>(
      Liste(TChampImportExport::CreerComposite<TChampImportInteger>(
                Liste(Champ(FTutUID, "UID_Tut", false, 80), Champ(FTutNom, "Nom_Tut", false, 50)), "TutIDOuNom", true),
            Champ(FTutPrenom, "Prenom_Tut", false, 30)),
      "Tuteur", false));
}

void TImportStage::DeclarerChampsResponsable() {
  AjouterChamp(TChampImportExport::CreerComposite<TChampImportInteger>(
      Liste(TChampImportExport::CreerComposite<TChampImportInteger>(
                Liste(Champ(FEResUID, "UID_Resp", false, 80), Champ(FEResNom, "Nom_Resp", false, 50)), "RespIDOuNom",
                true),
            Champ(FEResPrenom, "Prenom_Resp", false, 30)),
      "Responsable", false));
}

// ---- Imports: lookups ----

uint32_t TImportStage::TrouverOuCreerEntreprise(const TypeEntreprise& ACandidat, bool& ACree, bool& AModifiee) {
  ACree = AModifiee = false;
  TBaseXiZK* b = GetBaseXiZK();
  if (!b || ACandidat.Nom.empty()) return 0;
  TXiEntreprise& x = *b->XiEntreprise;
  const TypeAdresse& a = ACandidat.Adresse;
  auto creer = [&]() -> uint32_t {
    uint32_t n = 0;
    if (!Appel<IServiceEntreprise>("IServiceEntreprise.Creer",
                                   [&](IServiceEntreprise& s) { s.Creer(ACandidat.Nom, n); }))
      return 0;
    return x.Contenu(n) ? n : 0;
  };
  TypeEntreprise cle;
  cle.Nom = ACandidat.Nom;
  if (a.Adresse1.empty() && a.Adresse2.empty() && a.CodePostal.empty() && a.Ville == 0) {
    if (const uint32_t n = x.IndexNom->PremierNumeroDeCle(cle, 1)) return n;
    if (creer() == 0) return 0;
    const uint32_t n = x.IndexNom->PremierNumeroDeCle(cle, 1);
    ACree = n != 0;
    return n;
  }
  std::vector<uint32_t> homonymes;
  for (uint32_t n : x.IndexNom->Numeros().Items())
    if (!ChainesDifferentes(x.Contenu(n)->Nom, ACandidat.Nom)) homonymes.push_back(n);
  auto memeAdresse = [&](const TypeAdresse& AAdresse) {
    return !ChainesDifferentes(AAdresse.CodePostal, a.CodePostal) && AAdresse.Ville == a.Ville &&
           !ChainesDifferentes(AAdresse.Adresse1, a.Adresse1) && !ChainesDifferentes(AAdresse.Adresse2, a.Adresse2);
  };
  uint32_t trouvee = 0;
  if (homonymes.size() == 1) {
    const TypeAdresse& h = x.Contenu(homonymes.front())->Adresse;
    if ((h.Adresse1.empty() && h.Adresse2.empty() && h.CodePostal.empty() && h.Ville == 0) || memeAdresse(h))
      trouvee = homonymes.front();
  } else {
    for (uint32_t n : homonymes)
      if (memeAdresse(x.Contenu(n)->Adresse)) {
        trouvee = n;
        break;
      }
  }
  const uint32_t entreprise = trouvee ? trouvee : creer();
  if (entreprise == 0) return 0;
  // The candidate's address values the company lacks or holds otherwise.
  const TypeAdresse actuelle = trouvee ? x.Contenu(entreprise)->Adresse : TypeAdresse();
  bool modifiee = false;
  auto texte = [&](const std::string& AValeur, const std::string& AActuelle, const char* ARoutine, auto AModifier) {
    if (AValeur.empty() || !ChainesDifferentes(AValeur, AActuelle)) return;
    modifiee |=
        Appel<IServiceEntreprise>(ARoutine, [&](IServiceEntreprise& s) { (s.*AModifier)(entreprise, AValeur); });
  };
  texte(a.Adresse1, actuelle.Adresse1, "IServiceEntreprise.ModifierAdresse1", &IServiceEntreprise::ModifierAdresse1);
  texte(a.Adresse2, actuelle.Adresse2, "IServiceEntreprise.ModifierAdresse2", &IServiceEntreprise::ModifierAdresse2);
  texte(a.CodePostal, actuelle.CodePostal, "IServiceEntreprise.ModifierCodePostal",
        &IServiceEntreprise::ModifierCodePostal);
  if (a.Ville != 0 && a.Ville != actuelle.Ville)
    modifiee |= Appel<IServiceEntreprise>("IServiceEntreprise.ModifierVille",
                                          [&](IServiceEntreprise& s) { s.ModifierVille(entreprise, a.Ville); });
  if (trouvee)
    AModifiee = modifiee;
  else
    ACree = true;
  return entreprise;
}

uint32_t TImportStage::TrouverOuCreerActivite(const std::string& ANom, bool& ACree) {
  ACree = false;
  TBaseXiZK* b = GetBaseXiZK();
  if (!b || ANom.empty()) return 0;
  TypeActiviteEntreprise cle;
  cle.Nom = ANom;
  if (const uint32_t n = b->XiActiviteEntreprise->IndexNom->PremierNumeroDeCle(cle, 1)) return n;
  uint32_t n = 0;
  // Guarded like every lookup: a refused creation is no activity, and the line goes on.
  if (!Appel<IServiceActiviteEntreprise>("IServiceActiviteEntreprise.Ajouter",
                                         [&](IServiceActiviteEntreprise& s) { s.Ajouter(ANom, n); }))
    return 0;
  ACree = b->XiActiviteEntreprise->Contenu(n) != nullptr;
  return ACree ? n : 0;
}

uint32_t TImportStage::TrouverOuCreerFonction(const std::string& ANom, bool& ACree) {
  ACree = false;
  TBaseXiZK* b = GetBaseXiZK();
  if (!b || ANom.empty()) return 0;
  TypeFonctionDansEntreprise cle;
  cle.Nom = ANom;
  if (const uint32_t n = b->XiFonctionDansEntreprise->IndexNom->PremierNumeroDeCle(cle, 1)) return n;
  uint32_t n = 0;
  if (!Appel<IServiceFonctionDansEntreprise>("IServiceFonctionDansEntreprise.Ajouter",
                                             [&](IServiceFonctionDansEntreprise& s) { s.Ajouter(ANom, n); }))
    return 0;
  ACree = b->XiFonctionDansEntreprise->Contenu(n) != nullptr;
  return ACree ? n : 0;
}

uint32_t TImportStage::TrouverOuCreerMaitreDeStage(uint32_t AEntreprise, const std::string& ANom,
                                                   const std::string& APrenom, bool& ACree) {
  ACree = false;
  TBaseXiZK* b = GetBaseXiZK();
  if (!b || AEntreprise == 0 || ANom.empty()) return 0;
  TypeMaitreDeStage cle;
  cle.Nom = ANom;
  cle.Prenoms = APrenom;
  cle.NumeroEntreprise = AEntreprise;
  TXiMaitreDeStage& x = *b->XiMaitreDeStage;
  if (const uint32_t n = x.IndexNomPrenomsEntreprise->PremierNumeroDeCle(cle, 3)) return n;
  uint32_t cree = 0;
  if (!Appel<IServiceMaitreDeStage>("IServiceMaitreDeStage.Creer",
                                    [&](IServiceMaitreDeStage& s) { s.Creer(ANom, APrenom, AEntreprise, cree); }))
    return 0;
  const uint32_t n = x.IndexNomPrenomsEntreprise->PremierNumeroDeCle(cle, 3);
  ACree = n != 0;
  return n;
}

// ---- Imports: applying a line ----

TypeEntreprise TImportStage::CandidatEntreprise(const TCorrespondanceImport& ACorresp) {
  TypeEntreprise candidat;
  candidat.Nom = Texte(ACorresp, FRaisonSoc);
  candidat.Adresse.Adresse1 = Texte(ACorresp, FEntAdr[0]);
  candidat.Adresse.Adresse2 = Texte(ACorresp, FEntAdr[1]);
  candidat.Adresse.CodePostal = Texte(ACorresp, FEntCP);
  if (Renseigne(ACorresp, FEntVille)) {
    bool cree = false;
    candidat.Adresse.Ville = TrouverOuCreerLieu(FEntVille->Val(), cree);
    if (cree) AjouterCreationEntite("Ville", false, 1);
  }
  return candidat;
}

bool TImportStage::ImporterEntreprise(const TCorrespondanceImport& ACorresp, uint32_t& AEntreprise) {
  TBaseXiZK& b = *FXiBase;
  bool cree = false, change = false;
  AEntreprise = TrouverOuCreerEntreprise(CandidatEntreprise(ACorresp), cree, change);
  if (cree) AjouterCreationEntite("Entreprise", true, 1);
  const TypeEntreprise* e = AEntreprise ? b.XiEntreprise->Contenu(AEntreprise) : nullptr;
  if (!e) return false;
  const TypeEntreprise avant = *e;
  const uint32_t n = AEntreprise;
  auto appel = [&](const char* ARoutine, auto&& AAppel) {
    change |= Appel<IServiceEntreprise>(ARoutine, [&](IServiceEntreprise& s) { AAppel(s); });
  };
  // A text set when given and different; the two last address lines compared as the lookup compares.
  auto texte = [&](const TChampImportString* AChamp, const std::string& AActuelle, bool ASansCasse,
                   const char* ARoutine, void (IServiceEntreprise::*AModifier)(uint32_t, const std::string&)) {
    if (!Renseigne(ACorresp, AChamp)) return;
    const std::string& valeur = AChamp->Val();
    if (ASansCasse ? !ChainesDifferentes(valeur, AActuelle) : valeur == AActuelle) return;
    appel(ARoutine, [&](IServiceEntreprise& s) { (s.*AModifier)(n, valeur); });
  };
  // A reference found or created by name, set when it differs.
  auto reference = [&](const TChampImportString* AChamp, uint32_t AActuelle, const char* AEntite, auto&& ATrouver,
                       const char* ARoutine, void (IServiceEntreprise::*AModifier)(uint32_t, uint32_t)) {
    if (!Renseigne(ACorresp, AChamp)) return;
    bool creee = false;
    const uint32_t numero = ATrouver(AChamp->Val(), creee);
    if (creee) AjouterCreationEntite(AEntite, false, 1);
    if (numero != 0 && numero != AActuelle) appel(ARoutine, [&](IServiceEntreprise& s) { (s.*AModifier)(n, numero); });
  };
  using S = IServiceEntreprise;
  texte(FEntAdr[2], avant.Adresse.Adresse3, true, "IServiceEntreprise.ModifierAdresse3", &S::ModifierAdresse3);
  texte(FEntAdr[3], avant.Adresse.Adresse4, true, "IServiceEntreprise.ModifierAdresse4", &S::ModifierAdresse4);
  reference(FEntPays, avant.Adresse.NumeroPays, "Pays", TrouverOuCreerPays, "IServiceEntreprise.ModifierPays",
            &S::ModifierPays);
  reference(FEntProvince, avant.Adresse.NumeroProvince, "Province", TrouverOuCreerProvince,
            "IServiceEntreprise.ModifierProvince", &S::ModifierProvince);
  texte(FApe, avant.APE, false, "IServiceEntreprise.ModifierAPE", &S::ModifierAPE);
  reference(FActivite, avant.NumeroActiviteEntreprise, "Activite", TrouverOuCreerActivite,
            "IServiceEntreprise.ModifierActivite", &S::ModifierActivite);
  texte(FEntFixe, avant.TelephoneFixe, false, "IServiceEntreprise.ModifierTelephoneFixe", &S::ModifierTelephoneFixe);
  texte(FEntFax, avant.Fax, false, "IServiceEntreprise.ModifierFax", &S::ModifierFax);
  texte(FEntMobile, avant.TelephonePortable.Numero, false, "IServiceEntreprise.ModifierTelephonePortableNumero",
        &S::ModifierTelephonePortableNumero);
  const TypeResponsableEntreprise& r = avant.Responsable;
  reference(FRespCiv, r.NumeroCivilite, "Civilite", TrouverOuCreerCivilite,
            "IServiceEntreprise.ModifierCiviliteResponsable", &S::ModifierCiviliteResponsable);
  texte(FRespNom, r.Nom, false, "IServiceEntreprise.ModifierNomResponsable", &S::ModifierNomResponsable);
  texte(FRespPrenom, r.Prenoms, false, "IServiceEntreprise.ModifierPrenomsResponsable", &S::ModifierPrenomsResponsable);
  reference(FRespFonction, r.NumeroFonction, "FonctionEnt", TrouverOuCreerFonction,
            "IServiceEntreprise.ModifierFonctionResponsable", &S::ModifierFonctionResponsable);
  texte(FRespTel, r.TelephoneFixe, false, "IServiceEntreprise.ModifierTelephoneFixeResponsable",
        &S::ModifierTelephoneFixeResponsable);
  texte(FRespFax, r.Fax, false, "IServiceEntreprise.ModifierFaxResponsable", &S::ModifierFaxResponsable);
  texte(FRespMobile, r.TelephonePortable.Numero, false, "IServiceEntreprise.ModifierTelephonePortableNumeroResponsable",
        &S::ModifierTelephonePortableNumeroResponsable);
  texte(FRespEmail, r.Email, false, "IServiceEntreprise.ModifierEmailResponsable", &S::ModifierEmailResponsable);
  // One modification for the line, whether the lookup filled the address or later fields changed.
  if (change && !cree) AjouterModificationEntite("Entreprise", true, 1);
  return true;
}

bool TImportStage::ImporterMaitreDeStage(uint32_t AEntreprise, const TCorrespondanceImport& ACorresp,
                                         uint32_t& AMaitre) {
  TBaseXiZK& b = *FXiBase;
  bool cree = false, change = false;
  AMaitre = TrouverOuCreerMaitreDeStage(AEntreprise, Texte(ACorresp, FMdsNom), Texte(ACorresp, FMdsPrenom), cree);
  const TypeMaitreDeStage* m = AMaitre ? b.XiMaitreDeStage->Contenu(AMaitre) : nullptr;
  if (!m) return false;
  if (cree) AjouterCreationEntite("MaitreDeStage", true, 1);
  const TypeMaitreDeStage avant = *m;
  const uint32_t n = AMaitre;
  using S = IServiceMaitreDeStage;
  auto appel = [&](const char* ARoutine, auto&& AAppel) { change |= Appel<S>(ARoutine, [&](S& s) { AAppel(s); }); };
  auto texte = [&](const TChampImportString* AChamp, const std::string& AActuelle, const char* ARoutine,
                   void (S::*AModifier)(uint32_t, const std::string&)) {
    if (Renseigne(ACorresp, AChamp) && AChamp->Val() != AActuelle)
      appel(ARoutine, [&](S& s) { (s.*AModifier)(n, AChamp->Val()); });
  };
  auto reference = [&](const TChampImportString* AChamp, uint32_t AActuelle, const char* AEntite, auto&& ATrouver,
                       const char* ARoutine, void (S::*AModifier)(uint32_t, uint32_t)) {
    if (!Renseigne(ACorresp, AChamp)) return;
    bool creee = false;
    const uint32_t numero = ATrouver(AChamp->Val(), creee);
    if (creee) AjouterCreationEntite(AEntite, false, 1);
    if (numero != 0 && numero != AActuelle) appel(ARoutine, [&](S& s) { (s.*AModifier)(n, numero); });
  };
  reference(FMdsCiv, avant.NumeroCivilite, "Civilite", TrouverOuCreerCivilite, "IServiceMaitreDeStage.ModifierCivilite",
            &S::ModifierCivilite);
  texte(FMdsTel, avant.TelephoneFixe, "IServiceMaitreDeStage.ModifierTelephoneFixe", &S::ModifierTelephoneFixe);
  texte(FMdsFax, avant.Fax, "IServiceMaitreDeStage.ModifierFax", &S::ModifierFax);
  texte(FMdsMobile, avant.TelephonePortable.Numero, "IServiceMaitreDeStage.ModifierTelephonePortableNumero",
        &S::ModifierTelephonePortableNumero);
  texte(FMdsEmail, avant.Email, "IServiceMaitreDeStage.ModifierEmail", &S::ModifierEmail);
  reference(FMdsFonction, avant.NumeroFonction, "FonctionEnt", TrouverOuCreerFonction,
            "IServiceMaitreDeStage.ModifierFonction", &S::ModifierFonction);
  if (FMdsProprio && FMdsProprio->ValeurEstRenseignee() && FMdsProprio->User() != avant.Proprietaire)
    appel("IServiceMaitreDeStage.ModifierProprietaire", [&](S& s) { s.ModifierProprietaire(n, FMdsProprio->User()); });
  if (change && !cree) AjouterModificationEntite("MaitreDeStage", true, 1);
  return true;
}

namespace {

// The teacher lookup of the imports: by UID (agreeing with the name, else the first name), else by name and first
// name; a teacher created only when AAvecCreation and no UID was given.
uint32_t TrouverEnseignant(const std::string& AUID, const std::string& ANom, const std::string& APrenom,
                           bool AAvecCreation, bool& ACree) {
  ACree = false;
  if (AUID.empty() && ANom.empty()) return 0;
  bool homonyme = false;
  return TrouverOuCreerProfesseurParCAS({}, AUID, ANom, AAvecCreation, homonyme, ACree, false, 0, APrenom, {});
}

}  // namespace

uint32_t TImportStage::TrouverTuteur(const TCorrespondanceImport& ACorresp) {
  bool cree = false;
  return TrouverEnseignant(Texte(ACorresp, FTutUID), Texte(ACorresp, FTutNom), Texte(ACorresp, FTutPrenom), false,
                           cree);
}

uint32_t TImportStage::TrouverResponsable(const TCorrespondanceImport& ACorresp) {
  bool cree = false;
  const uint32_t n =
      TrouverEnseignant(Texte(ACorresp, FEResUID), Texte(ACorresp, FEResNom), Texte(ACorresp, FEResPrenom), true, cree);
  // A teacher the line created is reported like the other articles it creates.
  if (cree) AjouterCreationEntite("Professeur", false, 1);
  return n;
}

// ---- Companies ----

void TImportEntreprise::DeclarerChamps() {
  TImportZK::DeclarerChamps();
  DeclarerChampsEntreprise(false);
  AjouterChamp(Champ(FFamille, "E_FAMILLES", GF_Entreprises, false));
}

void TImportEntreprise::InitialiserImport(TCorrespondanceImport& ACorresp) {
  TImportZK::InitialiserImport(ACorresp);
  FNbLigneIgnoree = 0;
  FFamille->InitialiserImport(ACorresp);
}

void TImportEntreprise::ValiderEtTransfererImport(const TypeHandlerImportExport&, TCorrespondanceImport&) {
  if (FFamille->NbCreationFamille() > 0) AjouterCreationEntite("Famille", false, FFamille->NbCreationFamille());
  if (FFamille->NbCreationSousFamille() > 0)
    AjouterCreationEntite("SousFamille", false, FFamille->NbCreationSousFamille());
}

bool TImportEntreprise::ValiderLigne(int32_t, TCorrespondanceImport& ACorresp, const TypeHandlerImportExport&) {
  if (EnSimulation()) return true;
  if (!DroitModifierStages()) return false;
  uint32_t entreprise = 0;
  if (!ImporterEntreprise(ACorresp, entreprise)) return false;
  if (Renseigne(ACorresp, FFamille)) FFamille->CreerEtAssocierFamilles(entreprise);
  return true;
}

// ---- Internship masters ----

void TIMportMaitreDeStage::DeclarerChamps() {
  TImportZK::DeclarerChamps();
  DeclarerChampsMaitreDeStage(false);
  AjouterChamp(TChampImportExport::CreerComposite<TChampImportInteger>(
      Liste(Champ(FRaisonSoc, "RaisonSoc", true, 255), Champ(FEntAdr[0], "E_Adr1", false, 60),
            Champ(FEntAdr[1], "E_Adr2", false, 60), Champ(FEntCP, "E_CP", false, 8),
            Champ(FEntVille, "E_Ville", false, 30)),
      "ENTREPRISE", true));
  AjouterChamp(Champ(FFamille, "M_FAMILLES", GF_MaitresDeStage, false));
}

void TIMportMaitreDeStage::InitialiserImport(TCorrespondanceImport& ACorresp) {
  TImportZK::InitialiserImport(ACorresp);
  FNbLigneIgnoree = 0;
  FFamille->InitialiserImport(ACorresp);
}

void TIMportMaitreDeStage::ValiderEtTransfererImport(const TypeHandlerImportExport&, TCorrespondanceImport&) {
  if (FFamille->NbCreationFamille() > 0) AjouterCreationEntite("Famille", false, FFamille->NbCreationFamille());
  if (FFamille->NbCreationSousFamille() > 0)
    AjouterCreationEntite("SousFamille", false, FFamille->NbCreationSousFamille());
}

bool TIMportMaitreDeStage::ValiderLigne(int32_t, TCorrespondanceImport& ACorresp, const TypeHandlerImportExport&) {
  if (EnSimulation()) return true;
  if (!DroitModifierStages()) return false;
  bool cree = false, modifiee = false;
  const uint32_t entreprise = TrouverOuCreerEntreprise(CandidatEntreprise(ACorresp), cree, modifiee);
  if (cree) AjouterCreationEntite("Entreprise", false, 1);
  if (modifiee) AjouterModificationEntite("Entreprise", false, 1);
  if (entreprise == 0) return false;
  uint32_t maitre = 0;
  if (!ImporterMaitreDeStage(entreprise, ACorresp, maitre)) return false;
  if (Renseigne(ACorresp, FFamille)) FFamille->CreerEtAssocierFamilles(maitre);
  return true;
}

// ---- Internships ----

void TImportStagiaire::DeclarerChamps() {
  TImportZK::DeclarerChamps();
  AjouterChamp(Champ(FNom, "NomELEVE", true));
  AjouterChamp(Champ(FPrenom, "PrenomELEVE", true));
  AjouterChamp(Champ(FDDN, "DDNELEVE", true));
  DeclarerChampsTuteur();
  DeclarerChampsResponsable();
  DeclarerChampsEntreprise(true);
  DeclarerChampsMaitreDeStage(true);
  AjouterChamp(Champ(FSujet, "SUJET", false));
  AjouterChamp(Champ(FPeriode, "Dates", false));
  AjouterChamp(Champ(FRemuneration, "Paye", false));
  AjouterChamp(Champ(FDevise, "Devise", false));
  std::vector<TChampImportEnumere::TValeurAcceptee> devises;
  for (const char* texte : kTextesDevises) devises.push_back({texte, nullptr});
  FDevise->SetListeValeurs(std::move(devises));
  FDevise->SetValDefaut(kTextesDevises[0]);
  FDevise->InitialiserValeur();
  AjouterChamp(Champ(FAvantage, "Avantages", false));
}

void TImportStagiaire::InitialiserImport(TCorrespondanceImport& ACorresp) {
  TImportZK::InitialiserImport(ACorresp);
  FNbLigneIgnoree = 0;
  FTimeImportation = FormaterDateFrancaise("dd/mm/yyyy hh:nn:ss", MaintenantImportExport());
  FSujet->SetValDefaut(LireChaine(SupImportExportStage_RS_StageSansSujet) + " (" + FTimeImportation + ")");
  FSujet->SetAccepterChaineVide(false);
  FSujet->InitialiserValeur();
}

bool TImportStagiaire::ImporterDates(uint32_t AStage, const std::string& ATexte) {
  const TIntervalDatetimeDynArray periodes = LirePeriodesStage(ATexte);
  if (periodes.empty()) return false;
  // Compared as sets: the same periods are not written again.
  std::multiset<std::pair<double, double>> lues, actuelles;
  for (const TypeIntervalDateTime& p : periodes) lues.insert({p.DateDebut.Valeur(), p.DateFin.Valeur()});
  for (const TypeDatesDeStage* d : PeriodesDeLAnnee(*FXiBase, AStage))
    actuelles.insert({d->DateDebut.Valeur(), d->DateFin.Valeur()});
  if (lues == actuelles) return false;
  return Appel<IServiceStage>("IServiceStage.ModifierDates",
                              [&](IServiceStage& s) { s.ModifierDates(AStage, periodes); });
}

bool TImportStagiaire::ImporterAvantages(uint32_t AStage) {
  TBaseXiZK& b = *FXiBase;
  TXiAvantageEnNature& x = *b.XiAvantageEnNature;
  std::vector<uint32_t> voulus;
  for (const std::string& valeur : FAvantage->Valeurs()) {
    const std::string libelle = Rogner(valeur);
    if (libelle.empty()) continue;
    uint32_t avantage = x.ChercherParLibelle(libelle);
    if (avantage == 0) {
      for (uint32_t n : x.Numeros().Items())
        if (!ChainesDifferentes(x.Contenu(n)->Libelle, libelle)) {
          avantage = n;
          break;
        }
    }
    if (avantage == 0) {
      uint32_t cree = 0;
      if (Appel<IServiceAvantageEnNature>("IServiceAvantageEnNature.Creer",
                                          [&](IServiceAvantageEnNature& s) { s.Creer(libelle, cree); }) &&
          x.Contenu(cree))
        avantage = cree;
    }
    if (avantage != 0 && std::find(voulus.begin(), voulus.end(), avantage) == voulus.end()) voulus.push_back(avantage);
  }
  std::vector<uint32_t> retires;
  for (uint32_t a : b.XiRelationStageAvantageEnNature->AvantagesDeStage(AStage)) {
    const auto p = std::find(voulus.begin(), voulus.end(), a);
    if (p != voulus.end())
      voulus.erase(p);
    else
      retires.push_back(a);
  }
  if (voulus.empty() && retires.empty()) return false;
  return AppelSansResultat<IServiceStage>("IServiceStage.ModifierAvantagesEnNature", [&](IServiceStage& s) {
    return s.ModifierAvantagesEnNature(AStage, voulus, retires);
  });
}

bool TImportStagiaire::ValiderLigne(int32_t, TCorrespondanceImport& ACorresp, const TypeHandlerImportExport&) {
  if (EnSimulation()) return true;
  if (!DroitModifierStages()) return false;
  TBaseXiZK& b = *FXiBase;
  TypeEleve cle;
  cle.Nom = FNom->Val();
  cle.Prenom = FPrenom->Val();
  cle.InfoNaissance.Date = TDateTime(FDDN->Val());
  const uint32_t eleve = b.XiEleve->IndexNomPrenomNaissance->PremierNumeroDeCle(cle, 3);
  if (eleve == 0 || !b.XiEleve->Contenu(eleve)) {
    AjouterCreationEntite("ErrStage", false, 1);
    return true;
  }
  uint32_t entreprise = 0, maitre = 0;
  if (!ImporterEntreprise(ACorresp, entreprise) || !ImporterMaitreDeStage(entreprise, ACorresp, maitre)) return false;

  TypeStage cleStage;
  cleStage.NumeroEtudiant = eleve;
  cleStage.NumeroEntreprise = entreprise;
  cleStage.NumeroMaitreDeStage = maitre;
  uint32_t stage = b.XiStage->IndexEtudiantEntrepriseMaitre->PremierNumeroDeCle(cleStage, 3);
  bool cree = false;
  if (stage == 0) {
    uint32_t n = 0;
    if (Appel<IServiceStage>("IServiceStage.CreerStage",
                             [&](IServiceStage& s) { s.CreerStage(eleve, entreprise, maitre, n); }) &&
        b.XiStage->Contenu(n)) {
      stage = n;
      cree = true;
      AjouterCreationEntite("Stage", true, 1);
    }
  }
  const TypeStage* s = stage ? b.XiStage->Contenu(stage) : nullptr;
  if (!s) return false;
  const TypeStage avant = *s;

  bool change = false;
  if (Concerne(ACorresp, FSujet)) {
    // A subject equal to the default (the cell was empty) names only an internship that has none.
    const bool defaut = !FSujet->ValeurEstRenseignee();
    if (defaut ? avant.Sujet.empty() : ChainesDifferentes(FSujet->Val(), avant.Sujet))
      change |= Appel<IServiceStage>("IServiceStage.ModifierSujet",
                                     [&](IServiceStage& s) { s.ModifierSujet(stage, FSujet->Val()); });
  }
  if (Renseigne(ACorresp, FPeriode)) ImporterDates(stage, FPeriode->Val());
  const uint32_t tuteur = TrouverTuteur(ACorresp);
  const uint32_t responsable = TrouverResponsable(ACorresp);
  // The teachers, pay and currency: the first call that raises ends this step.
  using S = IServiceStage;
  bool suite = true;
  auto appel = [&](const char* ARoutine, auto&& AAppel) {
    if (!suite) return;
    TRef<IResultat> resultat;
    suite = Appel<S>(ARoutine, [&](S& s) { resultat = AAppel(s); });
    if (suite && !resultat) change = true;
  };
  if (tuteur != 0 && tuteur != avant.NumeroEnseignantTuteur)
    appel("IServiceStage.ModifierEnseignantTuteur", [&](S& s) { return s.ModifierEnseignantTuteur(stage, tuteur); });
  if (responsable != 0 && responsable != avant.NumeroEnseignantResponsable)
    appel("IServiceStage.ModifierEnseignantResponsable",
          [&](S& s) { return s.ModifierEnseignantResponsable(stage, responsable); });
  if (Renseigne(ACorresp, FRemuneration)) {
    if (FRemuneration->Val() != avant.RemunerationMensuelle)
      appel("IServiceStage.ModifierRemuneration",
            [&](S& s) { return s.ModifierRemuneration(stage, FRemuneration->Val()); });
    TypeDevise devise = avant.Devise;
    if (Concerne(ACorresp, FDevise) && DeviseDeTexte(FDevise->Val(), devise) && devise != avant.Devise)
      appel("IServiceStage.ModifierDevise", [&](S& s) { return s.ModifierDevise(stage, devise); });
  }
  if (Renseigne(ACorresp, FAvantage) && ImporterAvantages(stage)) change = true;
  if (change && !cree) AjouterModificationEntite("Stage", true, 1);
  return true;
}

}  // namespace korvo
