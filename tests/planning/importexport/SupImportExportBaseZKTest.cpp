// The import/export catalogue of the planning base on a served planning: the tables by configuration, country and
// right, the options, the automatic kinds, the export targets, the log files of a real text import, the fixed column
// set of the courses.
#include "planning/importexport/SupImportExportBaseZK.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "CommunProduits/ImportExport/ImportExportAutomatique.h"
#include "CommunProduits/ImportExport/ImportExportSauvegardeFormat.h"
#include "CommunProduits/ImportExport/ImportExportTxt.h"
#include "DossierTemporaire.h"
#include "JournauxEssai.h"
#include "Librairies/LibrairiesKorvo/Reglages/PaysEdition.h"
#include "PlanningImportExportEssai.h"
#include "planning/importexport/SupExportUtilitaires.h"
#include "planning/importexport/SupImportExportTableZK.h"
#include "planning/schema/ParametresZK_Configuration.h"
#include "planning/schema/ParametresZK_ExportTexte.h"
#include "planning/schema/ParametresZK_ImportTexte.h"
#include "planning/schema/TableCP_Imports.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/services/ServicesImportsCP.h"

namespace korvo::tests {
namespace {

std::vector<std::string> Cles(const TViewImportExportBase& AVue) {
  std::vector<std::string> cles;
  for (int32_t i = 0; i < AVue.GetNombreTables(); ++i) {
    const_cast<TViewImportExportBase&>(AVue).SetTableActive(i);
    cles.push_back(AVue.GetNomRefTableCourante());
  }
  return cles;
}

TContexteCatalogueZK ToutActif() {
  TContexteCatalogueZK c;
  c.ModulesEtCursusActives = c.GestionParEleves = c.GestionDesStages = c.DroitAccesStages = true;
  return c;
}

std::string Lire(const std::string& AChemin) {
  std::ifstream f(AChemin, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

class CatalogueZK : public PlanningServi {
 protected:
  ~CatalogueZK() override { SetPaysEdition(FPays); }
  const TypePaysDistribution FPays = GetPaysEdition();
};

TEST_F(CatalogueZK, TablesDesDeuxCataloguesSelonLeContexte) {
  struct Cas {
    const char* Nom;
    TContexteCatalogueZK Contexte;
    std::vector<std::string> Export;
    std::vector<std::string> Import;
  };
  TContexteCatalogueZK sansEleves = ToutActif();
  sansEleves.GestionParEleves = false;
  TContexteCatalogueZK italie = ToutActif();
  italie.Pays = TypePaysDistribution::ITALIE;
  TContexteCatalogueZK sansDroit = ToutActif();
  sansDroit.DroitAccesStages = false;
  TContexteCatalogueZK sansModules = ToutActif();
  sansModules.ModulesEtCursusActives = false;
  const std::vector<Cas> cas = {
      {"tout",
       ToutActif(),
       {"Matieres", "Cursus", "Enseignants", "Promotions", "Etudiants", "Parents", "Groupes", "Salles", "Cours",
        "Calendrier", "BaseStatutaire", "MatieresPerso.", "Familles", "Logisticiens", "Entreprises", "MaitresDeStage",
        "Stages"},
       {"Matieres", "Cursus", "Enseignants", "Promotions", "Etudiants", "Parents", "Groupes", "Salles", "Cours",
        "LiensTDOptions", "Calendrier", "BaseStatutaire", "MatieresPerso.", "Familles", "Logisticiens", "Entreprises",
        "MaitresDeStage", "Stages"}},
      {"sans eleves",
       sansEleves,
       {"Matieres", "Cursus", "Enseignants", "Promotions", "Groupes", "Salles", "Cours", "Calendrier", "BaseStatutaire",
        "MatieresPerso.", "Familles", "Logisticiens"},
       {"Matieres", "Cursus", "Enseignants", "Promotions", "Groupes", "Salles", "Cours", "LiensTDOptions", "Calendrier",
        "BaseStatutaire", "MatieresPerso.", "Familles", "Logisticiens"}},
      {"italie",
       italie,
       {"Matieres", "Cursus", "Enseignants", "Promotions", "Etudiants", "Parents", "Groupes", "Salles", "Cours",
        "Calendrier", "MatieresPerso.", "Familles", "Logisticiens", "Entreprises", "MaitresDeStage", "Stages"},
       {"Matieres", "Cursus", "Enseignants", "Promotions", "Etudiants", "Parents", "Groupes", "Salles", "Cours",
        "LiensTDOptions", "Calendrier", "MatieresPerso.", "Familles", "Logisticiens", "Entreprises", "MaitresDeStage",
        "Stages"}},
      {"stages sans le droit",
       sansDroit,
       {"Matieres", "Cursus", "Enseignants", "Promotions", "Etudiants", "Parents", "Groupes", "Salles", "Cours",
        "Calendrier", "BaseStatutaire", "MatieresPerso.", "Familles", "Logisticiens"},
       {"Matieres", "Cursus", "Enseignants", "Promotions", "Etudiants", "Parents", "Groupes", "Salles", "Cours",
        "LiensTDOptions", "Calendrier", "BaseStatutaire", "MatieresPerso.", "Familles", "Logisticiens"}},
      {"sans modules",
       sansModules,
       {"Matieres", "Enseignants", "Promotions", "Etudiants", "Parents", "Groupes", "Salles", "Cours", "Calendrier",
        "BaseStatutaire", "MatieresPerso.", "Familles", "Logisticiens", "Entreprises", "MaitresDeStage", "Stages"},
       {"Matieres", "Enseignants", "Promotions", "Etudiants", "Parents", "Groupes", "Salles", "Cours", "LiensTDOptions",
        "Calendrier", "BaseStatutaire", "MatieresPerso.", "Familles", "Logisticiens", "Entreprises", "MaitresDeStage",
        "Stages"}},
  };
  for (const Cas& c : cas) {
    TViewExportBaseZK exp(false, c.Contexte);
    TViewImportBaseZK imp(false, c.Contexte);
    EXPECT_EQ(Cles(exp), c.Export) << c.Nom;
    EXPECT_EQ(Cles(imp), c.Import) << c.Nom;
    // Options are kept for every key, also for the tables left out.
    EXPECT_EQ(exp.OptionsDeTable("Etudiants"), BitOption(TypeOptionsExport::toeAvecListe) |
                                                   BitOption(TypeOptionsExport::toeFamilles) |
                                                   BitOption(TypeOptionsExport::toeNomCompletTDOptions) |
                                                   BitOption(TypeOptionsExport::toeUniquementPromotion))
        << c.Nom;
    EXPECT_EQ(exp.OptionsDeTable("Entreprises"),
              BitOption(TypeOptionsExport::toeAvecListe) | BitOption(TypeOptionsExport::toeFamilles))
        << c.Nom;
  }
}

TEST_F(CatalogueZK, LibellesFichiersEtChampsDeLExport) {
  TViewExportBaseZK vue(false, ToutActif());
  const std::vector<std::pair<std::string, std::string>> attendus = {{"Matières", "EXP_MATIERE"},
                                                                     {"Cursus et Modules", "EXP_CURSUS"},
                                                                     {"Enseignants", "EXP_ENSEIGNANT"},
                                                                     {"Promotions", "EXP_PROMOTION"},
                                                                     {"Etudiants", "EXP_ETUDIANT"},
                                                                     {"Parents", "EXP_PARENT"},
                                                                     {"Regroupements", "EXP_GROUPE"},
                                                                     {"Salles", "EXP_SALLE"},
                                                                     {"Cours", "EXP_COURS"},
                                                                     {"Calendriers", "EXP_CALENDRIER"},
                                                                     {"Base statutaire", "EXP_BSTATUTAIRE"},
                                                                     {"Matières personnalisées", "EXP_MATIEREPERSO"},
                                                                     {"Définition des familles", "EXP_FAMILLE"},
                                                                     {"Appariteurs", "EXP_APPARITEUR"},
                                                                     {"Entreprises", "EXP_ENTREPRISE"},
                                                                     {"Maîtres de stage", "EXP_MAITREDESTAGE"},
                                                                     {"Stages", "EXP_STAGE"}};
  ASSERT_EQ(vue.GetNombreTables(), 17);
  for (int32_t i = 0; i < 17; ++i) {
    vue.SetTableActive(i);
    EXPECT_EQ(vue.GetLibelleTableParPosition(i), attendus[static_cast<size_t>(i)].first);
    EXPECT_EQ(vue.GetNomFichierTableCourante(), attendus[static_cast<size_t>(i)].second);
    ASSERT_NE(vue.Table(), nullptr) << i;
    EXPECT_GT(vue.ViewTable()->GetNombreChamps(), 0) << vue.GetNomRefTableCourante();
  }
  // The parents' constant list and its address category.
  vue.SetTableActive(vue.GetPositionParNomRefTable("Parents"));
  const TViewImportExportTable& parents = *vue.ViewTable();
  const std::string ville = vue.Table()->GetPathChampParNomRef("Ville");
  EXPECT_EQ(parents.GetLibelleChampParNom(ville, false), "Ville");
  EXPECT_EQ(parents.GetCategoriesChampParPosition(parents.GetPositionChampParNom(ville)),
            std::vector<std::string>{"Coordonnées"});
  EXPECT_EQ(ListeViewChampsParent().size(), 21u);
  EXPECT_EQ(ListeViewChampsCalendrier().size(), 4u);
  EXPECT_EQ(ListeViewChampsFamille().size(), 4u);
  EXPECT_EQ(ListeViewChampsLogisticien().size(), 12u);
  EXPECT_EQ(ListeViewChampsLiensTDOptions().size(), 11u);
  EXPECT_EQ(CategoriesEnseignant().size(), 19u);
  EXPECT_EQ(CategoriesCours().size(), 14u);
  EXPECT_EQ(CategoriesParent().size(), 13u);
  EXPECT_EQ(CategoriesEtudiant().size(), 86u);
  // A guardian's address field is in its guardian's category and in the address one.
  int32_t r2ad1 = 0;
  for (const auto& c : CategoriesEtudiant()) r2ad1 += c.NomRef == "R2_AD1";
  EXPECT_EQ(r2ad1, 2);
  // The students' view: a guardian's field under both categories.
  vue.SetTableActive(vue.GetPositionParNomRefTable("Etudiants"));
  const std::string r1ville = vue.Table()->GetPathChampParNomRef("R1_Ville");
  ASSERT_FALSE(r1ville.empty());
  EXPECT_EQ(vue.ViewTable()->GetCategoriesChampParPosition(vue.ViewTable()->GetPositionChampParNom(r1ville)),
            (std::vector<std::string>{"Responsable 1", "Coordonnées"}));
}

TEST_F(CatalogueZK, ConditionsLuesSurLaBaseLePaysEtLeDroitDeLUtilisateur) {
  Xi->ParametresConfiguration->SetGestionParEleves(false);
  TViewExportBaseZK sansEleves(true);
  EXPECT_EQ(sansEleves.GetPositionParNomRefTable("Etudiants"), -1);
  EXPECT_EQ(sansEleves.GetPositionParNomRefTable("Stages"), -1);
  EXPECT_FALSE(sansEleves.SetTableActivePourExportAutomatique(teaEtudiant));
  EXPECT_EQ(sansEleves.PositionCourante(), -1);

  SetPaysEdition(TypePaysDistribution::ITALIE);
  EXPECT_EQ(TViewImportBaseZK(false).GetPositionParNomRefTable("BaseStatutaire"), -1);
  EXPECT_EQ(TViewExportBaseZK(false).GetPositionParNomRefTable("BaseStatutaire"), -1);
  SetPaysEdition(TypePaysDistribution::FRANCE);

  Xi->ParametresConfiguration->SetGestionParEleves(true);
  Xi->ParametresConfiguration->SetGestionDesStages(true);
  EXPECT_GE(TViewExportBaseZK(false).GetPositionParNomRefTable("Stages"), 0);
  TypeEnsembleDroits droits = TousLesDroits();
  droits.Retirer(65);
  Connecter(Utilisateur(Groupe(GA_Modif, DroitsEnTableauOctets(droits))));
  TViewExportBaseZK exp(false);
  TViewImportBaseZK imp(false);
  for (const char* cle : {"Entreprises", "MaitresDeStage", "Stages"}) {
    EXPECT_EQ(exp.GetPositionParNomRefTable(cle), -1) << cle;
    EXPECT_EQ(imp.GetPositionParNomRefTable(cle), -1) << cle;
  }
  EXPECT_GE(exp.GetPositionParNomRefTable("Etudiants"), 0);
  Connecter(0);
}

TEST_F(CatalogueZK, GenresAutomatiquesEtTablesCourantes) {
  const std::vector<std::string> clesExport = {"Matieres",     "Enseignants",    "Groupes",        "Promotions",
                                               "Salles",       "Etudiants",      "Cursus",         "Cours",
                                               "Calendrier",   "BaseStatutaire", "MatieresPerso.", "Parents",
                                               "Logisticiens", "Entreprises",    "MaitresDeStage", "Stages"};
  std::vector<std::string> clesImport = clesExport;
  clesImport.insert(clesImport.begin() + 11, "LiensTDOptions");
  TViewExportBaseZK exp(true, ToutActif());
  for (size_t k = 0; k < NombreExportsAsciiAutomatiques; ++k) {
    const auto genre = static_cast<TypeExportAsciiAutomatique>(k);
    EXPECT_EQ(CleExportAsciiAutomatique(genre), clesExport[k]);
    exp.SetSurAffichageServices(true);
    ASSERT_TRUE(exp.SetTableActivePourExportAutomatique(genre)) << k;
    EXPECT_FALSE(exp.SurAffichageServices());
    EXPECT_EQ(exp.GetNomRefTableCourante(), clesExport[k]);
    EXPECT_EQ(exp.GetTypeExportAutoTableCourante(), genre);
    EXPECT_TRUE(dynamic_cast<TExportZK*>(exp.Table())->SurExportAutomatique());
    EXPECT_EQ(exp.ExportTableCourante()->NombreTuple(), -1);
  }
  TViewImportBaseZK imp(true, ToutActif());
  for (size_t k = 0; k < NombreImportsAsciiAutomatiques; ++k) {
    const auto genre = static_cast<TypeImportAsciiAutomatique>(k);
    EXPECT_EQ(CleImportAsciiAutomatique(genre), clesImport[k]);
    ASSERT_TRUE(imp.SetTableActivePourImportAutomatique(genre)) << k;
    EXPECT_EQ(imp.GetTypeImportAutoTableCourante(), genre);
    EXPECT_TRUE(dynamic_cast<TImportZK*>(imp.Table())->SurImportAutomatique());
  }

  // No current table: no option, the default kinds.
  TViewExportBaseZK exp2(false, ToutActif());
  TViewImportBaseZK imp2(false, ToutActif());
  EXPECT_EQ(exp2.GetOptionsActivesTableCourante(), 0u);
  EXPECT_EQ(imp2.GetOptionsActivesTableCourante(), 0u);
  EXPECT_EQ(exp2.GetTypeExportAutoTableCourante(), teaCours);
  EXPECT_EQ(imp2.GetTypeImportAutoTableCourante(), tiaEnseignant);
  EXPECT_EQ(exp2.CreerCorrespondanceExportDepuisEcran(), nullptr);
  exp2.SetTableActive(exp2.GetNombreTables());
  EXPECT_EQ(exp2.PositionCourante(), -1);
  // The families: no kind of their own.
  exp2.SetTableActive(exp2.GetPositionParNomRefTable("Familles"));
  imp2.SetTableActive(imp2.GetPositionParNomRefTable("Familles"));
  EXPECT_EQ(exp2.GetTypeExportAutoTableCourante(), teaCours);
  EXPECT_EQ(imp2.GetTypeImportAutoTableCourante(), tiaEnseignant);
  EXPECT_EQ(exp2.GetOptionsActivesTableCourante(), BitOption(TypeOptionsExport::toeAvecListe));
  EXPECT_EQ(imp2.GetOptionsActivesTableCourante(), BitOption(TypeOptionsImport::toiAvecListe));
  // The screens' default tables.
  EXPECT_EQ(exp2.ChoisirTableSelonContexte("x", "y", true), exp2.GetPositionParNomRefTable("Cours"));
  EXPECT_EQ(imp2.ChoisirTableSelonContexte("x", "y"), imp2.GetPositionParNomRefTable("Enseignants"));
  // The courses' options; the links' creation mode.
  exp2.SetTableActive(exp2.GetPositionParNomRefTable("Cours"));
  EXPECT_EQ(exp2.GetOptionsActivesTableCourante(),
            BitOption(TypeOptionsExport::toeAvecListe) | BitOption(TypeOptionsExport::toeFamilles) |
                BitOption(TypeOptionsExport::toeDureeEnDecimal) | BitOption(TypeOptionsExport::toeDeployerRessource) |
                BitOption(TypeOptionsExport::toeNomCompletTDOptions) |
                BitOption(TypeOptionsExport::toeDetailParSeance) | BitOption(TypeOptionsExport::toeChampsCapValey) |
                BitOption(TypeOptionsExport::toeDomaine) | BitOption(TypeOptionsExport::toeAvecNomGroupeSalle));
  exp2.ExportTableCourante()->SetNombreTuple(10);
  const auto corresp = exp2.CreerCorrespondanceExportDepuisEcran();
  ASSERT_NE(corresp, nullptr);
  EXPECT_EQ(exp2.ExportTableCourante()->NombreTuple(), -1);
  imp2.SetTableActive(imp2.GetPositionParNomRefTable("LiensTDOptions"));
  EXPECT_EQ(imp2.GetOptionsActivesTableCourante(), BitOption(TypeOptionsImport::toiModeCreation));
  imp2.SetTableActive(imp2.GetPositionParNomRefTable("Etudiants"));
  EXPECT_EQ(imp2.GetOptionsActivesTableCourante(),
            BitOption(TypeOptionsImport::toiAvecListe) | BitOption(TypeOptionsImport::toiAffectationEtudiant));
}

TEST_F(CatalogueZK, CiblesDExport) {
  TViewExportBaseZK vue(false, ToutActif());
  vue.SetTableActive(vue.GetPositionParNomRefTable("Cours"));
  TViewExportCibleZK cible;
  TMemoryStream flux;
  cible.SetSeparateur(u'\t');
  cible.SetFormatExport(TypeCibleExport::tceTexteAvecSeparateur);
  auto apercu = cible.InitCibleExport(flux, *vue.ViewTable(), true);
  ASSERT_NE(dynamic_cast<TCibleExportTxt*>(apercu.get()), nullptr);
  EXPECT_EQ(static_cast<TCibleExportTxt*>(apercu.get())->SeparateurChamps(), u'\u00BB');
  auto fichier = cible.InitCibleExport(flux, *vue.ViewTable(), false);
  EXPECT_EQ(static_cast<TCibleExportTxt*>(fichier.get())->SeparateurChamps(), u'\t');
  cible.SetSeparateur(u';');
  EXPECT_EQ(
      static_cast<TCibleExportTxt*>(cible.InitCibleExport(flux, *vue.ViewTable(), true).get())->SeparateurChamps(),
      u';');

  cible.OptionsFormatZK().OptionListe = TypeFormatExportListe::tfelUneParLigne;
  cible.SetFormatExport(TypeCibleExport::tceXML);
  EXPECT_NE(dynamic_cast<TCibleExportTxtXML*>(cible.InitCibleExport(flux, *vue.ViewTable(), false).get()), nullptr);
  EXPECT_EQ(cible.OptionsFormatZK().OptionListe, TypeFormatExportListe::tfelUneParColonne);

  struct Cas {
    TypeCibleExport Type;
    bool Apercu;
    bool ColonnesFixes;
    const char* Extension;
    const char* Filtre;
  };
  const std::vector<Cas> cas = {
      {TypeCibleExport::tceTexteLongueurFixe, false, true, "txt",
       "Fichier texte (*.txt) |*.txt|Autre format texte |*.*|"},
      {TypeCibleExport::tceDBASE, true, true, "dbf", "Fichier DBASE (*.dbf) |*.dbf|"},
      {TypeCibleExport::tceDBASE, false, false, "dbf", "Fichier DBASE (*.dbf) |*.dbf|"},
      {TypeCibleExport::tceXML, false, false, "xml", "Fichier XML (*.xml) |*.xml|"},
      {TypeCibleExport::tceSimulation, false, false, "", ""},
  };
  for (const Cas& c : cas) {
    cible.SetFormatExport(c.Type);
    TMemoryStream f;
    auto t = cible.InitCibleExport(f, *vue.ViewTable(), c.Apercu);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(dynamic_cast<TCibleExportTxtColonnesFixes*>(t.get()) != nullptr, c.ColonnesFixes) << int(c.Type);
    EXPECT_EQ(cible.GetExtensionCible(), c.Extension);
    EXPECT_EQ(cible.GetFiltreCible(), c.Filtre);
    EXPECT_EQ(&t->GetOptionsFormat(), cible.OptionsFormat());
  }
  cible.SetFormatExport(TypeCibleExport::tceSimulation);
  EXPECT_NE(dynamic_cast<TCibleExportSimul*>(cible.InitCibleExport(flux, *vue.ViewTable(), false).get()), nullptr);

  // The settings: the engine's keys and the product's options.
  cible.SetFormatExport(TypeCibleExport::tceDBASE);
  cible.OptionsFormatZK().DeployerLesRessources = true;
  TProprietes props;
  cible.EcrireOptions(props);
  TViewExportCibleZK relue;
  relue.LireOptions(props);
  EXPECT_EQ(relue.FormatExport(), TypeCibleExport::tceDBASE);
  EXPECT_TRUE(relue.OptionsFormatZK().DeployerLesRessources);
}

TEST_F(CatalogueZK, CapValley) {
  TViewExportBaseZK vue(false, ToutActif());
  vue.SetTableActive(vue.GetPositionParNomRefTable("Cours"));
  TViewExportCibleZK cible;
  cible.InitialiserCapValley(true);
  const TOptionsFormatExportZK& o = cible.OptionsFormatZK();
  EXPECT_EQ(cible.FormatExport(), TypeCibleExport::tceTexteAvecSeparateur);
  EXPECT_EQ(cible.Separateur(), u'\t');
  EXPECT_FALSE(cible.AvecEntete());
  EXPECT_TRUE(o.ExportCapValley);
  EXPECT_FALSE(o.DureeEnDecimal);
  EXPECT_TRUE(o.DeployerLesRessources);
  EXPECT_TRUE(o.DetailParSeance);
  EXPECT_FALSE(o.NomCompletTDOptions);
  EXPECT_FALSE(o.UniquementPromotion);
  EXPECT_FALSE(o.ProfPersoAvecCivilite);
  EXPECT_TRUE(o.ProfPersoAvecNom);
  EXPECT_TRUE(o.ProfPersoAvecPrenom);
  EXPECT_FALSE(o.AvecNomGroupeSalle);

  TViewImportExportTable& t = *vue.ViewTable();
  TImportExport& table = *vue.Table();
  const int32_t avant = t.GetNombreChamps();
  vue.InitialiserCapValley(true);
  std::vector<std::string> choisis;
  for (int32_t i = 0; i < t.GetNombreChampsAExporter(); ++i) choisis.push_back(t.GetNomChampParPositionExport(i));
  std::vector<std::string> attendus;
  for (const char* nom :
       {"DTDEBUT", "HRDEBUT", "HRFIN", "Code_MAT", "NomPerso_ENS", "NOMO_SAL", "CV_DIP_CODE", "CV_TDOPT_CODE"})
    attendus.push_back(table.GetPathChampParNomRef(nom));
  EXPECT_EQ(choisis, attendus);
  EXPECT_EQ(t.GetNombreChamps(), avant + 2);
  EXPECT_EQ(t.GetLibelleChampParNom(attendus[6], false), "Code promotion (Cap Valley)");
  auto* profs = dynamic_cast<TChampExportRessources*>(table.ChercherChampParNomRef("Profs"));
  ASSERT_NE(profs, nullptr);
  EXPECT_TRUE(profs->FormatPerso().Contient(PAI_Nom));
  EXPECT_TRUE(profs->FormatPerso().Contient(PAI_Prenom));
  // Done again: the two fields are not added twice.
  vue.InitialiserCapValley(true);
  EXPECT_EQ(t.GetNombreChamps(), avant + 2);

  // A saved format reloaded with the option off after it was on.
  vue.RelireCapValley(false);
  EXPECT_EQ(t.GetPositionExportParNom(attendus[6]), -1);
  EXPECT_EQ(t.GetPositionExportParNom(attendus[7]), -1);
  EXPECT_EQ(t.GetNombreChamps(), avant);
  vue.RelireCapValley(true);
  EXPECT_GE(t.GetPositionExportParNom(attendus[6]), 0);
  EXPECT_GE(t.GetPositionExportParNom(attendus[7]), 0);
  vue.InitialiserCapValley(false);
  EXPECT_EQ(profs->FormatPerso().Bits(), 0u);
  EXPECT_EQ(t.GetPositionExportParNom(attendus[6]), -1);
  EXPECT_EQ(t.GetPositionExportParNom(attendus[7]), -1);

  // Not the courses: nothing.
  vue.SetTableActive(vue.GetPositionParNomRefTable("Salles"));
  vue.InitialiserCapValley(true);
  EXPECT_EQ(vue.ViewTable()->GetNombreChampsAExporter(), 0);
}

class JournalImportZK : public CatalogueZK {
 protected:
  JournalImportZK() {
    Fichier = (std::filesystem::path(Dossier.Chemin()) / "x.txt").string();
    Vue.SetTableActive(Vue.GetPositionParNomRefTable("BaseStatutaire"));
  }

  // Imports the text through a simulation view of that source kind; answers the lines accepted.
  int32_t Importer(const std::string& ATexte, bool ASimulation,
                   TypeSourceImport ASource = TypeSourceImport::tsiTexteAvecSeparateur) {
    {
      std::ofstream f(Fichier, std::ios::binary);
      f << ATexte;
    }
    TFileStream flux(Fichier, TModeFichier::Lecture);
    TViewImportSimulationZK simulation(ASource);
    simulation.SetFichier(&flux, Fichier);
    simulation.ViewSourceTxt()->SetSeparateur(u'\t');
    simulation.SetImport(Vue.ImportTableCourante(), Vue.ViewTable());
    auto source = simulation.InitSourceImport(ASimulation);
    if (!source) return -1;
    TImport& import = *Vue.ImportTableCourante();
    import.SetEnSimulation(ASimulation);
    TCorrespondanceImport corresp(false);
    corresp.Associer("1", import.ChercherChampParNomRef("NOM"));
    corresp.Associer("2", import.ChercherChampParNomRef("NBMOIS"));
    const int32_t n = import.LancerImport(*source, corresp, simulation.HandlerLog());
    simulation.CloreFichiersLog();
    return n;
  }

  DossierTemporaire Dossier;
  std::string Fichier;
  TViewImportBaseZK Vue{false, ToutActif()};
};

TEST_F(JournalImportZK, ImportReelEcritLesDeuxFichiersAcoteDuFichier) {
  const std::string texte = "NOM\tNBMOIS\r\nInconnu\t3\r\n\t4\r\nDurand\tabc\r\n";
  Importer(texte, false);
  const std::string log = (std::filesystem::path(Dossier.Chemin()) / "x.log").string();
  const std::string err = (std::filesystem::path(Dossier.Chemin()) / "x.err").string();
  ASSERT_TRUE(std::filesystem::exists(log));
  ASSERT_TRUE(std::filesystem::exists(err));
  for (const std::string& f : {log, err}) {
    struct stat s {};
    ASSERT_EQ(::stat(f.c_str(), &s), 0);
    EXPECT_EQ(s.st_mode & 0777, 0600u) << f;
  }
  EXPECT_EQ(Lire(err), "NOM\tNBMOIS\r\n\t4\r\nDurand\tabc\r\n");
  const std::string journal = Lire(log);
  EXPECT_EQ(journal.rfind("Le champ obligatoire \"Nom\" est vide\r\n2 : \t4\r\n", 0), 0u) << journal;
  EXPECT_NE(journal.find("\r\n3 : Durand\tabc\r\n"), std::string::npos) << journal;
  EXPECT_NE(journal.find("abc"), std::string::npos);
  EXPECT_EQ(journal.find("Inconnu"), std::string::npos);
  EXPECT_NE(static_cast<uint8_t>(journal[0]), 0xEFu);
  TImportAvecRapport& import = *static_cast<TImportAvecRapport*>(Vue.ImportTableCourante());
  EXPECT_EQ(import.NbLigneIgnoree(), 2);
  // The unknown teacher's line refused: counted, not written.
  EXPECT_EQ(import.NbLignesErreurs(), 1);

  // A file of the same name is overwritten, keeping the private mode.
  ::chmod(log.c_str(), 0644);
  Importer("NOM\tNBMOIS\r\nInconnu\t3\r\n", false);
  EXPECT_EQ(Lire(log), "");
  EXPECT_EQ(Lire(err), "NOM\tNBMOIS\r\n");
  struct stat s {};
  ASSERT_EQ(::stat(log.c_str(), &s), 0);
  EXPECT_EQ(s.st_mode & 0777, 0600u);
}

TEST_F(JournalImportZK, NiSimulationNiSansOptionNEcrivent) {
  Importer("NOM\tNBMOIS\r\n\t4\r\n", true);
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(Dossier.Chemin()) / "x.log"));
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(Dossier.Chemin()) / "x.err"));

