// Computed head counts: the periods of a resource from its students' entry and exit dates, counts at a date and
// over weeks, the entered or the computed figure by the two settings, a group through its components, the text
// forms, and the recomputations inside the base's notifications.
#include <gtest/gtest.h>

#include <vector>

#include "PlanningRequetesEssai.h"
#include "planning/genplanning/ModificationsPubliees.h"
#include "planning/requetes/EffectifCalcule.h"
#include "planning/schema/ParametresZK_Configuration.h"
#include "serialisation/Valeurs/MethodesDomaine.h"

namespace korvo::tests {
namespace {

using V = std::vector<uint32_t>;

TDateTime Jour(int32_t AAnnee, int32_t AMois, int32_t AJour) { return EncoderDate(AAnnee, AMois, AJour); }

class Effectifs : public ::testing::Test {
 protected:
  Effectifs() {
    p.Base->ParametresConfiguration->SetGestionParEleves(true);
    // A without dates, B leaving on 15 March, C entering on 1 April.
    p.P.Sejour(a, k);
    p.P.Sejour(b, k, {}, Jour(2027, 3, 15));
    p.P.Sejour(c, k, Jour(2027, 4, 1));
    cache = TCacheEffectifCalcule::Creer(nullptr, *p.Base);
  }
  struct Periode {
    TDateTime Debut, Fin;
    V Eleves;
    friend bool operator==(const Periode&, const Periode&) = default;
  };
  std::vector<Periode> Periodes(uint32_t ARessource) {
    std::vector<Periode> r;
    for (uint32_t n : cache->Periodes().PeriodesDeRessource(ARessource)) {
      const TypeEffectifCalculeDuJour& e = *cache->Periodes().Contenu(n);
      r.push_back({e.DateEntree, e.DateSortie, e.ListeEtudiants.Items()});
    }
    return r;
  }
  TypeDomaine Semaines(TDateTime ADebut, TDateTime AFin) {
    return TMethodesDomaine::CreerDepuisDates(ADebut, AFin, PremiereDateEssai());
  }

