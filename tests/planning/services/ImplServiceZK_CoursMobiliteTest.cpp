// The placement properties of courses: a course made mobile and fixed again, the refusals of the batch, the
// splittable flag kept by the mobility batch, and a parent's children when the family becomes mobile.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "ClientOctetsEssai.h"
#include "CoursEssai.h"
#include "bases/ResultatOperationTableau.h"
#include "planning/schema/TableZK_RelationParenteCours.h"
#include "planning/services/ResultatBase.h"

namespace korvo::tests {
namespace {

using S = TypeDomaine;

TRef<IResultat> Proprietes(TCoursEssai& e, const std::vector<uint32_t>& ACours, bool AFractionnable,
                           TypeMobiliteCours AMobilite) {
  return e.Resultat([&] {
    return e.Service->ModifierProprietesPlacementTableau(ACours, AFractionnable, AMobilite, OOT_ContinuerSiErreur);
  });
}

TRef<IResultat> Mobilite(TCoursEssai& e, const std::vector<uint32_t>& ACours, bool AMobile) {
  return e.Resultat([&] { return e.Service->ModifierMobiliteTableau(ACours, AMobile, OOT_ContinuerSiErreur); });
}

// The first child with the teacher and the class on its weeks 1-5, the second with the teacher on 6-10.
void RelationsFamille(TCoursEssai& e, const std::vector<uint32_t>& AFamille, uint32_t AProf, uint32_t AClasse) {
  AppelEnTransaction(*e.Xi, [&] {
    for (auto [cours, ressource, semaines] :
         {std::tuple{AFamille[1], AProf, S::Intervalle(1, 5)}, std::tuple{AFamille[1], AClasse, S::Intervalle(1, 5)},
          std::tuple{AFamille[2], AProf, S::Intervalle(6, 10)}}) {
      TypeRelationCours r;
      r.NumeroCours = cours;
      r.NumeroRessource = ressource;
      r.Genre = e.Xi->XiRessource->Contenu(ressource)->Genre;
      r.DomaineRelation = semaines;
      e.Xi->XiRelationCours->CreerArticle(r);
    }
  });
}

std::set<std::pair<uint32_t, std::string>> RelationsDe(TCoursEssai& e, uint32_t ACours) {
  std::set<std::pair<uint32_t, std::string>> r;
  for (const auto& relation : e.Relations(ACours)) r.insert(relation);
  return r;
}

TEST(ProprietesPlacementCours, MobilePuisFixeGardeLesPremieresSemaines) {
  TCoursEssai e;
  const uint32_t cours = e.Cours(S::Intervalle(1, 10), {}, {});
  e.Ecrire(cours, [](TypeCours& c) {
    c.DomaineCours = S::Intervalle(5, 7);
    c.NombreSemaines = 3;
  });
  const size_t journal = e.Journal->Entrees.size();
  EXPECT_EQ(Mobilite(e, {cours}, true).get(), nullptr);
  EXPECT_TRUE(e.Lire(cours).CoursMobile);
  EXPECT_TRUE(e.Lire(cours).DomaineCours.EstVide());
  EXPECT_EQ(e.Lire(cours).DomainePotentiel, S::Intervalle(1, 10));
  EXPECT_EQ(Mobilite(e, {cours}, false).get(), nullptr);
  EXPECT_FALSE(e.Lire(cours).CoursMobile);
  EXPECT_EQ(e.Lire(cours).DomaineCours, S::Intervalle(1, 3));
  EXPECT_EQ(e.Lire(cours).DomainePotentiel, S::Intervalle(1, 3));
  EXPECT_EQ(e.Lire(cours).NombreSemaines, 3);
  EXPECT_EQ(e.Lire(cours).Fractionnement, NonFractionnable);
  // Each success journals the operation for the course.
  EXPECT_EQ(e.Journal->Entrees.size(), journal + 2);
}

TEST(ProprietesPlacementCours, RefusDuLot) {
  TCoursEssai e;
  const std::vector<uint32_t> famille = e.Famille();
  const uint32_t cours = e.Cours(S::Intervalle(1, 10), {}, {});
  const std::string echec = "Erreur sur traitement comptabilisée dans les Echecs";
  const uint64_t avant = e.Empreinte();
  // The same properties again; a child.
  EXPECT_EQ(Echecs(Proprietes(e, {cours, famille[1]}, false, Determine)),
            (std::pair<std::vector<uint32_t>, std::vector<std::string>>{{cours, famille[1]}, {echec, echec}}));
  // Cumulative without the splittable flag is no allowed combination.
  EXPECT_EQ(Echecs(Proprietes(e, {cours}, false, Cumulable)).second, std::vector<std::string>{echec});
  EXPECT_EQ(e.Empreinte(), avant);
  // Every potential week locked.
  e.Verrouiller(S::Intervalle(1, 52));
  EXPECT_EQ(Echecs(Proprietes(e, {cours}, true, Determine)).second,
            std::vector<std::string>{"La modification demandée est inefficace sur le domaine"});
  e.Verrouiller({});
  // The splittable flag alone.
  EXPECT_EQ(Proprietes(e, {cours}, true, Determine).get(), nullptr);
  EXPECT_EQ(e.Lire(cours).Fractionnement, SansSuperposition);
  EXPECT_FALSE(e.Lire(cours).CoursMobile);
}

TEST(ProprietesPlacementCours, LaMobiliteGardeLeFractionnement) {
  TCoursEssai e;
  const uint32_t a = e.Cours(S::Intervalle(1, 10), {}, {}), b = e.Cours(S::Intervalle(1, 10), {}, {});
  e.Ecrire(b, [](TypeCours& c) { c.Fractionnement = SansSuperposition; });
  EXPECT_EQ(Mobilite(e, {a, b}, true).get(), nullptr);
  EXPECT_TRUE(e.Lire(a).CoursMobile);
  EXPECT_TRUE(e.Lire(b).CoursMobile);
  EXPECT_EQ(e.Lire(a).Fractionnement, NonFractionnable);
  EXPECT_EQ(e.Lire(b).Fractionnement, SansSuperposition);
  // Made cumulative: splittable and superposable.
  EXPECT_EQ(Proprietes(e, {b}, true, Cumulable).get(), nullptr);
  EXPECT_EQ(e.Lire(b).Fractionnement, Superposable);
  EXPECT_TRUE(e.Lire(b).CoursMobile);
}

// A fixed parent made mobile: every child holds every relation, its own weeks given up (not placed) and the
// parent's potential weeks as its own. Back to fixed, a mobile parent with two unplaced children is refused.
TEST(ProprietesPlacementCours, PereRenduMobile) {
  TCoursEssai e;
  const std::vector<uint32_t> famille = e.Famille();
  const uint32_t prof = e.Ressource(Professeur, "P"), classe = e.Ressource(Classe, "C");
  RelationsFamille(e, famille, prof, classe);
  EXPECT_EQ(Mobilite(e, {famille[0]}, true).get(), nullptr);
  for (uint32_t f : {famille[1], famille[2]}) {
    EXPECT_EQ(RelationsDe(e, f), (std::set<std::pair<uint32_t, std::string>>{{prof, S::Intervalle(1, 10).ToString()},
                                                                             {classe, S::Intervalle(1, 5).ToString()}}))
        << f;
    EXPECT_TRUE(e.Lire(f).CoursMobile) << f;
    EXPECT_TRUE(e.Lire(f).DomaineCours.EstVide()) << f;
    EXPECT_EQ(e.Lire(f).DomainePotentiel, S::Intervalle(1, 10)) << f;
  }
  EXPECT_TRUE(e.Lire(famille[0]).CoursMobile);
  EXPECT_TRUE(e.Lire(famille[0]).DomaineCours.EstVide());
  const uint64_t avant = e.Empreinte();
  EXPECT_EQ(Echecs(Mobilite(e, {famille[0]}, false)).second, std::vector<std::string>{"Modification impossible"});
  EXPECT_EQ(e.Empreinte(), avant);
}

// A parent made splittable carries the flag to its children. Mobile with one placed child, then fixed again: the
// unplaced child takes the weeks its sibling leaves, and each child's relations are cut to its weeks.
TEST(ProprietesPlacementCours, PereMobileRenduFixe) {
  TCoursEssai e;
  const std::vector<uint32_t> famille = e.Famille();
  for (uint32_t f : {famille[1], famille[2]}) e.Ecrire(f, [](TypeCours& c) { c.NombreSemaines = 5; });
  const uint32_t prof = e.Ressource(Professeur, "P"), classe = e.Ressource(Classe, "C");
  RelationsFamille(e, famille, prof, classe);
  EXPECT_EQ(Proprietes(e, {famille[0]}, true, Determine).get(), nullptr);
  for (uint32_t c : famille) EXPECT_EQ(e.Lire(c).Fractionnement, SansSuperposition) << c;
  EXPECT_EQ(Mobilite(e, {famille[0]}, true).get(), nullptr);
  e.Ecrire(famille[1], [](TypeCours& c) {
    c.Etat = Pose;
    c.Place = 0;
    c.DomaineCours = S::Intervalle(1, 5);
  });
  EXPECT_EQ(Mobilite(e, {famille[0]}, false).get(), nullptr);
  using R = std::set<std::pair<uint32_t, std::string>>;
  EXPECT_EQ(RelationsDe(e, famille[1]),
            (R{{prof, S::Intervalle(1, 5).ToString()}, {classe, S::Intervalle(1, 5).ToString()}}));
  EXPECT_EQ(RelationsDe(e, famille[2]), (R{{prof, S::Intervalle(6, 10).ToString()}}));
  EXPECT_EQ(e.Lire(famille[2]).DomaineCours, S::Intervalle(6, 10));
  EXPECT_EQ(e.Lire(famille[2]).DomainePotentiel, S::Intervalle(6, 10));
  EXPECT_EQ(e.Lire(famille[1]).DomainePotentiel, S::Intervalle(1, 5));
  for (uint32_t c : famille) EXPECT_FALSE(e.Lire(c).CoursMobile) << c;
  EXPECT_EQ(e.Lire(famille[0]).DomaineCours, S::Intervalle(1, 10));
  EXPECT_EQ(e.Lire(famille[0]).DomainePotentiel, S::Intervalle(1, 10));
}

// A consultation user: "Droits insuffisants" for each course, nothing written.
TEST_F(ServiceCoursDroits, ProprietesSansDroit) {
  const uint32_t lecteur = UtilisateurTousDroits(GA_Consult);
  std::ignore = CopieUtilisateur(lecteur);
  const uint32_t cours = e.Cours(S::Intervalle(1, 10), {}, {});
  Connecter(lecteur);
  const uint64_t avant = e.Empreinte();
  EXPECT_EQ(Echecs(Mobilite(e, {cours}, true)),
            (std::pair<std::vector<uint32_t>, std::vector<std::string>>{{cours}, {"Droits insuffisants"}}));
  EXPECT_EQ(e.Empreinte(), avant);
}

// Through the proxy and argument bytes (a client's call): the mobility and the splittable flag cross the wire.
TEST(ProprietesPlacementCours, AppelParLesOctets) {
  TCoursEssai e;
  const uint32_t a = e.Cours(S::Intervalle(1, 10), {}, {}), b = e.Cours(S::Intervalle(1, 10), {}, {});
  TRef<IServiceCours> distant = ClientOctets<IServiceCours>(&e.Liste);
  TRef<IResultat> r;
  AppelEnTransaction(
      *e.Xi, [&] { r = distant->ModifierProprietesPlacementTableau({a}, true, Cumulable, OOT_ContinuerSiErreur); });
  EXPECT_EQ(r.get(), nullptr);
  EXPECT_EQ(e.Lire(a).Fractionnement, Superposable);
  EXPECT_TRUE(e.Lire(a).CoursMobile);
  AppelEnTransaction(*e.Xi, [&] { r = distant->ModifierMobiliteTableau({b}, true, OOT_ContinuerSiErreur); });
  EXPECT_EQ(r.get(), nullptr);
  EXPECT_TRUE(e.Lire(b).CoursMobile);
  EXPECT_EQ(e.Lire(b).Fractionnement, NonFractionnable);
}

}  // namespace
}  // namespace korvo::tests
