// Sites (three layouts, the default site), journeys between sites (their default rows), situations and teacher
// statuses (quotas in hundredths of an hour below 11.0.0, the default application domain): registration by
// version, older layouts, SQL descriptions and a round trip.
#include <gtest/gtest.h>

#include <fstream>

#include "DossierTemporaire.h"
#include "PlanningEssai.h"
#include "ResultatsEssai.h"
#include "StockageEssai.h"
#include "bases/NetBaseTrans.h"
#include "planning/stockage/AdaptateursZK.h"
#include "planning/stockage/NetTableZK_Sites.h"
#include "planning/stockage/StructureTable.h"

namespace korvo::tests {
namespace {

// A stored base holding the sites and the statuses.
struct TBaseSites : TBaseTablesEssai {
  explicit TBaseSites(const TypeVersion& version)
      : TBaseTablesEssai(version, {&TInstanciateurSite::Instancier, &TInstanciateurStatutProfesseur::Instancier}),
        sites(tables[0]),
        statuts(tables[1]) {}
  TNetXi* sites;
  TNetXi* statuts;
};

// Below 8.0.6 the site named exactly "Principal" is the default one; below 11.0.0 names are cut to 30 characters.
TEST(Sites, SitesSelonLaVersion) {
  const std::string long35 = "Site de la rue des Trente-Cinq Ans";
  ASSERT_EQ(long35.size() + 1, 35u);
  struct Cas {
    std::vector<uint8_t> version;
    const char* classe;
  };
  for (const Cas& c : std::vector<Cas>{
           {{8, 0, 5, 0}, "TNetSiteAvant8_0_6"}, {{10, 5, 0, 0}, "TNetSiteAvant11_0_0"}, {{11, 0, 0, 0}, "TNetSite"}}) {
    TBaseSites b(VersionZK(c.version));
    EXPECT_EQ(std::string(b.sites->NomClasse()), c.classe);
  }
  const TStructureFixture& s = StructureSiteAvant8_0_6();
  struct Lu {
    std::string stocke, nom;
    bool defaut;
  };
  for (const Lu& l : std::vector<Lu>{{"Principal", "Principal", true},
                                     {"principal", "principal", false},
                                     {long35 + "!", long35.substr(0, 30), false}}) {
    TBaseSites b(VersionZK({8, 0, 5, 0}));
    const TRef<IResultat> erreurs = b.Lire(
        VersionZK({8, 0, 5, 0}),
        {{"SITE",
          true,
          {EnregistrementFixture(s, {{"Ident", int64_t{1}}, {"Nom", l.stocke}, {"Couleur", int64_t{0x123456}}})}}});
    ASSERT_TRUE(SansErreur(erreurs)) << TexteResultat(erreurs);
    const TypeSite& site = *b.xi->XiSite->Contenu(b.xi->XiSite->NumeroDIdent(1));
    EXPECT_EQ(site.Nom, l.nom);
    EXPECT_EQ(site.EstParDefaut, l.defaut) << l.stocke;
    EXPECT_EQ(site.Couleur, 0x123456);
  }
}

// The default site "Principal" of a base without one, then a journey of time 0 each way between the default site
// and every other one; a second pass adds nothing.
TEST(Sites, SiteEtTrajetsParDefaut) {
  TPlanningEssai p;
  p.Xi->CreerArticlesInitiaux(TXiSite::ClasseStatique(), false);
  TXiSite* sites = p.Xi->XiSite;
  ASSERT_EQ(sites->Nombre(), 1u);
  const uint32_t a = sites->NumeroParDefaut(false);
  EXPECT_EQ(sites->Contenu(a)->Nom, "Principal");
  EXPECT_EQ(static_cast<uint32_t>(sites->Contenu(a)->Couleur), 0xFF00000Fu);
  const uint32_t bb = sites->CreerArticle(TypeSite{0, "B", 0, false});
  const uint32_t cc = sites->CreerArticle(TypeSite{0, "C", 0, false});
  TXiTrajetSite* trajets = p.Xi->XiTrajetSite;
  for (int passe = 0; passe < 2; ++passe) {
    p.Xi->CreerArticlesInitiaux(TXiTrajetSite::ClasseStatique(), false);
    ASSERT_EQ(trajets->Nombre(), 4u) << passe;
    for (const auto& [de, vers] : std::vector<std::pair<uint32_t, uint32_t>>{{a, bb}, {bb, a}, {a, cc}, {cc, a}}) {
      const uint32_t t = trajets->Chercher(de, vers);
      ASSERT_NE(t, 0u);
      EXPECT_EQ(trajets->Contenu(t)->DureeTrajet, 0);
    }
    EXPECT_EQ(trajets->Chercher(bb, cc), 0u);
  }
  // Without a default site, none.
  TPlanningEssai sans;
  sans.Xi->XiSite->CreerArticle(TypeSite{0, "Seul", 0, false});
  sans.Xi->XiSite->CreerArticle(TypeSite{0, "Autre", 0, false});
  sans.Xi->CreerArticlesInitiaux(TXiTrajetSite::ClasseStatique(), false);
  EXPECT_EQ(sans.Xi->XiTrajetSite->Nombre(), 0u);
}

// 10.5.0 statuses: hundredths of an hour read as minutes; an empty application domain reads weeks 1 to 41.
TEST(Sites, StatutsAvant11) {
  const TStructureFixture& s = StructureStatutProfesseur();
  TBaseSites b(VersionZK({10, 5, 0, 0}));
  EXPECT_EQ(std::string(b.statuts->NomClasse()), "TNetStatutProfesseurAvant11_0_0");
  ASSERT_TRUE(
      SansErreur(b.Lire(VersionZK({10, 5, 0, 0}),
                        {{"STATUTPROFESSEUR",
                          true,
                          {EnregistrementFixture(s, {{"Ident", int64_t{1}},
                                                     {"Nom", std::string("PEG")},
                                                     {"Quotite", int64_t{143500}},
                                                     {"T1", int64_t{1850}},
                                                     {"T3", int64_t{-75}},
                                                     {"Defaut", int64_t{1}}}),
                           EnregistrementFixture(s, {{"Ident", int64_t{2}},
                                                     {"Nom", std::string("Autre")},
                                                     {"DomaineApplication", TypeDomaine::Intervalle(3, 4)}})}}})));
  TXiStatutProfesseur* statuts = b.xi->XiStatutProfesseur;
  const TypeStatutProfesseur& peg = *statuts->Contenu(statuts->NumeroDIdent(1));
  EXPECT_EQ(peg.Quotite, 86100);
  EXPECT_EQ(peg.T1, 1110);
  EXPECT_EQ(peg.T3, -45);
  EXPECT_TRUE(peg.Defaut);
  EXPECT_EQ(peg.DomaineApplication.Valeur(), 0x000003FFFFFFFFFEull);
  EXPECT_EQ(statuts->Contenu(statuts->NumeroDIdent(2))->DomaineApplication, TypeDomaine::Intervalle(3, 4));
}

TEST(Sites, DescriptionsSQL) {
  TPlanningEssai p;
  TStructureTable sites;
  Colonne<TStructureChampCardinal>(sites, "IDENT", true);
  struct Cas {
    size_t position;
    const char* table;
    std::string colonnes;
    std::string index;
    std::vector<std::string> fk;
  };
  const std::vector<Cas> cas = {
      {56, "ZEK_SITE", "IDENT!,NOM!,COULEUR,PARDEFAUT", "IX_ZEK_SITE:NOM", {}},
      {100,
       "ZEK_TRAJETSITE",
       "IDENT!,IDENTSITEA!,IDENTSITEB!,DUREETRAJET",
       "IX_ZEK_TRAJETSITE:IDENTSITEA,IDENTSITEB",
       {"FK_TRAJETSITESITEA:IDENTSITEA", "FK_TRAJETSITESITEB:IDENTSITEB"}},
      {57, "ZEK_SITUATION", "IDENT!,LIBELLE", "IX_ZEK_SITUATION:LIBELLE", {}},
      {62,
       "ZEK_STATUTPROFESSEUR",
       "IDENT!,NOM!,QUOTITE,T1,T2FORFAIT,T3,DEFAUT,QUOTITEHEBDOMADAIRE,MAXT1PARSEMAINE,MAXT1PARCYCLE,"
       "DOMAINEAPPLICATION",
       "IX_ZEK_STATUTPROFESSEUR:NOM",
       {}},
  };
  for (const Cas& c : cas) {
    auto* netXi = dynamic_cast<TNetXiZK*>(p.Net.GetNetTableInscrite(c.position));
    ASSERT_NE(netXi, nullptr) << c.table;
    TStructureTable t;
    ASSERT_TRUE(netXi->DecrireStructureSQL({{"TXiSite", &sites}}, t));
    EXPECT_EQ(t.GetNomTable(), c.table);
    std::string colonnes;
    for (int32_t i = 0; i < t.NombreChamps(); ++i)
      colonnes +=
          (i ? "," : "") + t.GetChampDepuisIndex(i)->GetNom() + (t.GetChampDepuisIndex(i)->NullInterdit() ? "!" : "");
    EXPECT_EQ(colonnes, c.colonnes);
    EXPECT_EQ(t.GetContraintePK()->GetNom(), std::string("PK_") + c.table);
    ASSERT_EQ(t.Index().size(), 1u);
    std::string index = t.Index()[0]->GetNom() + ":";
    for (int32_t k = 0; k < t.Index()[0]->NombreChamps(); ++k)
      index += (k ? "," : "") + t.Index()[0]->GetChamp(k)->GetNom();
    EXPECT_EQ(index, c.index);
    EXPECT_TRUE(t.Index()[0]->EstUnique());
    std::vector<std::string> fk;
    for (const auto& k : t.ContraintesFK()) fk.push_back(k.Nom + ":" + k.Champ->GetNom());
    EXPECT_EQ(fk, c.fk);
  }
}

TEST(Sites, AllerRetour) {
  DossierTemporaire dossier;
  const std::string chemin = (dossier / "Sites.zek").string();
  std::vector<uint8_t> premier;
  std::vector<TypeStatutProfesseur> statuts;
  {
    TPlanningEssai p;
    p.Xi->CreerArticlesInitiaux(nullptr, false);
    p.Xi->XiSite->CreerArticle(TypeSite{0, "Annexe", 0x00FF00, false});
    p.Xi->CreerArticlesInitiaux(TXiTrajetSite::ClasseStatique(), false);
    p.Xi->XiSituation->CreerArticle(TypeSituation{0, "Marié"});
    TypeStatutProfesseur s;
    s.Nom = "Certifié";
    s.Quotite = 1080;
    s.DomaineApplication = TypeDomaine::Intervalle(1, 30);
    p.Xi->XiStatutProfesseur->CreerArticle(s);
    const TRef<IResultat> erreurs = p.Net.Creer(chemin);
    ASSERT_TRUE(SansErreur(erreurs)) << TexteResultat(erreurs);
    premier = OctetsFichier(chemin);
    for (uint32_t n : *p.Xi->XiStatutProfesseur) statuts.push_back(*p.Xi->XiStatutProfesseur->Contenu(n));
  }
  TPlanningEssai relue;
  ASSERT_TRUE(SansErreur(relue.Net.LireFichier(chemin, GOF_LectureEcriture)));
  EXPECT_EQ(relue.Xi->XiSite->Nombre(), 2u);
  EXPECT_EQ(relue.Xi->XiTrajetSite->Nombre(), 2u);
  EXPECT_EQ(relue.Xi->XiSituation->Nombre(), 1u);
  std::vector<TypeStatutProfesseur> relus;
  for (uint32_t n : *relue.Xi->XiStatutProfesseur) relus.push_back(*relue.Xi->XiStatutProfesseur->Contenu(n));
  EXPECT_EQ(relus, statuts);
  std::ignore = relue.Net.Ecrire();
  EXPECT_EQ(OctetsFichier(chemin), premier);
}

// In one 8.0.5 base: the site names are unique whatever their case, so "principal" beside "Principal" is refused
// (reported with its identifier) and the other sites are read; the default one stays "Principal".
TEST(Sites, NomsDifferantParLaCasse) {
  const std::string long35 = "Site de la rue des Trente-Cinq Ans!";
  TBaseSites b(VersionZK({8, 0, 5, 0}));
  const TStructureFixture& s = StructureSiteAvant8_0_6();
  const TRef<IResultat> erreurs = b.Lire(
      VersionZK({8, 0, 5, 0}), {{"SITE",
                                 true,
                                 {EnregistrementFixture(s, {{"Ident", int64_t{1}}, {"Nom", std::string("Principal")}}),
                                  EnregistrementFixture(s, {{"Ident", int64_t{2}}, {"Nom", std::string("principal")}}),
                                  EnregistrementFixture(s, {{"Ident", int64_t{3}}, {"Nom", long35}})}}});
  EXPECT_FALSE(SansErreur(erreurs));
  EXPECT_NE(TexteResultat(erreurs).find("Erreur de création"), std::string::npos) << TexteResultat(erreurs);
  EXPECT_NE(TexteResultat(erreurs).find("Article d'identifiant 2 non lu"), std::string::npos) << TexteResultat(erreurs);
  TXiSite* sites = b.xi->XiSite;
  ASSERT_EQ(sites->Nombre(), 2u);
  EXPECT_EQ(sites->NumeroDIdent(2), 0u);
  EXPECT_EQ(sites->Contenu(sites->NumeroDIdent(3))->Nom, long35.substr(0, 30));
  EXPECT_EQ(sites->NumeroParDefaut(false), sites->NumeroDIdent(1));
}

}  // namespace
}  // namespace korvo::tests