  TViewImportSimulationZK sansOption(TypeSourceImport::tsiTexteAvecSeparateur);
  TProprietes props;
  sansOption.EcrireOptions(props);
  EXPECT_TRUE(props.Get("FICHIERLOG", false));
  TViewImportSimulationZK relue(TypeSourceImport::tsiTexteAvecSeparateur);
  relue.LireOptions(TProprietes());
  EXPECT_FALSE(relue.AvecFichierDeLog());
  EXPECT_NE(relue.GetOptionsFormatZK(), nullptr);
}

TEST_F(JournalImportZK, FichierImpossibleACreerArreteSansJournalOuvert) {
  // A directory of the log's name.
  std::filesystem::create_directory(std::filesystem::path(Dossier.Chemin()) / "x.err");
  {
    std::ofstream f(Fichier, std::ios::binary);
    f << "NOM\tNBMOIS\r\n";
  }
  TFileStream flux(Fichier, TModeFichier::Lecture);
  TViewImportSimulationZK simulation(TypeSourceImport::tsiTexteAvecSeparateur);
  simulation.SetFichier(&flux, Fichier);
  EXPECT_THROW(simulation.InitSourceImport(false), EFCreateError);
  EXPECT_FALSE(simulation.FichiersLogOuverts());
}

TEST_F(JournalImportZK, ErreurDUneAutreClasseArreteLImport) {
  TViewImportSimulationZK simulation(TypeSourceImport::tsiTexteAvecSeparateur);
  EExceptionImportExport autre("autre");
  EXPECT_THROW(simulation.HandlerErreurImportPourLog(CVIE_ErreurLectureTuple, Vue.ImportTableCourante(), {}, 1, &autre),
               EExceptionImportExport);
  // Codes 31 and 32 only count.
  TImportAvecRapport& import = *static_cast<TImportAvecRapport*>(Vue.ImportTableCourante());
  simulation.SetImport(&import, Vue.ViewTable());
  const int32_t ignorees = import.NbLigneIgnoree(), erreurs = import.NbLignesErreurs();
  simulation.HandlerErreurImportPourLog(CVIE_ValeursObligatoiresTuple, nullptr, {}, 1, nullptr);
  simulation.HandlerErreurImportPourLog(CVIE_TupleRefuse, nullptr, {}, 1, nullptr);
  simulation.HandlerErreurImportPourLog(CVIE_TupleRefuse, nullptr, {}, 2, nullptr);
  EXPECT_EQ(import.NbLigneIgnoree(), ignorees + 1);
  EXPECT_EQ(import.NbLignesErreurs(), erreurs + 2);
}

