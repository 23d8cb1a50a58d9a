// Sites of courses: a course's own site or its rooms' sites week by week, two sites in one week, the colour of a
// course's site, the sites through the room relations, and the journey between two sites.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "PlanningRequetesEssai.h"
#include "planning/requetes/RequetesSites.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/TableZK_Site.h"
#include "planning/schema/TableZK_TrajetSite.h"

namespace korvo::tests {
namespace {

using V = std::vector<uint32_t>;

TypeSitesEtDomaines Trie(TypeSitesEtDomaines AListe) {
  std::sort(AListe.begin(), AListe.end());
  return AListe;
}

class Sites : public ::testing::Test {
 public:
  uint32_t Salle(const char* ANom, uint32_t ASite, int32_t ANombreSalles = 1) {
    const uint32_t n = p.P.Ressource(TypeGenreRessource::Salle, ANom, 0, ANombreSalles);
    TypeRessource r = *p.Base->XiRessource->Contenu(n);
    r.NumeroSite = ASite;
    p.Base->XiRessource->ModifierArticle(n, r);
    return n;
  }
  uint32_t Cours(uint32_t ASite = 0, const TypeDomaine& ASemaines = Semaines(1, 40)) {
    const uint32_t n = p.P.Cours(Pose, 0, 2, ASemaines);
    TypeCours c = *p.Base->XiCours->Contenu(n);
    c.NumeroSite = ASite;
    c.DomainePotentiel = ASemaines;
    p.Base->XiCours->ModifierArticle(n, c);
    return n;
  }

