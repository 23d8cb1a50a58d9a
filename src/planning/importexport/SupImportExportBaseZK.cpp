#include "planning/importexport/SupImportExportBaseZK.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <exception>

#include "CommunProduits/ImportExport/CibleExportDBase.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "planning/importexport/SupExportUtilitaires.h"
#include "planning/importexport/SupImportExportBaseStatutaire.h"
#include "planning/importexport/SupImportExportCalendrier.h"
#include "planning/importexport/SupImportExportCours.h"
#include "planning/importexport/SupImportExportCursusEtModule.h"
#include "planning/importexport/SupImportExportEleve.h"
#include "planning/importexport/SupImportExportFamille.h"
#include "planning/importexport/SupImportExportGroupe.h"
#include "planning/importexport/SupImportExportLiensTDOptions.h"
#include "planning/importexport/SupImportExportLogisticien.h"
#include "planning/importexport/SupImportExportMatiere.h"
#include "planning/importexport/SupImportExportMatierePerso.h"
#include "planning/importexport/SupImportExportParent.h"
#include "planning/importexport/SupImportExportProfesseur.h"
#include "planning/importexport/SupImportExportPromotion.h"
#include "planning/importexport/SupImportExportSalle.h"
#include "planning/importexport/SupImportExportStage.h"
#include "planning/importexport/SupImportExportTableZK.h"
#include "planning/requetes/ParametresAffichage.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_Configuration.h"
#include "planning/services/DroitsProfilUtilisateur.h"