TEST_F(CatalogueZK, CatalogueEnregistrePourLesExecutionsAutomatiques) {
  ASSERT_NE(GetFabriqueViewExportAutomatique(), nullptr);
  ASSERT_NE(GetFabriqueViewImportAutomatique(), nullptr);
  auto exp = GetFabriqueViewExportAutomatique()->CreerViewExportAutomatique();
  EXPECT_NE(dynamic_cast<TViewExportBaseZK*>(exp.get()), nullptr);
  EXPECT_TRUE(dynamic_cast<TViewExportBaseZK*>(exp.get())->SurModeAutomatique());
  EXPECT_TRUE(exp->SetTableActivePourExportAutomatique(teaCours));
  EXPECT_NE(dynamic_cast<TViewExportCibleZK*>(GetFabriqueViewExportAutomatique()->CreerViewExportCible().get()),
            nullptr);
  auto imp = GetFabriqueViewImportAutomatique()->CreerViewImportAutomatique();
  EXPECT_TRUE(imp->SetTableActivePourImportAutomatique(tiaSalle));
}

class ExportAutoZK : public PlanningServi {
 protected:
  ExportAutoZK() : PlanningServi(TProfilPlanning::Echelle(30)) {}

  // The rooms' import format beside the file: separator ';', columns 1 and 2 to CODE and NOM, the log as asked.
  static void EcrireFormatSalles(const std::filesystem::path& ADossier, bool AAvecLog) {
    TViewImportBaseZK vue(true);
    ASSERT_TRUE(vue.SetTableActivePourImportAutomatique(tiaSalle));
    TViewImportSimulationZK simulation(TypeSourceImport::tsiTexteAvecSeparateur);
    simulation.ViewSourceTxt()->SetSeparateur(u';');
    simulation.SetAvecFichierDeLog(AAvecLog);
    TCorrespondanceImport correspondance;
    correspondance.Associer("1", vue.Table()->ChercherChampParNomRef("CODE"));
    correspondance.Associer("2", vue.Table()->ChercherChampParNomRef("NOM"));
    TImportExportSauvegardeFormat format;
    format.EcrireLesParametresDImport((ADossier / "DefautImportAuto.xml").string(), &vue, &simulation, &correspondance);
  }
  int32_t SallesDeCode(const std::string& ACode) const {
    int32_t n = 0;
    for (uint32_t s : Xi->XiRessource->ChercherParGenre(Salle)) n += Xi->XiRessource->Contenu(s)->Code == ACode;
    return n;
  }
};