  TPlanningRequetes p;
  TRequetesSites& R = *p.R.Sites;
  const uint32_t centre = p.Base->XiSite->CreerArticle(TypeSite{0, "Centre", 0x00C0C0, false});
  const uint32_t annexe = p.Base->XiSite->CreerArticle(TypeSite{0, "Annexe", 0xC00000, false});
  const uint32_t nord = p.Base->XiSite->CreerArticle(TypeSite{0, "Nord", 0x0000C0, false});
  const uint32_t sCentre = Salle("SC", centre);
  const uint32_t sAnnexe = Salle("SA", annexe);
  const uint32_t sSansSite = Salle("S0", 0);
};

TEST_F(Sites, SitesDUnCoursSemaineParSemaine) {
  // Two sites in different weeks: no conflict; the first site is the one of the earliest week.
  const uint32_t alterne = Cours();
  p.P.Affecter(alterne, sCentre, Semaines(10, 19));
  p.P.Affecter(alterne, sAnnexe, Semaines(1, 9));
  bool conflit = true, avecSalles = false;
  uint32_t siteCours = 99;
  const TypeSitesEtDomaines sites = R.CoursSurPlusieursSites(alterne, Semaines(1, 52), conflit, avecSalles, siteCours);
  EXPECT_EQ(Trie(sites), (TypeSitesEtDomaines{{centre, Semaines(10, 19)}, {annexe, Semaines(1, 9)}}));
  EXPECT_FALSE(conflit);
  EXPECT_TRUE(avecSalles);
  EXPECT_EQ(siteCours, 0u);
  EXPECT_EQ(TRequetesSites::PremierSite(sites), annexe);
  EXPECT_EQ(R.CouleurSiteDeCours(alterne, 0, false, Semaines(1, 52)), 0xC00000);
  EXPECT_EQ(R.CouleurSiteDeCours(alterne, sCentre, true, Semaines(1, 52)), 0x00C0C0);
  EXPECT_EQ(R.EnsembleSitesDeCours(alterne, Semaines(1, 52), conflit, avecSalles, siteCours), (V{centre, annexe}));
  EXPECT_EQ(R.SitesAffichesDeCours(alterne, 0, false, Semaines(1, 52)), (V{centre, annexe}));
  // Left out, the room's site goes.
  EXPECT_EQ(R.SitesDeCours(alterne, Semaines(1, 52), sAnnexe, avecSalles, siteCours),
            (TypeSitesEtDomaines{{centre, Semaines(10, 19)}}));

  // One common week: a conflict, shown in the default colour.
  const uint32_t commun = Cours();
  p.P.Affecter(commun, sCentre, Semaines(1, 10));
  p.P.Affecter(commun, sAnnexe, Semaines(10, 20));
  R.CoursSurPlusieursSites(commun, Semaines(1, 52), conflit, avecSalles, siteCours);
  EXPECT_TRUE(conflit);
  EXPECT_EQ(R.CouleurSiteDeCours(commun, 0, false, Semaines(1, 52)), CouleurSiteParDefaut);
  EXPECT_EQ(static_cast<uint32_t>(CouleurSiteParDefaut), 0xFF00000Fu);
  // Not within the weeks asked, no conflict.
  R.CoursSurPlusieursSites(commun, Semaines(11, 52), conflit, avecSalles, siteCours);
  EXPECT_FALSE(conflit);

  // A course with its own site ignores its rooms' sites.
  const uint32_t propre = Cours(nord, Semaines(1, 30));
  p.P.Affecter(propre, sCentre, Semaines(1, 10));
  p.P.Affecter(propre, sAnnexe, Semaines(1, 10));
  EXPECT_EQ(R.CoursSurPlusieursSites(propre, Semaines(20, 52), conflit, avecSalles, siteCours),
            (TypeSitesEtDomaines{{nord, Semaines(20, 30)}}));
  EXPECT_FALSE(conflit);
  EXPECT_FALSE(avecSalles);
  EXPECT_EQ(siteCours, nord);
  EXPECT_EQ(R.CouleurSiteDeCours(propre, sCentre, true, Semaines(1, 52)), 0x0000C0);
  EXPECT_EQ(R.SitesAffichesDeCours(propre, sCentre, true, Semaines(1, 52)), (V{nord}));
  EXPECT_EQ(R.SitesAffichesDeCours(propre, 0, false, Semaines(1, 52)), (V{nord}));

  // Rooms without a site: site 0, shown as none; a missing course has no site.
  const uint32_t sansSite = Cours();
  p.P.Affecter(sansSite, sSansSite, Semaines(1, 10));
  EXPECT_EQ(R.CoursSurPlusieursSites(sansSite, Semaines(1, 52), conflit, avecSalles, siteCours),
            (TypeSitesEtDomaines{{0, Semaines(1, 10)}}));
  EXPECT_EQ(R.CouleurSiteDeCours(sansSite, 0, false, Semaines(1, 52)), CouleurSiteParDefaut);
  EXPECT_EQ(R.SitesAffichesDeCours(sansSite, 0, false, Semaines(1, 52)), V{});
  EXPECT_TRUE(R.CoursSurPlusieursSites(9999, Semaines(1, 52), conflit, avecSalles, siteCours).empty());
  EXPECT_EQ(TRequetesSites::PremierSite({}), 0u);
  EXPECT_EQ(TRequetesSites::PremierSite({{centre, Semaines(1, 4)}, {annexe, TypeDomaine()}}), annexe);
}

TEST_F(Sites, SiteDUneSalleEtDeSaSalleMultiple) {
  const uint32_t multiple = Salle("M", nord, 2);
  const uint32_t dansMultiple = Salle("SM", centre);
  p.P.Lien(multiple, dansMultiple);
  EXPECT_EQ(R.SiteDeSalle(sCentre), centre);
  EXPECT_EQ(R.SiteDeSalle(multiple), nord);
  EXPECT_EQ(R.SiteDeSalle(dansMultiple), nord);
  EXPECT_EQ(R.SiteDeSalle(p.P.Ressource(Professeur, "P")), 0u);
  EXPECT_EQ(R.SiteDeSalle(9999), 0u);
}

TEST_F(Sites, SitesParLesRelationsDesSalles) {
  const uint32_t cours = Cours(0, Semaines(1, 20));
  p.P.Affecter(cours, sCentre, Semaines(1, 5));
  p.P.Affecter(cours, sAnnexe, Semaines(30, 35));  // outside the weeks asked below
  p.P.Affecter(cours, sSansSite, Semaines(1, 20));
  TypeSitesEtDomaines resultat{{nord, Semaines(1, 1)}};
  ASSERT_TRUE(R.SitesDeCoursParSalles(cours, Semaines(1, 25), false, resultat));
  EXPECT_EQ(resultat, (TypeSitesEtDomaines{{centre, Semaines(1, 5)}}));
  // With the weeks outside the course's potential ones.
  ASSERT_TRUE(R.SitesDeCoursParSalles(cours, Semaines(1, 25), true, resultat));
  EXPECT_EQ(resultat, (TypeSitesEtDomaines{{centre, Semaines(1, 5) + Semaines(21, 25)}}));
  // Its own site over the weeks asked, and its rooms' sites as well.
  TypeCours c = *p.Base->XiCours->Contenu(cours);
  c.NumeroSite = nord;
  p.Base->XiCours->ModifierArticle(cours, c);
  ASSERT_TRUE(R.SitesDeCoursParSalles(cours, Semaines(1, 40), false, resultat));
  EXPECT_EQ(Trie(resultat),
            (TypeSitesEtDomaines{{centre, Semaines(1, 5)}, {annexe, Semaines(30, 35)}, {nord, Semaines(1, 40)}}));
  const uint32_t seul = Cours();
  p.P.Affecter(seul, sSansSite, Semaines(1, 20));
  EXPECT_FALSE(R.SitesDeCoursParSalles(seul, Semaines(1, 52), false, resultat));
  EXPECT_TRUE(resultat.empty());
  EXPECT_FALSE(R.SitesDeCoursParSalles(9999, Semaines(1, 52), false, resultat));
}

TEST_F(Sites, DureesDesTrajets) {
  p.Base->ParametresTemps->AppliquerParametresInitiaux(PremiereDateEssai(), TPlanningRequetes::JoursLundiAVendredi(), 4,
                                                       11);
  ASSERT_EQ(p.Base->ParametresTemps->PlacesParHeure(), 4);
  const uint32_t sites[] = {centre,
                            annexe,
                            nord,
                            p.Base->XiSite->CreerArticle(TypeSite{0, "Est", 0, false}),
                            p.Base->XiSite->CreerArticle(TypeSite{0, "Ouest", 0, false}),
                            p.Base->XiSite->CreerArticle(TypeSite{0, "Sud", 0, false}),
                            p.Base->XiSite->CreerArticle(TypeSite{0, "Loin", 0, false}),
                            p.Base->XiSite->CreerArticle(TypeSite{0, "Zero", 0, false})};
  struct Cas {
    int32_t Duree;
    TypeDureeTrajetSites Attendu;
  } cas[] = {{25, {1, 2}},
             {15, {1, 1}},
             {-30, {2, 30}},
             {-2147483647, {3, 1}},
             {-2147483646, {3, 2}},
             {-2147483645, {3, 4}},
             {INT32_MIN, {2, INT32_MAX}},
             {0, {0, 0}}};
  EXPECT_FALSE(R.ExisteTrajetLong());
  for (size_t i = 0; i < std::size(cas); ++i) {
    p.Base->XiTrajetSite->CreerArticle(TypeTrajetSite{0, sites[0], sites[i], cas[i].Duree});
    EXPECT_EQ(R.DureeTrajet(sites[0], sites[i]), cas[i].Attendu) << cas[i].Duree;
  }
  EXPECT_TRUE(R.ExisteTrajetLong());
  // The way back is not defined.
  EXPECT_EQ(R.DureeTrajet(sites[1], sites[0]), (TypeDureeTrajetSites{0, 0}));
}

}  // namespace
}  // namespace korvo::tests