  TPlanningRequetes p;
  TModificationsPubliees m{*p.Base};
  const uint32_t k = p.P.Ressource(TypeGenreRessource::Classe, "K");
  const uint32_t a = p.P.Eleve("A");
  const uint32_t b = p.P.Eleve("B");
  const uint32_t c = p.P.Eleve("C");
  TCacheEffectifCalcule* cache = nullptr;
};

TEST_F(Effectifs, PeriodesEtComptes) {
  const TDateTime derniere = p.Base->ParametresTemps->DerniereDate();
  EXPECT_EQ(cache->Get(k, Jour(2027, 3, 20)), 1);  // the first question computes everything
  EXPECT_EQ(Periodes(k), (std::vector<Periode>{{PremiereDateEssai(), Jour(2027, 3, 15), V{a, b}},
                                               {Jour(2027, 3, 16), Jour(2027, 3, 31), V{a}},
                                               {Jour(2027, 4, 1), derniere, V{a, c}}}));
  struct Cas {
    TDateTime Date;
    int32_t Effectif;
  } dates[] = {{Jour(2026, 9, 10), 2},
               {Jour(2027, 3, 15), 2},
               {Jour(2027, 3, 16) + 0.5, 1},
               {Jour(2027, 4, 1), 2},
               {Jour(2026, 8, 1), 0}};  // before the year: no period, even after a recomputation
  for (const Cas& d : dates) EXPECT_EQ(cache->Get(k, d.Date), d.Effectif);
  EXPECT_EQ(Periodes(k).size(), 3u);
  // Over weeks: the largest set of a period they meet, not the union.
  EXPECT_EQ(cache->Get(k, Semaines(Jour(2027, 3, 8), Jour(2027, 4, 5))), 2);
  EXPECT_EQ(cache->Get(k, Semaines(Jour(2027, 3, 22), Jour(2027, 3, 28))), 1);
  EXPECT_EQ(cache->StrEffectifCalcule(k, Jour(2027, 3, 20)), "1");
  const uint32_t vide = p.P.Ressource(TD, "Vide");
  EXPECT_EQ(cache->StrEffectifCalcule(vide, Jour(2027, 3, 20)), "");
  EXPECT_EQ(cache->StrEffectifCalcule(vide, DomaineAnneeComplete), "");
}

TEST_F(Effectifs, BornesParticulieres) {
  // D enters on the day B leaves: a one-day period holds both. E entered before the year: in every week.
  const uint32_t k2 = p.P.Ressource(TD, "K2");
  const uint32_t d = p.P.Eleve("D"), e = p.P.Eleve("E");
  p.P.Sejour(b, k2, {}, Jour(2027, 3, 15));
  p.P.Sejour(d, k2, Jour(2027, 3, 15));
  p.P.Sejour(e, k2, Jour(2026, 7, 1));
  cache->RecalculerTout();
  const std::vector<Periode> periodes = Periodes(k2);
  ASSERT_EQ(periodes.size(), 3u);
  EXPECT_EQ(periodes[1], (Periode{Jour(2027, 3, 15), Jour(2027, 3, 15), V{b, d, e}}));
  EXPECT_EQ(cache->Get(k2, TypeDomaine::Intervalle(1, 1)), 2);
  EXPECT_EQ(cache->Get(k2, Jour(2026, 8, 31)), 2);
}

TEST_F(Effectifs, SaisiOuCalcule) {
  const uint32_t prof = p.P.Ressource(Professeur, "P", 0, 0, 25);
  const uint32_t saisie = p.P.Ressource(TypeGenreRessource::Classe, "S", 0, 0, 30);
  p.P.Sejour(a, saisie);
  const uint32_t g = p.P.Ressource(Groupe, "G");
  p.P.Lien(g, k);
  p.P.Lien(g, saisie);
  const TDateTime jour = Jour(2027, 3, 20);
  const TypeDomaine annee = DomaineAnneeComplete;
  struct Cas {
    bool Gestion, Effectif;
    int32_t Prof, Saisie, K, Groupe;
  } cas[] = {
      {true, false, 25, 30, 1, 31},  // the group: S's 30 entered, K's 1 computed
      {true, true, 25, 1, 1, 1},     // the group: the union of A (in both)
      {false, false, 25, 30, 0, 0},  // nothing computed: the entered figures (none for the group)
      {false, true, 25, 30, 0, 0},
  };
  for (const Cas& t : cas) {
    SCOPED_TRACE(::testing::Message() << "gestion " << t.Gestion << " effectif " << t.Effectif);
    p.Base->ParametresConfiguration->SetGestionParEleves(t.Gestion);
    p.Base->ParametresConfiguration->SetGestionEffectif(t.Effectif);
    cache->RecalculerTout();
    EXPECT_EQ(cache->EffectifRessourceSelonGestionEffectif(prof, jour), t.Prof);
    EXPECT_EQ(cache->EffectifRessourceSelonGestionEffectif(saisie, jour), t.Saisie);
    EXPECT_EQ(cache->EffectifRessourceSelonGestionEffectif(k, jour), t.K);
    EXPECT_EQ(cache->EffectifRessourceSelonGestionEffectif(g, jour), t.Groupe);
    EXPECT_EQ(cache->StrEffectifRessourceSelonGestionEffectif(k, jour), t.K > 0 ? "1" : "");
    if (!t.Gestion) {
      EXPECT_EQ(cache->Periodes().Nombre(), 0u);
    }
  }
  // What a resource adds to a course: a figure or a list, never both.
  p.Base->ParametresConfiguration->SetGestionParEleves(true);
  p.Base->ParametresConfiguration->SetGestionEffectif(false);
  V eleves{99};
  int32_t effectif = -1;
  cache->EffectifRessourceASommerPourCours(prof, annee, eleves, effectif);
  EXPECT_EQ(effectif, 25);
  EXPECT_TRUE(eleves.empty());
  cache->EffectifRessourceASommerPourCours(k, annee, eleves, effectif);
  EXPECT_EQ(effectif, 0);
  EXPECT_EQ(eleves, (V{a, b}));
  cache->EffectifRessourceASommerPourCours(g, annee, eleves, effectif);
  EXPECT_EQ(effectif, 32);  // S's 30 entered and K's two students
  EXPECT_EQ(eleves, (V{a, b}));
}

TEST_F(Effectifs, RecalculsDansLesNotifications) {
  const TDateTime jour = Jour(2027, 3, 20);
  const uint32_t k2 = p.P.Ressource(TD, "K2");
  EXPECT_EQ(cache->Get(k, jour), 1);
  const uint32_t d = p.P.Eleve("D");
  const uint32_t r = m.Sejour(d, k);
  EXPECT_EQ(cache->Get(k, jour), 2);
  // The relation moves to K2: both resources are counted again.
  m.ChangerSejour(r, k2);
  EXPECT_EQ(cache->Get(k, jour), 1);
  EXPECT_EQ(cache->Get(k2, jour), 1);
  // Deleting the last relation of K2 leaves it no period.
  m.Supprimer(p.Base->XiRelationRessourceEleve, r);
  EXPECT_TRUE(Periodes(k2).empty());
  EXPECT_EQ(cache->Get(k2, jour), 0);
  // A new first date: every period is rebuilt from it.
  p.Base->ParametresTemps->SetPremiereDate(PremiereDateEssai() + 7.0);
  EXPECT_EQ(Periodes(k).front().Debut, PremiereDateEssai() + 7.0);
  // Without student management the table empties at once.
  p.Base->ParametresConfiguration->SetGestionParEleves(false);
  EXPECT_EQ(cache->Periodes().Nombre(), 0u);
  EXPECT_EQ(cache->Get(k, jour), 0);
}

}  // namespace
}  // namespace korvo::tests