// The engine's automatic export of the courses through the registered catalogue, journalled.
TEST_F(ExportAutoZK, ExportAutomatiqueDesCoursSurLeCatalogueReel) {
  TJournalCapture journal;
  DossierTemporaire dossier;
  TParametresExportTexte p;
  p.SetRepertoire(teaCours, dossier.Chemin().string());
  p.SetNomFormat(teaCours, "");
  p.SetNomFichier(teaCours, "EXP_COURS");
  p.SetExtension(teaCours, ".txt");
  ASSERT_TRUE(ExecuterExportAutomatique(teaCours, p));
  const std::string texte = Lire((dossier.Chemin() / "EXP_COURS.txt").string());
  size_t lignes = 0;
  for (size_t i = texte.find('\n'); i != std::string::npos; i = texte.find('\n', i + 1)) ++lignes;
  std::string ascii;
  for (char c : texte)
    if (c) ascii += c;
  ASSERT_GT(Xi->XiCours->Numeros().Items().size(), 0u);
  EXPECT_GT(lignes, 1u) << ascii.substr(0, 600);
  ASSERT_FALSE(journal.journaux->Evenements.empty());
  EXPECT_EQ(journal.journaux->Evenements.back().Information, "Export automatique : Cours");
}

// A saved format asking for the fixed column set: the automatic export of the courses writes the eight fields, tab
// separated, without header; the same format without it keeps its own separator and header.
TEST_F(ExportAutoZK, ExportAutomatiqueDesCoursEnVarianteCapValley) {
  for (const bool capValley : {true, false}) {
    DossierTemporaire dossier;
    {
      TViewExportBaseZK vue(true);
      ASSERT_TRUE(vue.SetTableActivePourExportAutomatique(teaCours));
      TViewExportCibleZK cible;
      cible.SetFormatExport(TypeCibleExport::tceTexteAvecSeparateur);
      cible.SetSeparateur(u';');
      cible.SetAvecEntete(true);
      cible.SetEncodage(TypeEncodageFichier::TEF_Utf8);
      cible.OptionsFormatZK().ExportCapValley = capValley;
      TImportExportSauvegardeFormat format;
      format.EcrireLesParametresDExport((dossier.Chemin() / "DefautExportAuto.xml").string(), &vue, &cible);
    }
    TParametresExportTexte p;
    p.SetRepertoire(teaCours, dossier.Chemin().string());
    p.SetNomFormat(teaCours, "");
    p.SetNomFichier(teaCours, "EXP_COURS");
    p.SetExtension(teaCours, ".txt");
    ASSERT_TRUE(ExecuterExportAutomatique(teaCours, p));
    std::istringstream texte(Lire((dossier.Chemin() / "EXP_COURS.txt").string()));
    std::vector<std::string> lignes;
    for (std::string l; std::getline(texte, l);)
      if (!l.empty() && l != "\r") lignes.push_back(l);
    ASSERT_GT(lignes.size(), 1u) << capValley;
    if (capValley) {
      for (const std::string& l : lignes) EXPECT_EQ(std::count(l.begin(), l.end(), '\t'), 7) << l;
      EXPECT_EQ(lignes[0].find("DTDEBUT"), std::string::npos) << lignes[0];
    } else {
      EXPECT_EQ(lignes[0].find('\t'), std::string::npos) << lignes[0];
      EXPECT_NE(lignes[0].find(';'), std::string::npos) << lignes[0];
    }
  }
}