namespace korvo {

namespace {

template <class T>
TImportExportClass Fabrique() {
  return [] { return std::make_unique<T>(); };
}

using TCategories = std::vector<TypeViewImportExportChampCategorie>;

void Ajouter(TCategories& ACategories, std::initializer_list<const char*> AChamps, const TChaineRessource& ACategorie) {
  for (const char* champ : AChamps) ACategories.push_back({champ, &ACategorie});
}

constexpr TypeEnsembleOptionsExport OE(std::initializer_list<TypeOptionsExport> AOptions) {
  TypeEnsembleOptionsExport e = 0;
  for (TypeOptionsExport o : AOptions) e = static_cast<TypeEnsembleOptionsExport>(e | BitOption(o));
  return e;
}
constexpr TypeEnsembleOptionsImport OI(std::initializer_list<TypeOptionsImport> AOptions) {
  TypeEnsembleOptionsImport e = 0;
  for (TypeOptionsImport o : AOptions) e = static_cast<TypeEnsembleOptionsImport>(e | BitOption(o));
  return e;
}

}  // namespace

const TListeViewImportExportChamps& ListeViewChampsParent() {
  static const TListeViewImportExportChamps liste = {{"NUMERO", "N° d'enregistrement", 10},
                                                     {"Civilite", "Civilité", 25},
                                                     {"Nom", "Nom", 30},
                                                     {"Prenom", "Prénom", 25},
                                                     {"Profession", "Profession", 30},
                                                     {"Situation", "Situation professionnelle", 30},
                                                     {"AD1", "Adresse 1", 60},
                                                     {"AD2", "Adresse 2", 60},
                                                     {"AD3", "Adresse 3", 60},
                                                     {"AD4", "Adresse 4", 60},
                                                     {"CP", "Code postal", 8},
                                                     {"Ville", "Ville", 30},
                                                     {"Province", "Province", 2},
                                                     {"Pays", "Pays", 30},
                                                     {"Email", "Adresse e-mail", 60},
                                                     {"Fixe", "Téléphone fixe", 20},
                                                     {"Portable", "Téléphone portable", 20},
                                                     {"IndPort", "Téléphone portable avec indicatif", 40},
                                                     {"Bureau", "Téléphone du bureau", 20},
                                                     {"SMS", "Accepte les SMS", 30},
                                                     {"Courrier", "Destinataires des courriers", 30}};
  return liste;
}

const TListeViewImportExportChamps& ListeViewChampsCalendrier() {
  static const TListeViewImportExportChamps liste = {{"NUMERO", "N° de calendrier", 10},
                                                     {"NOM", "Calendrier - Nom", 30},
                                                     {"PERIODE", "Période - Libellé", 14},
                                                     {"DOMAINE", "Période - Semaines", 255}};
  return liste;
}

const TListeViewImportExportChamps& ListeViewChampsFamille() {
  static const TListeViewImportExportChamps liste = {{"NUMERO", "N° d'enregistrement", 10},
                                                     {"FAMILLES", "Famille", 30},
                                                     {"genres", "Utilisée par", 255},
                                                     {"Rub", "Rubrique", 30}};
  return liste;
}

const TListeViewImportExportChamps& ListeViewChampsLogisticien() {
  static const TListeViewImportExportChamps liste = {{"NUMERO", "N° d'appariteur", 10},
                                                     {"CIVILITE", "Civilité", 25},
                                                     {"NOM", "Nom", 255},
                                                     {"PRENOM", "Prénom", 255},
                                                     {"CAS", "Identifiant CAS", 80},
                                                     {"NewCAS", "Nouvel identifiant CAS", 80},
                                                     {"EMAIL", "Adresse e-mail", 60},
                                                     {"FIXE", "Téléphone fixe", 20},
                                                     {"MOBILE", "Téléphone portable", 20},
                                                     {"Salles", "Salles attitrées", 255},
                                                     {"IdCnx", "Identifiant de connexion", 80},
                                                     {"MDP", "Mot de passe", 50}};
  return liste;
}

const TListeViewImportExportChamps& ListeViewChampsLiensTDOptions() {
  static const TListeViewImportExportChamps liste = {
      {"PROMO_CODE", "Promotion - Code", 16},          {"PROMO_NOM", "Promotion - Nom", 50},
      {"PROMO_ID", "Promotion - UID-Identifiant", 80}, {"PARTITION1", "Partition 1 - Nom", 50},
      {"PART1_CODE", "Partie 1 - Code", 16},           {"PART1_NOM", "Partie 1 - Nom", 50},
      {"PART1_ID", "Partie 1 - UID-Identifiant", 80},  {"PARTITION2", "Partition 2 - Nom", 50},
      {"PART2_CODE", "Partie 2 - Code", 16},           {"PART2_NOM", "Partie 2 - Nom", 50},
      {"PART2_ID", "Partie 2 - UID-Identifiant", 80}};
  return liste;
}

const std::vector<TypeViewImportExportChampCategorie>& CategoriesEnseignant() {
  static const TCategories categories = [] {
    TCategories c;
    Ajouter(c,
            {"ADRESSE1", "ADRESSE2", "ADRESSE3", "ADRESSE4", "CODEPOSTAL", "VILLE", "PROVINCE", "PAYS", "EMAIL", "TEL",
             "PORTABLE", "INDICTEL", "AvecSMS"},
            SupImportExportBaseZK_RS_CategorieCoordonnees);
    Ajouter(c, {"MAT_NOM", "MAT_CODE", "MAT_ID"}, SupImportExportBaseZK_RS_CategorieMatiere);
    Ajouter(c, {"CHDefo", "CHPromo", "CHCout"}, SupImportExportBaseZK_RS_CategorieCoutHoraire);
    return c;
  }();
  return categories;
}

const std::vector<TypeViewImportExportChampCategorie>& CategoriesCours() {
  static const TCategories categories = [] {
    TCategories c;
    Ajouter(c, {"MAT_CODE", "MAT_NOM", "MAT_ID"}, SupImportExportBaseZK_RS_CategorieMatiere);
    Ajouter(c, {"PROF_CODE", "PROF_NOM", "PROF_PRENOM", "PROF_CAS", "PROF_ID"},
            SupImportExportBaseZK_RS_CategorieEnseignant);
    Ajouter(c, {"DIP_CODE", "DIP_NOM", "DIP_ID"}, SupImportExportBaseZK_RS_CategoriePromotion);
    Ajouter(c, {"SAL_CODE", "SAL_NOM", "SAL_ID"}, SupImportExportBaseZK_RS_CategorieSalle);
    return c;
  }();
  return categories;
}

const std::vector<TypeViewImportExportChampCategorie>& CategoriesParent() {
  static const TCategories categories = [] {
    TCategories c;
    Ajouter(c,
            {"AD1", "AD2", "AD3", "AD4", "CP", "Ville", "Province", "Pays", "Email", "Fixe", "Portable", "IndPort",
             "Bureau"},
            SupImportExportBaseZK_RS_CategorieCoordonnees);
    return c;
  }();
  return categories;
}

const std::vector<TypeViewImportExportChampCategorie>& CategoriesEtudiant() {
  static const TCategories categories = [] {
    TCategories c;
    Ajouter(c,
            {"ADRESSE1", "ADRESSE2", "ADRESSE3", "ADRESSE4", "CP", "VILLE", "PROVINCE", "PAYS", "EMAIL", "FIXE",
             "PORTABLE", "PORTINDIC", "AvecSMS"},
            SupImportExportBaseZK_RS_CategorieCoordonnees);
    Ajouter(c, {"CODEPROMO", "PROMOTION", "ID_EXT_PRO", "DtINPROMO", "DtOUTPROMO"},
            SupImportExportBaseZK_RS_CategoriePromotion);
    static const char* const responsable[] = {"Civilite", "Nom",  "Prenom",  "Parente", "Profession", "Situation",
                                              "AD1",      "AD2",  "AD3",     "AD4",     "CP",         "Ville",
                                              "Province", "Pays", "Email",   "Fixe",    "Portable",   "IndPort",
                                              "Bureau",   "SMS",  "Courrier"};
    // The address and telephone fields of a guardian: "AD1" to "Bureau".
    constexpr size_t debutCoordonnees = 6, finCoordonnees = 19;
    static std::vector<std::string> noms;
    noms.reserve(2 * 21);
    for (const char* prefixe : {"R1_", "R2_"})
      for (const char* champ : responsable) noms.push_back(std::string(prefixe) + champ);
    for (size_t r = 0; r < 2; ++r) {
      const TChaineRessource& categorie =
          r == 0 ? SupImportExportBaseZK_RS_CategorieResponsable1 : SupImportExportBaseZK_RS_CategorieResponsable2;
      for (size_t k = 0; k < 21; ++k) c.push_back({noms[r * 21 + k], &categorie});
      for (size_t k = debutCoordonnees; k < finCoordonnees; ++k)
        c.push_back({noms[r * 21 + k], &SupImportExportBaseZK_RS_CategorieCoordonnees});
    }
    return c;
  }();
  return categories;
}

TContexteCatalogueZK TContexteCatalogueZK::Courant() {
  TContexteCatalogueZK c;
  if (TBaseXiZK* base = GetBaseXiZK(); base && base->ParametresConfiguration) {
    c.ModulesEtCursusActives = base->ParametresConfiguration->GetModulesEtCursusActives();
    c.GestionParEleves = base->ParametresConfiguration->GetGestionParEleves();
    c.GestionDesStages = base->ParametresConfiguration->GetGestionDesStages();
  }
  c.DroitAccesStages = ::korvo::DroitAccesStages();
  c.Pays = GetPaysEdition();
  return c;
}

// ---- Export catalogue ----

TViewExportBaseZK::TViewExportBaseZK(bool ASurModeAutomatique)
    : TViewExportBaseZK(ASurModeAutomatique, TContexteCatalogueZK::Courant()) {}

TViewExportBaseZK::TViewExportBaseZK(bool ASurModeAutomatique, const TContexteCatalogueZK& AContexte)
    : FSurModeAutomatique(ASurModeAutomatique), FContexte(AContexte) {
  Construire();
}

void TViewExportBaseZK::DeclarerTables() {
  const bool mode = FSurModeAutomatique;
  const TContexteCatalogueZK& c = FContexte;
  AjouterTable("Matieres", "Matières", Fabrique<TExportMatiere>(), TExportMatiere::ConstruireListeViewChamps(),
               "EXP_MATIERE");
  if (c.ModulesEtCursusActives)
    AjouterTable("Cursus", "Cursus et Modules", Fabrique<TExportCursusEtModules>(),
                 TExportCursusEtModules::ConstruireListeViewChamps(), "EXP_CURSUS");
  AjouterTable("Enseignants", "Enseignants", Fabrique<TExportProfesseur>(),
               TExportProfesseur::ConstruireListeViewChamps(mode), CategoriesEnseignant(), "EXP_ENSEIGNANT");
  AjouterTable("Promotions", "Promotions", Fabrique<TExportPromotion>(),
               TExportPromotion::ConstruireListeViewChamps(mode), "EXP_PROMOTION");
  if (c.GestionParEleves) {
    AjouterTable("Etudiants", "Etudiants", Fabrique<TExportEleve>(), TExportEleve::ConstruireListeViewChamps(),
                 CategoriesEtudiant(), "EXP_ETUDIANT");
    AjouterTable("Parents", "Parents", Fabrique<TExportParent>(), ListeViewChampsParent(), CategoriesParent(),
                 "EXP_PARENT");
  }
  AjouterTable("Groupes", "Regroupements", Fabrique<TExportGroupe>(), TExportGroupe::ConstruireListeViewChamps(mode),
               "EXP_GROUPE");
  AjouterTable("Salles", "Salles", Fabrique<TExportSalle>(), TExportSalle::ConstruireListeViewChamps(mode),
               "EXP_SALLE");
  AjouterTable("Cours", "Cours", Fabrique<TExportCours>(), TExportCours::ConstruireListeViewChamps(), CategoriesCours(),
               "EXP_COURS");
  AjouterTable("Calendrier", "Calendriers", Fabrique<TExportCalendrier>(), ListeViewChampsCalendrier(),
               "EXP_CALENDRIER");
  if (c.Pays != TypePaysDistribution::ITALIE)
    AjouterTable("BaseStatutaire", "Base statutaire", Fabrique<TExportBaseStatutaire>(),
                 TExportBaseStatutaire::ConstruireListeViewChamps(), "EXP_BSTATUTAIRE");
  AjouterTable("MatieresPerso.", "Matières personnalisées", Fabrique<TExportMatierePerso>(),
               TExportMatierePerso::ConstruireListeViewChamps(), "EXP_MATIEREPERSO");
  AjouterTable("Familles", "Définition des familles", Fabrique<TExportFamille>(), ListeViewChampsFamille(),
               "EXP_FAMILLE");
  AjouterTable("Logisticiens", "Appariteurs", Fabrique<TExportLogisticien>(), ListeViewChampsLogisticien(),
               "EXP_APPARITEUR");
  if (c.StagesDisponibles()) {
    AjouterTable("Entreprises", "Entreprises", Fabrique<TExportEntreprise>(),
                 TExportEntreprise::ConstruireListeViewChamps(), "EXP_ENTREPRISE");
    AjouterTable("MaitresDeStage", "Maîtres de stage", Fabrique<TExportMaitreDeStage>(),
                 TExportMaitreDeStage::ConstruireListeViewChamps(), "EXP_MAITREDESTAGE");
    AjouterTable("Stages", "Stages", Fabrique<TExportStagiaire>(), TExportStagiaire::ConstruireListeViewChamps(),
                 "EXP_STAGE");
  }
  DeclarerOptions();
}

void TViewExportBaseZK::DeclarerOptions() {
  using enum TypeOptionsExport;
  const TypeEnsembleOptionsExport ressource = OE({toeAvecListe, toeFamilles, toeDureeEnDecimal});
  FViewOptions = {
      {"Cours", OE({toeAvecListe, toeFamilles, toeDureeEnDecimal, toeDeployerRessource, toeNomCompletTDOptions,
                    toeDetailParSeance, toeChampsCapValey, toeDomaine, toeAvecNomGroupeSalle})},
      {"Matieres", ressource},
      {"Enseignants", ressource},
      {"Promotions", ressource},
      {"Salles", ressource},
      {"Cursus", OE({toeDureeEnDecimal})},
      {"BaseStatutaire", OE({toeDureeEnDecimal})},
      {"Etudiants", OE({toeAvecListe, toeFamilles, toeNomCompletTDOptions, toeUniquementPromotion})},
      {"Groupes", OE({toeAvecListe, toeDureeEnDecimal, toeDeployerRessource})},
      {"Parents", 0},
      {"Calendrier", 0},
      {"MatieresPerso.", 0},
      {"Familles", OE({toeAvecListe})},
      {"Logisticiens", OE({toeAvecListe})},
      {"Stages", OE({toeAvecListe})},
      {"Entreprises", OE({toeAvecListe, toeFamilles})},
      {"MaitresDeStage", OE({toeAvecListe, toeFamilles})}};
}

TypeEnsembleOptionsExport TViewExportBaseZK::OptionsDeTable(const std::string& ANomRef) const {
  const auto it = FViewOptions.find(ANomRef);
  return it == FViewOptions.end() ? 0 : it->second;
}

void TViewExportBaseZK::SetTableActive(int32_t APosition) {
  if (APosition < 0 || APosition >= GetNombreTables()) return;
  TViewExportBaseAutomatique::SetTableActive(APosition);
}

uint32_t TViewExportBaseZK::GetOptionsActivesTableCourante() const {
  if (PositionCourante() < 0) return 0;
  return OptionsDeTable(GetNomRefTableCourante());
}

int32_t TViewExportBaseZK::ChoisirTableSelonContexte(const std::string&, const std::string&, bool) const {
  return GetPositionParNomRefTable("Cours");
}

std::unique_ptr<TCorrespondanceExport> TViewExportBaseZK::CreerCorrespondanceExportDepuisEcran() {
  if (!ViewTable()) return nullptr;
  if (auto* table = dynamic_cast<TExport*>(Table())) table->SetNombreTuple(-1);
  return std::make_unique<TCorrespondanceExport>(ViewTable()->Libelle());
}

bool TViewExportBaseZK::SetTableActivePourExportAutomatique(TypeExportAsciiAutomatique AType) {
  FSurAffichageServices = false;
  FSurRecapitulatifCours = false;
  const int32_t position = GetPositionParNomRefTable(std::string(CleExportAsciiAutomatique(AType)));
  if (position < 0) return false;
  SetTableActive(position);
  auto* table = dynamic_cast<TExportZK*>(Table());
  if (!table) return false;
  table->SetSurExportAutomatique(true);
  SetNombreDeLignes(true);
  return true;
}

void TViewExportBaseZK::AjouterChampsCapValley() {
  ViewTable()->AjouterChamps(TListeViewImportExportChamps{{"CV_DIP_CODE", "Code promotion (Cap Valley)", 255},
                                                          {"CV_TDOPT_CODE", "Code TD ou Option (Cap Valley)", 255}});
}

void TViewExportBaseZK::InitialiserCapValley(bool AActif) {
  if (!ViewTable() || GetNomRefTableCourante() != "Cours") return;
  TViewImportExportTable& vue = *ViewTable();
  TImportExport& table = *Table();
  auto* profs = dynamic_cast<TChampExportRessources*>(table.ChercherChampParNomRef("Profs"));
  if (!AActif) {
    if (profs) profs->SetFormat({});
    RelireCapValley(false);
    return;
  }
  AjouterChampsCapValley();
  vue.SetChoixTous(false);
  for (const char* nom : {"DTDEBUT", "HRDEBUT", "HRFIN", "Code_MAT", "NomPerso_ENS"})
    vue.SetExportChampParNom(table.GetPathChampParNomRef(nom));
  if (profs) profs->SetFormat({PAI_Nom, PAI_Prenom});
  for (const char* nom : {"NOMO_SAL", "CV_DIP_CODE", "CV_TDOPT_CODE"})
    vue.SetExportChampParNom(table.GetPathChampParNomRef(nom));
}

void TViewExportBaseZK::RelireCapValley(bool AActif) {
  if (!ViewTable()) return;
  TViewImportExportTable& vue = *ViewTable();
  TImportExport& table = *Table();
  const std::string dip = table.GetPathChampParNomRef("CV_DIP_CODE");
  const std::string tdopt = table.GetPathChampParNomRef("CV_TDOPT_CODE");
  if (dip.empty()) return;
  if (AActif) {
    if (vue.GetPositionExportParNom(dip) >= 0) return;
    AjouterChampsCapValley();
    vue.SetExportChampParNom(dip);
    vue.SetExportChampParNom(tdopt);
    return;
  }
  if (const int32_t p = vue.GetPositionExportParNom(dip); p >= 0) {
    vue.SupprimerLesDerniersChamps(2);
    vue.SetNotExportChampParPositionExport(vue.GetPositionExportParNom(dip));
  }
  if (const int32_t p = vue.GetPositionExportParNom(tdopt); p >= 0) vue.SetNotExportChampParPositionExport(p);
}

// ---- Import catalogue ----

TViewImportBaseZK::TViewImportBaseZK(bool ASurModeAutomatique)
    : TViewImportBaseZK(ASurModeAutomatique, TContexteCatalogueZK::Courant()) {}

TViewImportBaseZK::TViewImportBaseZK(bool ASurModeAutomatique, const TContexteCatalogueZK& AContexte)
    : FSurModeAutomatique(ASurModeAutomatique), FContexte(AContexte) {
  Construire();
}

void TViewImportBaseZK::DeclarerTables() {
  using enum TypeOptionsImport;
  const TContexteCatalogueZK& c = FContexte;
  const TypeEnsembleOptionsImport liste = OI({toiAvecListe});
  FViewOptions.clear();
  auto table = [&](const std::string& ANomRef, const std::string& ALibelle, const TImportExportClass& AClasse,
                   const TListeViewImportExportChamps& AChamps, const TCategories& ACategories,
                   TypeEnsembleOptionsImport AOptions) {
    AjouterTable(ANomRef, ALibelle, AClasse, AChamps, ACategories, std::string());
    FViewOptions[ANomRef] = AOptions;
  };
  table("Matieres", "Matières", Fabrique<TImportMatiere>(), TExportMatiere::ConstruireListeViewChamps(), {}, liste);
  if (c.ModulesEtCursusActives)
    table("Cursus", "Cursus et Modules", Fabrique<TImportCursusEtModules>(),
          TExportCursusEtModules::ConstruireListeViewChamps(), {}, 0);
  table("Enseignants", "Enseignants", Fabrique<TImportProfesseur>(),
        TExportProfesseur::ConstruireListeViewChamps(false), CategoriesEnseignant(), liste);
  table("Promotions", "Promotions", Fabrique<TImportPromotion>(), TExportPromotion::ConstruireListeViewChamps(false),
        {}, liste);
  if (c.GestionParEleves) {
    table("Etudiants", "Etudiants", Fabrique<TImportEleve>(), TExportEleve::ConstruireListeViewChamps(),
          CategoriesEtudiant(), OI({toiAvecListe, toiAffectationEtudiant}));
    table("Parents", "Parents", Fabrique<TImportParent>(), ListeViewChampsParent(), CategoriesParent(), 0);
  }
  table("Groupes", "Regroupements", Fabrique<TImportGroupe>(), TExportGroupe::ConstruireListeViewChamps(false), {}, 0);
  table("Salles", "Salles", Fabrique<TImportSalle>(), TExportSalle::ConstruireListeViewChamps(false), {}, liste);
  table("Cours", "Cours", Fabrique<TImportCours>(), TExportCours::ConstruireListeViewChamps(), CategoriesCours(),
        liste);
  table("LiensTDOptions", "Liens entre TD/Options", Fabrique<TImportLienTdOptions>(), ListeViewChampsLiensTDOptions(),
        {}, OI({toiModeCreation}));
  table("Calendrier", "Calendriers", Fabrique<TImportCalendrier>(), ListeViewChampsCalendrier(), {}, 0);
  if (c.Pays != TypePaysDistribution::ITALIE)
    table("BaseStatutaire", "Base statutaire", Fabrique<TImportBaseStatutaire>(),
          TExportBaseStatutaire::ConstruireListeViewChamps(), {}, 0);
  table("MatieresPerso.", "Matières personnalisées", Fabrique<TImportMatierePerso>(),
        TExportMatierePerso::ConstruireListeViewChamps(), {}, 0);
  table("Familles", "Définition des familles", Fabrique<TImportFamille>(), ListeViewChampsFamille(), {}, liste);
  table("Logisticiens", "Appariteurs", Fabrique<TImportLogisticien>(), ListeViewChampsLogisticien(), {}, liste);
  if (c.StagesDisponibles()) {
    table("Entreprises", "Entreprises", Fabrique<TImportEntreprise>(), TImportEntreprise::ConstruireListeViewChamps(),
          {}, liste);
    table("MaitresDeStage", "Maîtres de stage", Fabrique<TIMportMaitreDeStage>(),
          TIMportMaitreDeStage::ConstruireListeViewChamps(), {}, liste);
    table("Stages", "Stages", Fabrique<TImportStagiaire>(), TImportStagiaire::ConstruireListeViewChamps(), {}, liste);
  }
}

TypeEnsembleOptionsImport TViewImportBaseZK::OptionsDeTable(const std::string& ANomRef) const {
  const auto it = FViewOptions.find(ANomRef);
  return it == FViewOptions.end() ? 0 : it->second;
}

uint32_t TViewImportBaseZK::GetOptionsActivesTableCourante() const {
  if (PositionCourante() < 0) return 0;
  return OptionsDeTable(GetNomRefTableCourante());
}

int32_t TViewImportBaseZK::ChoisirTableSelonContexte(const std::string&, const std::string&) const {
  return GetPositionParNomRefTable("Enseignants");
}

bool TViewImportBaseZK::SetTableActivePourImportAutomatique(TypeImportAsciiAutomatique AType) {
  const int32_t position = GetPositionParNomRefTable(std::string(CleImportAsciiAutomatique(AType)));
  if (position < 0) return false;
  SetTableActive(position);
  auto* table = dynamic_cast<TImportZK*>(Table());
  if (table) table->SetSurImportAutomatique(true);
  return table != nullptr;
}

// ---- Export target ----

TViewExportCibleZK::TViewExportCibleZK() : FOptionsFormat(std::make_unique<TOptionsFormatExportZK>()) {}

std::unique_ptr<TCibleExport> TViewExportCibleZK::InitCibleExport(TStream& AStream, TViewImportExportTable& AViewTable,
                                                                  bool APreview) {
  const TEncodage& encodage = EncodageDeFichier(Encodage());
  TOptionsFormatExportZK* options = FOptionsFormat.get();
  const TypeCibleExport type = FormatExport();
  if (type == TypeCibleExport::tceTexteAvecSeparateur) {
    const char16_t separateur = APreview && Separateur() == u'\t' ? u'\u00BB' : Separateur();
    auto cible = std::make_unique<TCibleExportTxt>(AStream, encodage, separateur, options);
    cible->SetAvecEntete(AvecEntete());
    return cible;
  }
  if (type == TypeCibleExport::tceXML) {
    options->OptionListe = TypeFormatExportListe::tfelUneParColonne;
    return std::make_unique<TCibleExportTxtXML>(AStream, encodage, options);
  }
  if (type == TypeCibleExport::tceTexteLongueurFixe || APreview) {
    auto cible = std::make_unique<TCibleExportTxtColonnesFixes>(AStream, encodage, options);
    cible->SetTableLongueur(AViewTable.ListeViewChamps());
    cible->SetAvecEntete(AvecEntete());
    return cible;
  }
  switch (type) {
    case TypeCibleExport::tceDBASE: {
      auto cible = std::make_unique<TCibleExportDBase>(AStream, options);
      cible->SetTableLongueur(AViewTable.ListeViewChamps());
      return cible;
    }
    case TypeCibleExport::tceClipboard:
      return std::make_unique<TCibleExportClipBoard>(options);
    case TypeCibleExport::tceSimulation:
      return std::make_unique<TCibleExportSimul>(options);
    default:
      return nullptr;
  }
}

std::string TViewExportCibleZK::GetExtensionCible() const {
  switch (FormatExport()) {
    case TypeCibleExport::tceTexteLongueurFixe:
    case TypeCibleExport::tceTexteAvecSeparateur:
      return "txt";
    case TypeCibleExport::tceDBASE:
      return "dbf";
    case TypeCibleExport::tceXML:
      return "xml";
    default:
      return {};
  }
}

std::string TViewExportCibleZK::GetFiltreCible() const {
  switch (FormatExport()) {
    case TypeCibleExport::tceTexteLongueurFixe:
    case TypeCibleExport::tceTexteAvecSeparateur:
      return LireChaine(ImportSimulation_RS_FiltreFichierTXT) + LireChaine(ImportSimulation_RS_FiltreAutreTexte);
    case TypeCibleExport::tceDBASE:
      return LireChaine(SupImportExportBaseZK_RS_FiltreDBase);
    case TypeCibleExport::tceXML:
      return LireChaine(SupImportExportBaseZK_RS_FiltreXML);
    default:
      return {};
  }
}

void TViewExportCibleZK::InitialiserCapValley(bool AActif) {
  TOptionsFormatExportZK& o = *FOptionsFormat;
  o.ExportCapValley = AActif;
  if (!AActif) return;
  SetFormatExport(TypeCibleExport::tceTexteAvecSeparateur);
  SetSeparateur(u'\t');
  SetAvecEntete(false);
  o.DureeEnDecimal = false;
  o.DeployerLesRessources = true;
  o.DetailParSeance = true;
  o.NomCompletTDOptions = false;
  o.UniquementPromotion = false;
  o.ProfPersoAvecCivilite = false;
  o.ProfPersoAvecNom = true;
  o.ProfPersoAvecPrenom = true;
  o.AvecNomGroupeSalle = false;
}

void TViewExportCibleZK::LireOptions(const TProprietes& AProprietes) {
  TViewExportCible::LireOptions(AProprietes);
  FOptionsFormat->LireOptions(AProprietes);
}

void TViewExportCibleZK::EcrireOptions(TProprietes& AProprietes) const {
  TViewExportCible::EcrireOptions(AProprietes);
  FOptionsFormat->EcrireOptions(AProprietes);
}

// ---- Import simulation and its log files ----

// A log file: created empty (an existing one overwritten) with mode 0600, without following a link, written
// through at each line.
struct TViewImportSimulationZK::TFichierLog {
  class TFlux : public TStream {
   public:
    explicit TFlux(const std::string& AChemin) {
      FDescripteur = ::open(AChemin.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
      if (FDescripteur < 0 || ::fchmod(FDescripteur, 0600) != 0) {
        const std::string message = std::strerror(errno);
        if (FDescripteur >= 0) ::close(FDescripteur);
        throw EFCreateError(Format(Flux_RS_ErreurCreationFichier, {AChemin, message}));
      }
    }
    ~TFlux() override { ::close(FDescripteur); }
    int64_t Read(void*, int64_t) override { return 0; }
    int64_t Write(const void* ATampon, int64_t ACount) override {
      int64_t total = 0;
      while (total < ACount) {
        const ssize_t n =
            ::write(FDescripteur, static_cast<const char*>(ATampon) + total, static_cast<size_t>(ACount - total));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        total += n;
      }
      return total;
    }
    int64_t Seek(int64_t AOffset, TOrigineFlux AOrigine) override {
      const int origine = AOrigine == TOrigineFlux::Debut     ? SEEK_SET
                          : AOrigine == TOrigineFlux::Courant ? SEEK_CUR
                                                              : SEEK_END;
      return ::lseek(FDescripteur, AOffset, origine);
    }
    void SetSize(int64_t ATaille) override {
      if (::ftruncate(FDescripteur, ATaille) != 0) throw EWriteError(std::strerror(errno));
    }

   private:
    int FDescripteur = -1;
  };

