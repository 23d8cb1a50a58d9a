// The course service's grouping of courses under a parent: a new parent over simple courses (compacted away when
// they differ only in weeks, kept with its differences otherwise, its state from theirs, the refusals), and the
// merge of simple courses and children under a parent (the lower-numbered course made parent, the merge map).
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "CoursEssai.h"
#include "planning/services/ResultatBase.h"
#include "planning/services/ResultatBaseZK.h"
#include "planning/services/ResultatDebug.h"

namespace korvo::tests {
namespace {

using S = TypeDomaine;

struct TRegroupementEssai : TCoursEssai {
  uint32_t Prof = Ressource(Professeur, "P");
  uint32_t Simple(const S& ASemaines) { return Cours(ASemaines, {Prof}, {ASemaines}); }
  std::string Regrouper(const IServiceCours::TTableau& ACours, uint32_t& ACree, bool AVariable = false) {
    return Refus([&] { Service->RegrouperCoursSimpleDansCoursPere(ACours, AVariable, false, false, ACree); });
  }
  std::vector<uint32_t> Fils(uint32_t APere) { return Xi->XiRelationParenteCours->ListeCoursFils(APere); }
  size_t NombreCours() { return Xi->XiCours->Numeros().Items().size(); }
};

class ServiceCoursRegroupement : public ::testing::Test {
 protected:
  TRegroupementEssai e;
};

TEST_F(ServiceCoursRegroupement, DiffererSeulementParLesSemainesDonneUnCoursSimple) {
  const uint32_t a = e.Simple(S::Intervalle(1, 4)), b = e.Simple(S::Intervalle(6, 9));
  uint32_t n = 0;
  EXPECT_EQ(e.Regrouper({a, b}, n), "");
  ASSERT_TRUE(e.Existe(n));
  EXPECT_EQ(e.NombreCours(), 1u);
  const TypeCours& c = e.Lire(n);
  EXPECT_EQ(c.ParenteCours, CoursSimple);
  EXPECT_EQ(c.DomaineCours, S::Intervalle(1, 4) + S::Intervalle(6, 9));
  EXPECT_EQ(c.NombreSemaines, 8);
  ASSERT_FALSE(e.Journal->Entrees.empty());
  EXPECT_EQ(e.Journal->Entrees.back().Operation, "#" + std::to_string(TO_CoursCreation));
  EXPECT_EQ(e.Journal->Entrees.back().Article, n);
}

TEST_F(ServiceCoursRegroupement, DureesDifferentesGardentUnPereNonEvaluable) {
  const uint32_t a = e.Simple(S::Intervalle(1, 4)), b = e.Simple(S::Intervalle(6, 9));
  e.Ecrire(b, [](TypeCours& c) { c.Duree = 3; });
  uint32_t n = 0;
  EXPECT_EQ(e.Regrouper({a, b}, n), "");
  ASSERT_TRUE(e.Existe(n));
  EXPECT_EQ(e.Lire(n).ParenteCours, CoursPere);
  EXPECT_EQ(e.Fils(n), (std::vector<uint32_t>{a, b}));
  for (uint32_t f : {a, b}) {
    EXPECT_EQ(e.Lire(f).ParenteCours, CoursFils);
    EXPECT_TRUE(e.Lire(f).Compactabilite & (1u << NonEvaluable));
    EXPECT_EQ(e.Lire(f).DomainePotentiel, S::Intervalle(1, 4) + S::Intervalle(6, 9));
  }
  // The parent holds the union of its children's relations.
  EXPECT_EQ(e.Relations(n), (std::vector<std::pair<uint32_t, std::string>>{
                                {e.Prof, (S::Intervalle(1, 4) + S::Intervalle(6, 9)).ToString()}}));
}

TEST_F(ServiceCoursRegroupement, EtatDuPereSelonCeuxDesCours) {
  struct Cas {
    TypeEtatCours Premier, Second, Pere;
  };
  for (const Cas& k : {Cas{Impose, Impose, Impose}, Cas{Impose, Pose, Pose}, Cas{Pose, Impose, Pose},
                       Cas{Impose, APoser, APoser}, Cas{Pose, APoser, APoser}}) {
    SCOPED_TRACE(std::to_string(k.Premier) + " " + std::to_string(k.Second));
    TRegroupementEssai x;
    const uint32_t a = x.Simple(S::Intervalle(1, 4)), b = x.Simple(S::Intervalle(6, 9));
    // Different durations keep the family, so that the parent's own state shows.
    const int32_t aucune = x.Xi->ParametresTemps->GetPlacesParSemaine();
    x.Ecrire(a, [&](TypeCours& c) {
      c.Etat = k.Premier;
      c.Place = k.Premier == APoser ? aucune : 0;
    });
    x.Ecrire(b, [&](TypeCours& c) {
      c.Etat = k.Second;
      c.Place = k.Second == APoser ? aucune : 3;
      c.Duree = 3;
    });
    uint32_t n = 0;
    EXPECT_EQ(x.Regrouper({a, b}, n, true), "");
    ASSERT_TRUE(x.Existe(n));
    EXPECT_EQ(x.Lire(n).ParenteCours, CoursPere);
    EXPECT_EQ(x.Lire(n).Etat, k.Pere);
  }
}

TEST_F(ServiceCoursRegroupement, Refus) {
  const uint32_t a = e.Simple(S::Intervalle(1, 4)), b = e.Simple(S::Intervalle(6, 9));
  const std::vector<uint32_t> f = e.Famille();
  uint32_t n = 7;
  const uint64_t avant = e.Empreinte();
  EXPECT_EQ(e.Regrouper({}, n), "TResultatBaseContexteIncorrect");
  EXPECT_EQ(n, 0u);
  EXPECT_EQ(e.Regrouper({a, f[1]}, n), "TResultatBaseContexteIncorrect");
  EXPECT_EQ(e.Regrouper({a, 999}, n).rfind("Exception", 0), 0u);
  EXPECT_EQ(e.Regrouper({a, b, a}, n), "TResultatBaseContexteIncorrect");
  // A result the base check refuses: nothing is left of the grouping.
  e.RefuserVerification = true;
  EXPECT_EQ(e.Regrouper({a, b}, n), "TResultatBaseContexteIncorrect");
  EXPECT_EQ(n, 0u);
  EXPECT_EQ(e.Empreinte(), avant);
  EXPECT_EQ(e.Refus([&] { e.Service->RegrouperSimpleOuFilsDansPere({}, n); }), "TResultatBaseModificationImpossible");
  EXPECT_EQ(e.Refus([&] {
    e.Service->RegrouperSimpleOuFilsDansPere({a, b}, n);
  }),
            "TResultatBaseModificationImpossible");
  EXPECT_EQ(n, 0u);
  std::map<uint32_t, uint32_t> carte = {{99, 99}};
  EXPECT_EQ(e.Refus([&] {
    std::ignore = e.Service->FusionnerDansPere({a, b}, &carte);
  }),
            "TResultatBaseModificationImpossible");
  EXPECT_TRUE(carte.empty());
  EXPECT_EQ(e.Empreinte(), avant);
}

TEST_F(ServiceCoursRegroupement, SimplesSousLePlusPetitNumero) {
  const uint32_t a = e.Simple(S::Intervalle(1, 4)), b = e.Simple(S::Intervalle(6, 9));
  e.Ecrire(b, [](TypeCours& c) { c.Duree = 3; });
  uint32_t pere = 0;
  EXPECT_EQ(e.Refus([&] { e.Service->RegrouperSimpleOuFilsDansPere({b, a}, pere); }), "");
  EXPECT_EQ(pere, a);
  EXPECT_EQ(e.Lire(a).ParenteCours, CoursPere);
  const std::vector<uint32_t> fils = e.Fils(a);
  ASSERT_EQ(fils.size(), 2u);
  // The first course's content moved into a new child, beside the other course.
  const uint32_t contenu = fils[0] == b ? fils[1] : fils[0];
  EXPECT_NE(contenu, a);
  EXPECT_EQ(e.Lire(contenu).DomaineCours, S::Intervalle(1, 4));
  EXPECT_EQ(e.Lire(contenu).Duree, 2);
  EXPECT_EQ(e.Lire(b).ParenteCours, CoursFils);
  EXPECT_EQ(e.Relations(contenu),
            (std::vector<std::pair<uint32_t, std::string>>{{e.Prof, S::Intervalle(1, 4).ToString()}}));
  ASSERT_FALSE(e.Journal->Entrees.empty());
  EXPECT_EQ(e.Journal->Entrees.back().Operation, "#" + std::to_string(TO_CoursFusion));
}

TEST_F(ServiceCoursRegroupement, SimpleRejointLeParentDesFils) {
  const std::vector<uint32_t> f = e.Famille();
  const uint32_t simple = e.Simple(S::Intervalle(11, 12));
  e.Ecrire(simple, [](TypeCours& c) { c.Duree = 3; });
  e.Ecrire(f[1], [](TypeCours& c) { c.Duree = 4; });
  uint32_t pere = 0;
  EXPECT_EQ(e.Refus([&] { e.Service->RegrouperSimpleOuFilsDansPere({f[1], simple}, pere); }), "");
  EXPECT_EQ(pere, f[0]);
  EXPECT_EQ(e.Fils(f[0]), (std::vector<uint32_t>{f[1], f[2], simple}));
  EXPECT_EQ(e.Lire(simple).ParenteCours, CoursFils);
  // The parent's weeks now cover the new child's.
  EXPECT_EQ(e.Lire(f[0]).DomainePotentiel, S::Intervalle(1, 12));
}

TEST_F(ServiceCoursRegroupement, FilsMobilesHorsDesSemainesDeLeursFreresPlaces) {
  uint32_t a = 0, b = 0;
  AppelEnTransaction(*e.Xi, [&] {
    for (uint32_t* n : {&a, &b})
      e.Service->Creer(e.Matiere, 2, {e.Prof}, {S::Intervalle(1, 10)}, true, S(), S::Intervalle(1, 10), 2, true, false,
                       0, *n);
  });
  e.Ecrire(b, [](TypeCours& c) {
    Placer(c);
    c.Duree = 3;
    c.DomaineCours = S::Intervalle(3, 3);
  });
  uint32_t pere = 0;
  EXPECT_EQ(e.Refus([&] { e.Service->RegrouperSimpleOuFilsDansPere({a, b}, pere); }), "");
  ASSERT_EQ(pere, a);
  const std::vector<uint32_t> fils = e.Fils(a);
  ASSERT_EQ(fils.size(), 2u);
  const uint32_t contenu = fils[0] == b ? fils[1] : fils[0];
  EXPECT_EQ(e.Lire(contenu).DomainePotentiel, S::Intervalle(1, 2) + S::Intervalle(4, 10));
  EXPECT_EQ(e.Lire(b).DomainePotentiel, S::Intervalle(1, 10));
}

TEST_F(ServiceCoursRegroupement, CarteDesFusionsRedirigeeApresCompactage) {
  const uint32_t a = e.Simple(S::Intervalle(1, 4)), b = e.Simple(S::Intervalle(6, 9));
  std::map<uint32_t, uint32_t> carte = {{99, 99}};
  uint32_t r = 0;
  AppelEnTransaction(*e.Xi, [&] { r = e.Service->FusionnerDansPere({a, b}, &carte); });
  // Identical but for their weeks: the family compacts into one course, which every entry names.
  ASSERT_TRUE(e.Existe(r));
  EXPECT_EQ(e.NombreCours(), 1u);
  EXPECT_EQ(e.Lire(r).DomaineCours, S::Intervalle(1, 4) + S::Intervalle(6, 9));
  ASSERT_EQ(carte.size(), 2u);
  EXPECT_EQ(carte.count(a), 1u);
  EXPECT_EQ(carte.count(b), 1u);
  for (const auto& [source, cible] : carte) EXPECT_EQ(cible, r) << source;
}

class ServiceCoursRegroupementDroits : public ServiceCoursDroits {};

TEST_F(ServiceCoursRegroupementDroits, LesNouveauxFilsPerdentLeursProtections) {
  const uint32_t redacteur = UtilisateurTousDroits(GA_Modif);
  std::ignore = CopieUtilisateur(redacteur);
  const uint32_t groupe = CopieGroupe(Groupe(GA_Modif, {}));
  Connecter(redacteur);
  const uint32_t a = e.Cours(S::Intervalle(1, 4), {}, {}), b = e.Cours(S::Intervalle(6, 9), {}, {});
  e.Ecrire(b, [](TypeCours& c) { c.Duree = 3; });
  // Both protected alike: the grouping query refuses courses protected differently.
  AppelEnTransaction(*e.Xi, [&] {
    for (uint32_t n : {a, b}) e.Service->CreerProtection(n, Grp, groupe);
  });
  ASSERT_EQ(Protections(b), 1u);
  uint32_t pere = 0;
  EXPECT_EQ(e.Refus([&] { e.Service->RegrouperSimpleOuFilsDansPere({a, b}, pere); }), "");
  EXPECT_EQ(pere, a);
  EXPECT_EQ(e.Lire(b).ParenteCours, CoursFils);
  EXPECT_EQ(Protections(b), 0u);
  // The parent keeps its own.
  EXPECT_EQ(Protections(a), 1u);
}

}  // namespace
}  // namespace korvo::tests