// The engine's automatic import of the rooms through the registered catalogue, with a saved format beside the file.
TEST_F(ExportAutoZK, ImportAutomatiqueDesSallesSurLeCatalogueReel) {
  TJournalCapture journal;
  DossierTemporaire dossier;
  const std::filesystem::path fichier = dossier.Chemin() / "salles.txt";
  std::ofstream(fichier, std::ios::binary) << "code;nom\r\nS99;Salle importée\r\n";
  EcrireFormatSalles(dossier.Chemin(), true);
  TParametresImportTexte p;
  p.SetRepertoire(tiaSalle, fichier.string());
  p.SetNomFormat(tiaSalle, "");
  int32_t lignes = 0;
  ASSERT_TRUE(ExecuterImportAutomatique(tiaSalle, p, lignes));
  EXPECT_EQ(lignes, 1);
  EXPECT_EQ(SallesDeCode("S99"), 1);
  ASSERT_FALSE(journal.journaux->Evenements.empty());
}

// On schedule through the base's automatic-import sources and their service: a file is imported once; the same
// file unchanged is refused and recorded nowhere; a new modification time imports it again.
TEST_F(ExportAutoZK, ImportAutomatiqueDesSallesUneSeuleFoisParFichier) {
  TJournalCapture journal;
  DossierTemporaire dossier;
  const std::filesystem::path fichier = dossier.Chemin() / "salles.txt";
  std::ofstream(fichier, std::ios::binary) << "code;nom\r\nS97;Salle planifiée\r\n";
  EcrireFormatSalles(dossier.Chemin(), false);
  TParametresImportTexte p;
  p.SetRepertoire(tiaSalle, fichier.string());
  p.SetNomFormat(tiaSalle, "");
  p.SetActif(tiaSalle, true);
  p.SetFrequence(tiaSalle, FE_HeureFixe);
  ASSERT_TRUE(Liste->ProxyRecense(IServiceSourceImportAuto::IID));
  TRef<IServiceSourceImportAuto> service = Liste->GetService<IServiceSourceImportAuto>();
  const TSourcesImportAuto sources{Xi->XiSourceImportAuto, service.get()};
  auto enregistrements = [&] {
    std::vector<TypeSourceImportAuto> v;
    for (TypeParcoursXi<TypeSourceImportAuto> s = Xi->XiSourceImportAuto->ParcourirTout(); s.ParcoursSuivant();)
      v.push_back(s.Article->Contenu);
    return v;
  };

  LancerImportAutomatique(p, sources, tiaSalle, FE_HeureFixe, false);
  EXPECT_EQ(SallesDeCode("S97"), 1);
  ASSERT_EQ(enregistrements().size(), 1u);
  EXPECT_EQ(enregistrements()[0].TypeDonnees, "Salles");
  EXPECT_TRUE(enregistrements()[0].SansErreur);
  EXPECT_EQ(enregistrements()[0].LignesOK, 1);
  EXPECT_EQ(enregistrements()[0].NomFichier, "salles.txt");
  EXPECT_TRUE(FichierDejaImporte(sources, tiaSalle, fichier.string()));

  journal.journaux->Evenements.clear();
  LancerImportAutomatique(p, sources, tiaSalle, FE_HeureFixe, false);
  EXPECT_EQ(SallesDeCode("S97"), 1);
  EXPECT_EQ(enregistrements().size(), 1u);
  ASSERT_EQ(journal.journaux->Evenements.size(), 1u);
  EXPECT_EQ(journal.journaux->Evenements[0].Information, "Import automatique");
  EXPECT_EQ(journal.journaux->Evenements[0].Detail, "Echec de l'opération:Fichier déjà traité");

  // Changed: imported again (the room is found by its code, not duplicated), a second record.
  std::filesystem::last_write_time(fichier, std::filesystem::last_write_time(fichier) + std::chrono::seconds(10));
  LancerImportAutomatique(p, sources, tiaSalle, FE_HeureFixe, false);
  EXPECT_EQ(SallesDeCode("S97"), 1);
  EXPECT_EQ(enregistrements().size(), 2u);
}