  explicit TFichierLog(const std::string& AChemin) : Flux(AChemin), Ecrivain(Flux, TEncodage::UTF8()) {}
  TFlux Flux;
  TEcrivainTexte Ecrivain;
};

namespace {
// The file's name with its extension replaced.
std::string AvecExtension(const std::string& AFichier, const std::string& AExtension) {
  const size_t barre = AFichier.find_last_of('/');
  const size_t point = AFichier.find_last_of('.');
  if (point == std::string::npos || (barre != std::string::npos && point < barre)) return AFichier + AExtension;
  return AFichier.substr(0, point) + AExtension;
}
}  // namespace

TViewImportSimulationZK::TViewImportSimulationZK(TypeSourceImport ATypeSource) : TViewImportSimulation(ATypeSource) {
  SetOptionsFormat(std::make_unique<TOptionsFormatImportZK>());
}

TViewImportSimulationZK::~TViewImportSimulationZK() { CloreFichiersLog(); }

void TViewImportSimulationZK::SetImport(TImport* AImport, TViewImportExportTable* AViewTable) {
  FImport = AImport;
  FViewTableLog = AViewTable;
}

void TViewImportSimulationZK::CloreFichiersLog() {
  FLog.reset();
  FErr.reset();
}

std::unique_ptr<TSourceImport> TViewImportSimulationZK::InitSourceImport(bool AEnSimulation) {
  std::unique_ptr<TSourceImport> source = TViewImportSimulation::InitSourceImport(AEnSimulation);
  CloreFichiersLog();
  auto* texte = dynamic_cast<TSourceImportTxt*>(source.get());
  if (FormatImport() != TypeSourceImport::tsiTexteAvecSeparateur || AEnSimulation || !FAvecFichierDeLog ||
      NomFichier().empty() || !texte)
    return source;
  try {
    FLog = std::make_unique<TFichierLog>(AvecExtension(NomFichier(), ".log"));
    FErr = std::make_unique<TFichierLog>(AvecExtension(NomFichier(), ".err"));
    texte->CopierLignesIgnorees(FErr->Ecrivain);
  } catch (...) {
    CloreFichiersLog();
    throw;
  }
  return source;
}

void TViewImportSimulationZK::LireOptions(const TProprietes& AProprietes) {
  FAvecFichierDeLog = AProprietes.Get("FICHIERLOG", false);
  TViewImportSimulation::LireOptions(AProprietes);
}

void TViewImportSimulationZK::EcrireOptions(TProprietes& AProprietes) const {
  TViewImportSimulation::EcrireOptions(AProprietes);
  AProprietes.Affecter("FICHIERLOG", TypeValeurProp(FAvecFichierDeLog));
}

std::string TViewImportSimulationZK::TexteLigneSource() const {
  TViewSourceImportTxt* vue = ViewSourceTxt();
  TSourceImportTxt* source = vue ? vue->SourceTxt() : nullptr;
  if (!source) return {};
  source->GetEntreeCourante();
  return source->StrLigne();
}

void TViewImportSimulationZK::Ecrire(TFichierLog* AFichier, const std::string& ALigne) {
  if (AFichier) AFichier->Ecrivain.WriteLine(ALigne);
}

void TViewImportSimulationZK::HandlerErreurImportPourLog(TypeCodeValidationImportExport ACode, TObjet* ASender,
                                                         const std::vector<std::string>&, int32_t ANumeroTuple,
                                                         EExceptionImportExport* AExcept) {
  TImport* import = FImport ? FImport : dynamic_cast<TImport*>(ASender);
  if (ACode == CVIE_ErreurLectureTuple) {
    if (import) import->SetNbLigneIgnoree(import->NbLigneIgnoree() + 1);
    if (!AExcept) return;
    std::string message;
    if (auto* vide = dynamic_cast<EExceptionImportExportChaineObligatoireVide*>(AExcept)) {
      std::string libelle = vide->Valeur();
      if (import && FViewTableLog) {
        const std::string l =
            FViewTableLog->GetLibelleChampParNom(import->GetPathChampParNomRef(vide->Valeur()), false);
        if (!l.empty()) libelle = l;
      }
      message = Format(ImportSimulation_RS_ChampObligatoireVide, {libelle});
    } else if (dynamic_cast<EExceptionImportExportChaineVide*>(AExcept)) {
      message = LireChaine(SupImportExportBaseZK_RS_ChampVideValeurDefaut);
    } else if (dynamic_cast<EExceptionImportStatut*>(AExcept)) {
      message = AExcept->what();
    } else {
      if (std::exception_ptr e = std::current_exception()) std::rethrow_exception(e);
      throw EExceptionImportExport(AExcept->what());
    }
    const std::string ligne = TexteLigneSource();
    Ecrire(FLog.get(), message);
    Ecrire(FLog.get(), Format(SupImportExportBaseZK_RS_LigneLog, {ANumeroTuple, ligne}));
    Ecrire(FErr.get(), ligne);
  } else if (ACode == CVIE_ValeursObligatoiresTuple) {
    if (import) import->SetNbLigneIgnoree(import->NbLigneIgnoree() + 1);
  } else if (ACode == CVIE_TupleRefuse) {
    if (auto* rapport = dynamic_cast<TImportAvecRapport*>(import))
      rapport->SetNbLignesErreurs(rapport->NbLignesErreurs() + 1);
  }
}

TypeHandlerImportExport TViewImportSimulationZK::HandlerLog() {
  return [this](TypeCodeValidationImportExport ACode, TObjet* ASender, EExceptionImportExport* AExcept,
                int32_t ANumeroTuple, const std::vector<std::string>& AListeChamps) {
    HandlerErreurImportPourLog(ACode, ASender, AListeChamps, ANumeroTuple, AExcept);
  };
}

// ---- Registration ----

namespace {
class TFabriqueCatalogueZK : public TObjetInterfacable,
                             public virtual IFabriqueViewImportAutomatique,
                             public virtual IFabriqueViewExportAutomatique {
  KORVO_CLASSE(TFabriqueCatalogueZK, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IFabriqueViewImportAutomatique, IFabriqueViewExportAutomatique)
 public:
  TFabriqueCatalogueZK() : TObjetInterfacable(true) {}
  std::unique_ptr<TViewImportBaseAutomatique> CreerViewImportAutomatique() override {
    return std::make_unique<TViewImportBaseZK>(true);
  }
  // The log files only when the saved options ask for them.
  std::unique_ptr<TViewImportSimulation> CreerViewImportSimulationAutomatique() override {
    auto vue = std::make_unique<TViewImportSimulationZK>(TypeSourceImport::tsiTexteAvecSeparateur);
    vue->SetAvecFichierDeLog(false);
    return vue;
  }
  TypeHandlerImportExport HandlerImportAutomatique(TViewImportSimulation& ASimulation, TImport& AImport,
                                                   TViewImportBaseAutomatique& AVue) override {
    auto* zk = dynamic_cast<TViewImportSimulationZK*>(&ASimulation);
    if (!zk || !zk->FichiersLogOuverts()) return {};
    zk->SetImport(&AImport, AVue.ViewTable());
    return zk->HandlerLog();
  }
  std::unique_ptr<TViewExportBaseAutomatique> CreerViewExportAutomatique() override {
    return std::make_unique<TViewExportBaseZK>(true);
  }
  std::unique_ptr<TViewExportCible> CreerViewExportCible() override { return std::make_unique<TViewExportCibleZK>(); }
  // The fixed column set of the courses when the table allows it and the saved options ask for it.
  void PreparerExportAutomatique(TViewExportBaseAutomatique& AVue, TViewExportCible& ACible) override {
    auto* cible = dynamic_cast<TViewExportCibleZK*>(&ACible);
    if (!cible || !cible->OptionsFormatZK().ExportCapValley ||
        !(AVue.GetOptionsActivesTableCourante() & BitOption(TypeOptionsExport::toeChampsCapValey)))
      return;
    cible->InitialiserCapValley(true);
    AVue.InitialiserCapValley(true);
  }
};
}  // namespace

void EnregistrerCatalogueImportExportZK() {
  if (!GetFabriqueViewExportAutomatique()) {
    TRef<TFabriqueCatalogueZK> fabrique = CreerRef<TFabriqueCatalogueZK>();
    TSingletonDictionnaireExtensions::AjouterExtension(IFabriqueViewExportAutomatique::IID,
                                                       static_cast<IFabriqueViewExportAutomatique*>(fabrique.get()));
  }
  if (!GetFabriqueViewImportAutomatique()) {
    TRef<TFabriqueCatalogueZK> fabrique = CreerRef<TFabriqueCatalogueZK>();
    TSingletonDictionnaireExtensions::AjouterExtension(IFabriqueViewImportAutomatique::IID,
                                                       static_cast<IFabriqueViewImportAutomatique*>(fabrique.get()));
  }
}

}  // namespace korvo
