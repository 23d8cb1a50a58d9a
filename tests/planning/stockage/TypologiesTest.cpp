// Teacher statuses (the built-in ones), sub-families (those of the apprenticeship-centre family), internships (two
// layouts) and course typologies (the built-in ones): default rows, older layout, SQL descriptions and rows, and a
// round trip.
#include <gtest/gtest.h>

#include "DossierTemporaire.h"
#include "PlanningEssai.h"
#include "ResultatsEssai.h"
#include "StockageEssai.h"
#include "planning/schema/ParametresZK_Configuration.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_RelationFamille.h"
#include "planning/schema/TableZK_SousFamille.h"
#include "planning/stockage/NetTableZK_Famille.h"
#include "planning/stockage/NetTableZK_Ressource.h"
#include "planning/stockage/NetTableZK_Sites.h"
#include "planning/stockage/NetTableZK_Typologies.h"
#include "planning/stockage/ServicesStockageZK.h"

namespace korvo::tests {
namespace {

std::vector<std::string> NomsTypologies(auto* table) {
  std::vector<std::string> noms;
  for (uint32_t n : *table) noms.push_back(table->Contenu(n)->Nom);
  std::sort(noms.begin(), noms.end());
  return noms;
}

// The six built-in statuses, protected; "PEG" the default one unless another is; a second pass adds nothing; none
// created when creation is forbidden.
TEST(Typologies, StatutsIntegres) {
  TPlanningEssai p;
  TXiStatutProfesseur* statuts = p.Xi->XiStatutProfesseur;
  for (int passe = 0; passe < 2; ++passe) p.Xi->CreerArticlesInitiaux(TXiStatutProfesseur::ClasseStatique(), false);
  EXPECT_EQ(NomsTypologies(statuts), (std::vector<std::string>{"Educateur sportif", "Formateur EPS", "PEG",
                                                               "PEPTP autre", "PEPTP électricité", "PETT"}));
  const uint32_t peg = statuts->ChercherParNom("PEG");
  EXPECT_EQ(statuts->NumeroParDefaut(), peg);
  const TypeStatutProfesseur& s = *statuts->Contenu(statuts->ChercherParNom("PEPTP électricité"));
  EXPECT_EQ(std::tuple(s.Quotite, s.T1, s.T3), std::tuple(86100, 52920, 11070));
  EXPECT_FALSE(statuts->EstModifiable(peg));
  EXPECT_FALSE(statuts->EstSupprimable(statuts->ChercherParNom("PETT")));

  // Another default status stays the default one; creation forbidden: the existing ones protected, none created.
  TPlanningEssai autre;
  TypeStatutProfesseur certifie;
  autre.Xi->XiStatutProfesseur->InitialiserArticle(certifie);
  certifie.Nom = "Certifié";
  certifie.Defaut = true;
  const uint32_t c = autre.Xi->XiStatutProfesseur->CreerArticle(certifie);
  TypeStatutProfesseur pett = certifie;
  pett.Nom = "PETT";
  pett.Defaut = false;
  const uint32_t n = autre.Xi->XiStatutProfesseur->CreerArticle(pett);
  autre.Xi->CreerArticlesInitiaux(TXiStatutProfesseur::ClasseStatique(), true);
  EXPECT_EQ(autre.Xi->XiStatutProfesseur->Nombre(), 2u);
  EXPECT_EQ(autre.Xi->XiStatutProfesseur->NumeroParDefaut(), c);
  EXPECT_FALSE(autre.Xi->XiStatutProfesseur->EstModifiable(n));
  EXPECT_TRUE(autre.Xi->XiStatutProfesseur->EstModifiable(c));
}

// The sub-families of the family "CFA" in the apprenticeship-centre mode only; the family comes first in the
// same pass.
TEST(Typologies, SousFamillesDuCFA) {
  for (const bool actif : {false, true}) {
    TPlanningEssai p;
    p.Xi->ParametresConfiguration->SetCFAActive(actif);
    for (int passe = 0; passe < 2; ++passe) p.Xi->CreerArticlesInitiaux(nullptr, false);
    const uint32_t cfa = p.Xi->XiFamille->NumeroFamilleCFA();
    EXPECT_EQ(cfa != 0, actif);
    if (!actif) {
      EXPECT_EQ(p.Xi->XiSousFamille->Nombre(), 0u);
      continue;
    }
    EXPECT_EQ(NomsTypologies(p.Xi->XiSousFamille), (std::vector<std::string>{"A1", "A2", "T1", "T2", "T3"}));
    for (uint32_t n : *p.Xi->XiSousFamille) EXPECT_EQ(p.Xi->XiSousFamille->Contenu(n)->NumeroFamille, cfa);
  }
}

// An internship of 11.0.1: no tutor, no responsible teacher, no pay and the configuration's currency; from 11.0.2
// every field; an unknown student reported and read as none.
TEST(Typologies, StagesSelonLaVersion) {
  {
    TBaseTablesEssai b(VersionZK({11, 0, 1, 0}), {&TInstanciateurStage::Instancier});
    ASSERT_NE(b.tables[0], nullptr);
    EXPECT_EQ(std::string(b.tables[0]->NomClasse()), "TNetStageAvant11_0_2");
    b.xi->ParametresConfiguration->SetDeviseCoutHoraire(DCH_FrancSuisse);
    const TRef<IResultat> erreurs =
        b.Lire(VersionZK({11, 0, 1, 0}),
               {{"STAGE",
                 true,
                 {EnregistrementFixture(StructureStageAvant11_0_2(),
                                        {{"Ident", int64_t{3}}, {"Sujet", std::string("Réseaux")}})}}});
    ASSERT_TRUE(SansErreur(erreurs)) << TexteResultat(erreurs);
    const TypeStage& s = *b.xi->XiStage->Contenu(b.xi->XiStage->NumeroDIdent(3));
    EXPECT_EQ(s.Sujet, "Réseaux");
    EXPECT_EQ(std::tuple(s.NumeroEnseignantTuteur, s.NumeroEnseignantResponsable, s.RemunerationMensuelle, s.Devise),
              std::tuple(0u, 0u, 0.0, DCH_FrancSuisse));
  }
  TBaseTablesEssai b(VersionZK({11, 0, 2, 0}), {&TInstanciateurStage::Instancier});
  EXPECT_EQ(std::string(b.tables[0]->NomClasse()), "TNetStage");
  const TRef<IResultat> erreurs = b.Lire(
      VersionZK({11, 0, 2, 0}), {{"STAGE",
                                  true,
                                  {EnregistrementFixture(StructureStage(), {{"Ident", int64_t{4}},
                                                                            {"NumeroEtudiant", int64_t{77}},
                                                                            {"RemunerationMensuelle", 600.5},
                                                                            {"Devise", int64_t{DCH_Dollar}}})}}});
  EXPECT_FALSE(SansErreur(erreurs));
  EXPECT_NE(TexteResultat(erreurs).find("77"), std::string::npos) << TexteResultat(erreurs);
  const TypeStage& s = *b.xi->XiStage->Contenu(b.xi->XiStage->NumeroDIdent(4));
  EXPECT_EQ(std::tuple(s.NumeroEtudiant, s.RemunerationMensuelle, s.Devise), std::tuple(0u, 600.5, DCH_Dollar));
}

// "Aucun" in every base, the typology of courses without one and protected; "Cours", "TD", "TP" and "Option" only
// in an empty table; creation forbidden: an existing "Aucun" is still taken.
TEST(Typologies, TypologiesIntegrees) {
  struct Cas {
    std::vector<std::string> avant;
    bool creationInterdite;
    std::vector<std::string> apres;
  };
  for (const Cas& c : std::vector<Cas>{{{}, false, {"Aucun", "Cours", "Option", "TD", "TP"}},
                                       {{"Atelier"}, false, {"Atelier", "Aucun"}},
                                       {{"Aucun"}, false, {"Aucun"}},
                                       {{}, true, {}},
                                       {{"Aucun"}, true, {"Aucun"}}}) {
    TPlanningEssai p;
    TXiTypologieCours* typologies = p.Xi->XiTypologieCours;
    for (const std::string& nom : c.avant) {
      TypeTypologieCours t;
      typologies->InitialiserArticle(t);
      t.Nom = nom;
      typologies->CreerArticle(t);
    }
    p.Xi->CreerArticlesInitiaux(TXiTypologieCours::ClasseStatique(), c.creationInterdite);
    EXPECT_EQ(NomsTypologies(typologies), c.apres);
    const uint32_t aucun = typologies->ChercherParNom("Aucun");
    EXPECT_EQ(typologies->NumeroTypologieParDefaut, aucun);
    EXPECT_EQ(typologies->EstProtege(aucun), aucun != 0);
  }
}

// A service that refuses every creation: the failures are ignored, the step goes on.
class TServicesRefus : public TObjetInterfacable,
                       public virtual IStockageStatutProfesseur,
                       public virtual IStockageTypologieCours {
  KORVO_CLASSE(TServicesRefus, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IStockageStatutProfesseur, IStockageTypologieCours)
 public:
  TServicesRefus() : TObjetInterfacable(true) {}
  uint32_t Creer(const std::string& nom, int32_t, int32_t, int32_t) override {
    Appels.push_back(nom);
    throw std::runtime_error("refus");
  }
  void ModifierDefaut(uint32_t, bool) override {
    Appels.push_back("defaut");
    throw std::runtime_error("refus");
  }
  uint32_t Creer(const std::string& nom) override {
    Appels.push_back(nom);
    throw std::runtime_error("refus");
  }
  std::vector<std::string> Appels;
};

TEST(Typologies, ServicesEnEchec) {
  TPlanningEssai p;
  TRef<TServicesRefus> service(korvo::CreerRef<TServicesRefus>());
  TServicesStockageZK::DeLaBase(p.Xi.get()).SetServiceStatutProfesseur(service);
  TServicesStockageZK::DeLaBase(p.Xi.get()).SetServiceTypologieCours(service);
  p.Xi->CreerArticlesInitiaux(TXiStatutProfesseur::ClasseStatique(), false);
  p.Xi->CreerArticlesInitiaux(TXiTypologieCours::ClasseStatique(), false);
  EXPECT_EQ(service->Appels,
            (std::vector<std::string>{"PEG", "PETT", "PEPTP électricité", "PEPTP autre", "Formateur EPS",
                                      "Educateur sportif", "defaut", "Aucun", "Cours", "TD", "TP", "Option"}));
  EXPECT_EQ(p.Xi->XiStatutProfesseur->Nombre() + p.Xi->XiTypologieCours->Nombre(), 0u);
  TServicesStockageZK::DeLaBase(p.Xi.get()).SetServiceStatutProfesseur(nullptr);
  TServicesStockageZK::DeLaBase(p.Xi.get()).SetServiceTypologieCours(nullptr);
}

// A sub-family given to a subject through the base's family service, then relations deleted as a batch: a missing
// one fails the batch (the others are deleted) or, under OOT_AnnulerSiErreur, raises.
TEST(Typologies, RelationsDeSousFamilles) {
  TPlanningEssai p;
  IStockageFamille& familles = TServicesStockageZK::DeLaBase(p.Xi.get()).ServiceFamille();
  const uint32_t famille = familles.Creer(GenresFamilles({GF_Matieres}), "Pôles");
  const uint32_t sousFamille = p.Xi->XiSousFamille->CreerArticle(TypeSousFamille{0, famille, "Sciences"});
  TypeMatiere m;
  m.Libelle = "Maths";
  const uint32_t matiere = p.Xi->XiMatiere->CreerArticle(m);
  uint32_t relation = 0;
  familles.AjouterSousFamilleAElement(sousFamille, GF_Matieres, matiere, relation);
  ASSERT_NE(relation, 0u);
  EXPECT_EQ(*p.Xi->XiRelationFamille->Contenu(relation),
            (TypeRelationFamille{p.Xi->XiRelationFamille->Contenu(relation)->Ident, matiere, GF_Matieres, famille,
                                 sousFamille}));
  uint32_t aucune = 5;
  EXPECT_ANY_THROW(familles.AjouterSousFamilleAElement(9999, GF_Matieres, matiere, aucune));
  EXPECT_EQ(aucune, 0u);
  EXPECT_ANY_THROW(std::ignore = familles.SupprimerTableauRelationsFamille({9999}, OOT_AnnulerSiErreur));
  const TRef<IResultat> resultat = familles.SupprimerTableauRelationsFamille({relation, 9999}, OOT_ContinuerSiErreur);
  ASSERT_TRUE(resultat);
  EXPECT_TRUE(resultat->EstErreur());
  EXPECT_FALSE(p.Xi->XiRelationFamille->ArticleExiste(relation));
  EXPECT_FALSE(familles.SupprimerTableauRelationsFamille({}, OOT_ContinuerSiErreur));
}

TEST(Typologies, DescriptionsEtLignesSQL) {
  TPlanningEssai p;
  TStructureTable cible;
  Colonne<TStructureChampCardinal>(cible, "IDENT", true);
  const TDictionnaireStructures tables = {{"TXiFamille", &cible},
                                          {"TXiEleve", &cible},
                                          {"TXiEntreprise", &cible},
                                          {"TXiMaitreDeStage", &cible},
                                          {"TXiRessource", &cible}};
  const uint32_t famille = p.Xi->XiFamille->CreerArticle(TypeFamille{0, GenresFamilles({GF_Matieres}), "CFA", true, 0});
  p.Xi->XiSousFamille->CreerArticle(TypeSousFamille{0, famille, "T1"});
  TypeEleve eleve;
  p.Xi->XiEleve->InitialiserArticle(eleve);
  eleve.Nom = "Durand";
  const uint32_t etudiant = p.Xi->XiEleve->CreerArticle(eleve);
  TypeStage stage;
  p.Xi->XiStage->InitialiserArticle(stage);
  stage.NumeroEtudiant = etudiant;
  stage.Sujet = "Soudure";
  stage.RemunerationMensuelle = 450.25;
  stage.Devise = DCH_FrancSuisse;
  p.Xi->XiStage->CreerArticle(stage);
  TypeTypologieCours typologie;
  p.Xi->XiTypologieCours->InitialiserArticle(typologie);
  typologie.Nom = "TD";
  typologie.AppelObligatoire = aotcOui;
  p.Xi->XiTypologieCours->CreerArticle(typologie);
  const std::vector<TCasSQL> cas = {
      {61,
       {"ZEK_SOUSFAMILLE",
        "IDENT!,NOM!,IDENTFAMILLE!",
        "PK_ZEK_SOUSFAMILLE",
        {"IX_ZEK_SOUSFAMILLE:NOM,IDENTFAMILLE:1"},
        {"FK_SOUSFAMILLEFAMILLE:IDENTFAMILLE"}},
       {{"IDENT", "1"}, {"NOM", "'T1'"}, {"IDENTFAMILLE", "1"}}},
      {96,
       {"ZEK_STAGE",
        "IDENT!,IDENTETUDIANT,IDENTENTREPRISE,IDENTMAITREDESTAGE,SUJET,IDENTENSEIGNANTTUTEUR,"
        "IDENTENSEIGNANTRESPONSABLE,REMUNERATION,DEVISE",
        "PK_ZEK_STAGE",
        {"IX_ZEK_STAGE:IDENTETUDIANT:0"},
        {"FK_STAGEETUDIANT:IDENTETUDIANT", "FK_STAGEENTREPRISE:IDENTENTREPRISE",
         "FK_STAGEMAITREDESTAGE:IDENTMAITREDESTAGE", "FK_STAGEENSEIGNANTTUTEUR:IDENTENSEIGNANTTUTEUR",
         "FK_STAGEENSEIGNANTRESPONSABLE:IDENTENSEIGNANTRESPONSABLE"}},
       {{"IDENT", "1"},
        {"IDENTETUDIANT", std::to_string(p.Xi->XiEleve->Contenu(etudiant)->Ident)},
        {"IDENTENTREPRISE", "NULL"},
        {"SUJET", "'Soudure'"},
        {"REMUNERATION", "'450.25'"},
        {"DEVISE", "'CHF'"}}},
      {101,
       {"ZEK_TYPOLOGIECOURS",
        "IDENT!,COULEUR,NOM!,DUREE,APPELOBLIGATOIRE",
        "PK_ZEK_TYPOLOGIECOURS",
        {"IX_ZEK_TYPOLOGIECOURS:NOM:1"},
        {}},
       {{"IDENT", "1"}, {"NOM", "'TD'"}, {"APPELOBLIGATOIRE", "'oui'"}}},
  };
  VerifierDescriptionsSQL(p.Net, tables, cas);
  // "APPELOBLIGATOIRE" is true for a required call only.
  TypeTypologieCours nonRenseignee = typologie;
  nonRenseignee.Nom = "TP";
  nonRenseignee.AppelObligatoire = aotcNonRenseignee;
  const uint32_t n = p.Xi->XiTypologieCours->CreerArticle(nonRenseignee);
  auto* netXi = dynamic_cast<TNetXiZK*>(p.Net.GetNetTableInscrite(101));
  TStructureTable t;
  netXi->DecrireStructureSQL(tables, t);
  TRef<IResultat> erreurs;
  EXPECT_EQ(LigneSQL(*netXi, t, n, erreurs).at("APPELOBLIGATOIRE"), "'non'");
}

// Statuses, families, sub-families and typologies written, read and written again (internships name students,
// whose table is not stored yet: their writing is checked through their SQL row).
TEST(Typologies, AllerRetour) {
  DossierTemporaire dossier;
  const std::string chemin = (dossier / "Typologies.zek").string();
  std::vector<uint8_t> premier;
  std::vector<TypeTypologieCours> typologies;
  std::vector<TypeSousFamille> sousFamilles;
  {
    TPlanningEssai p;
    p.Xi->ParametresConfiguration->SetCFAActive(true);
    p.Xi->CreerArticlesInitiaux(nullptr, false);
    const TRef<IResultat> erreurs = p.Net.Creer(chemin);
    ASSERT_TRUE(SansErreur(erreurs)) << TexteResultat(erreurs);
    premier = OctetsFichier(chemin);
    for (uint32_t n : *p.Xi->XiTypologieCours) typologies.push_back(*p.Xi->XiTypologieCours->Contenu(n));
    for (uint32_t n : *p.Xi->XiSousFamille) sousFamilles.push_back(*p.Xi->XiSousFamille->Contenu(n));
  }
  TPlanningEssai relue;
  const TRef<IResultat> erreurs = relue.Net.LireFichier(chemin, GOF_LectureEcriture);
  ASSERT_TRUE(SansErreur(erreurs)) << TexteResultat(erreurs);
  std::vector<TypeTypologieCours> typologiesRelues;
  for (uint32_t n : *relue.Xi->XiTypologieCours) typologiesRelues.push_back(*relue.Xi->XiTypologieCours->Contenu(n));
  EXPECT_EQ(typologiesRelues, typologies);
  std::vector<TypeSousFamille> sousFamillesRelues;
  for (uint32_t n : *relue.Xi->XiSousFamille) sousFamillesRelues.push_back(*relue.Xi->XiSousFamille->Contenu(n));
  EXPECT_EQ(sousFamillesRelues, sousFamilles);
  EXPECT_EQ(relue.Xi->XiStatutProfesseur->Nombre(), 6u);
  std::ignore = relue.Net.Ecrire();
  EXPECT_EQ(OctetsFichier(chemin), premier);
}

}  // namespace
}  // namespace korvo::tests