// The automatic import writes "x.log" and "x.err" (0600) beside "x.txt" only when its saved options ask for them.
TEST_F(ExportAutoZK, ImportAutomatiqueEcritSesFichiersLogSelonLesOptions) {
  for (const bool avecLog : {true, false}) {
    DossierTemporaire dossier;
    const std::filesystem::path fichier = dossier.Chemin() / "x.txt";
    std::ofstream(fichier, std::ios::binary) << "code;nom\r\nS98;Salle du journal\r\n";
    EcrireFormatSalles(dossier.Chemin(), avecLog);
    TParametresImportTexte p;
    p.SetRepertoire(tiaSalle, fichier.string());
    p.SetNomFormat(tiaSalle, "");
    int32_t lignes = 0;
    EXPECT_TRUE(ExecuterImportAutomatique(tiaSalle, p, lignes)) << avecLog;
    for (const char* extension : {".log", ".err"}) {
      const std::filesystem::path log = dossier.Chemin() / (std::string("x") + extension);
      ASSERT_EQ(std::filesystem::exists(log), avecLog) << extension;
      if (!avecLog) continue;
      struct stat etat {};
      ASSERT_EQ(::stat(log.c_str(), &etat), 0);
      EXPECT_EQ(etat.st_mode & 0777, 0600u) << extension;
    }
  }
}

}  // namespace
}  // namespace korvo::tests
