// Cumulation per place: sums and disjunctions per week, homogeneity, thresholds and the details of contributions.
#include "planning/placement/CalCumul.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <random>
#include <tuple>
#include <vector>

#include "DoublesPlacement.h"
#include "tables/RecycleurZones.h"

namespace korvo {
namespace {

using essais::De;
using essais::Semaines;
using essais::TContexteEvalEssai;
using essais::TContexteMasterEssai;
using essais::TRessourceEvalueeEssai;

struct BancCumul {
  TContexteMasterEssai Master{5, 12};
  TContexteEvalEssai Contexte{Master, 1, 1};
  TRessourceEvalueeEssai* Ressource = Contexte.AjouterRessource(4);
  TRessourceCousine* Elle = Contexte.Cousine(4);
  TRessourceCousine* Autre = Contexte.Cousine(8);
  TRessourceCousine* Troisieme = Contexte.Cousine(9);

  TCousinage* Cousin(uint32_t ACours, TRessourceCousine* ACousine) {
    return Contexte.CreerCousinage(Ressource, ACours, TypeDependanceCousinage::cFixe, {1, 1}, 1, De(1, 9), De(1, 9), {},
                                   ACousine);
  }
};

TEST(CalCumulTest, IncrementsNulsEtMaximum) {
  BancCumul b;
  TCumul c{};
  c.FRessource = b.Ressource;
  c.Incrementer(b.Elle, De(1, 3), 0);
  c.Incrementer(b.Elle, DomaineVide, 5);
  EXPECT_EQ(c.NbElems, 0);
  EXPECT_TRUE(c.Domaine.EstVide());
  c.Incrementer(b.Elle, De(1, 3), 2);
  c.Incrementer(b.Elle, De(3, 4), 3);
  EXPECT_EQ(c.NbElems, 2);
  EXPECT_EQ(c.Domaine, De(1, 4));
  EXPECT_EQ(c.CumulParSemaine[2], 5);
  EXPECT_EQ(c.CumulMax, 5);
  EXPECT_EQ(c.DomaineDepassantSeuil(2, DomaineAnneeComplete), De(3, 4));
  EXPECT_EQ(c.DomaineDepassantSeuil(2, Semaines({4, 40})), Semaines({4}));
  EXPECT_EQ(c.DomaineDepassantSeuil(-1, Semaines({40})), DomaineVide);  // week 40 received nothing

  c.Disjonction(b.Elle, Semaines({1}), 0);
  EXPECT_EQ(c.NbElems, 2);
  c.Disjonction(b.Elle, Semaines({1, 9}), 4);
  EXPECT_EQ(c.CumulMax, INT_MAX);
  EXPECT_EQ(c.CumulParSemaine[0], 6);
  EXPECT_EQ(c.CumulParSemaine[8], 4);
  EXPECT_EQ(c.NbElems, 3);
  EXPECT_TRUE(c.Homogene());

  TCumul copie{};
  copie.SetCumul(c);
  EXPECT_EQ(copie.CumulParSemaine, c.CumulParSemaine);
  EXPECT_EQ(copie.NbElems, 3);
  EXPECT_EQ(copie.RefPremierDetail, nullptr);
}

TEST(CalCumulTest, Homogeneite) {
  BancCumul b;
  b.Ressource->Couvrantes = {5};
  TCumul c{};
  c.FRessource = b.Ressource;
  EXPECT_TRUE(c.Homogene());
  c.Incrementer(b.Elle, De(1, 2), 1);
  EXPECT_TRUE(c.Homogene());
  c.Incrementer(b.Autre, De(1, 2), 1);  // the one other resource tolerated
  c.Incrementer(b.Autre, De(1, 2), 1);
  EXPECT_TRUE(c.Homogene());
  EXPECT_EQ(c.FRessourcePartielle, b.Autre);
  c.Incrementer(b.Troisieme, De(1, 2), 1);
  EXPECT_FALSE(c.Homogene());

  TCumul d{};
  d.FRessource = b.Ressource;
  d.Disjonction(b.Autre, Semaines({1}), 1);  // no tolerance for a disjunction
  EXPECT_FALSE(d.Homogene());

  TCumul e{};
  e.FRessource = b.Ressource;
  TypeIntegerParSemaine rien{}, deux{};
  deux[1] = 2;
  e.Cumuler(nullptr, rien, DomaineAnneeComplete);  // nothing changes: still homogeneous
  EXPECT_TRUE(e.Homogene());
  EXPECT_EQ(e.NbElems, 0);
  e.Cumuler(b.Elle, deux, Semaines({1, 2}));
  EXPECT_TRUE(e.Homogene());
  EXPECT_EQ(e.Domaine, Semaines({2}));
  e.Cumuler(nullptr, deux, Semaines({2}));  // none never covers
  EXPECT_FALSE(e.Homogene());
  EXPECT_EQ(e.CumulMax, 4);
}

TEST(CalCumulTest, CumulsParPositionEtDetails) {
  BancCumul b;
  TCousinage* x = b.Cousin(30, b.Elle);
  TCousinage* y = b.Cousin(31, b.Autre);
  TCumuls avec(3, b.Ressource);
  EXPECT_TRUE(avec.EstVide());
  EXPECT_EQ(avec.GetCumul(1), nullptr);
  EXPECT_EQ(avec.GetCumul(7), nullptr);
  EXPECT_EQ(avec.GetOrCreateCumul(-1), nullptr);
  avec.IncrementerCumul(1, x, 2, De(1, 2));
  EXPECT_FALSE(avec.EstVide());
  TCumul* c = avec.GetCumul(1);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->FRessource, b.Ressource);
  avec.IncrementerCumul(1, y, 0, De(1, 2));  // no contribution: no detail either
  avec.DisjonctionCumul(1, y, 8, Semaines({5}));
  EXPECT_FALSE(c->Homogene());
  std::vector<uint32_t> cours;
  for (TDetailCumul* d = c->RefPremierDetail; d; d = d->DetailSuivant) cours.push_back(d->Cousinage->NumeroCousin);
  EXPECT_EQ(cours, (std::vector<uint32_t>{31, 30}));
  EXPECT_EQ(c->RefPremierDetail->Contrib, 8);
  c->AjouterDetail(nullptr);
  EXPECT_EQ(c->RefPremierDetail->Cousinage, y);

  TCumuls sans(3, b.Ressource, false);
  for (int i = 0; i < 50; ++i) sans.IncrementerCumul(2, x, 1, Semaines({3}));
  EXPECT_EQ(sans.GetCumul(2)->RefPremierDetail, nullptr);
  EXPECT_EQ(sans.GetCumul(2)->CumulParSemaine[2], 50);

  TCumulParPlace parPlace(TypeGrille::Master(5, 12), b.Ressource);
  parPlace.IncrementerCumul({2, 3}, x, 1, Semaines({1}));
  parPlace.IncrementerCumul(CoordHorsGrille(), x, 1, Semaines({1}));
  EXPECT_EQ(parPlace.GetCumul({2, 3})->NbElems, 1);
  EXPECT_EQ(parPlace.GetCumul(CoordHorsGrille()), nullptr);
  EXPECT_EQ(parPlace.GetOrCreateCumul({5, 0}), nullptr);
  EXPECT_EQ(parPlace.TCumuls::GetCumul(27)->NbElems, 1);
}

// Tables of cumuls on one recycler in turn: each takes back the blocks of cumuls and details the previous one gave
// back and answers like a table on fresh memory.
TEST(CalCumulTest, CumulsSurZonesRecycleesCommeNeufs) {
  BancCumul b;
  std::vector<TCousinage*> cousins;
  for (uint32_t n = 0; n < 6; ++n) cousins.push_back(b.Cousin(30 + n, n % 2 ? b.Autre : b.Elle));
  const TypeGrille g = TypeGrille::Master(5, 12);
  TRecycleurZones recycleur;
  const auto lire = [](const TCumul* c) {
    std::vector<std::tuple<TCousinage*, int32_t, TypeDomaine>> details;
    if (!c) return std::make_tuple(false, TypeIntegerParSemaine{}, 0, TypeDomaine{}, details);
    for (const TDetailCumul* d = c->RefPremierDetail; d; d = d->DetailSuivant)
      details.emplace_back(d->Cousinage, d->Contrib, d->Domaine);
    return std::make_tuple(c->Homogene(), c->CumulParSemaine, c->CumulMax, c->Domaine, details);
  };
  size_t gardes = 0;
  for (uint32_t tour = 0; tour < 4; ++tour) {
    std::mt19937 alea(20261215 + tour % 2);  // turns 0 and 2, 1 and 3 fill the same way
    std::uniform_int_distribution<int32_t> semaine(1, 52), jour(0, 4), heure(0, 11), contribution(0, 3), qui(0, 5);
    TCumulParPlace neuf(g, b.Ressource, true);
    auto recycle = std::make_unique<TCumulParPlace>(g, b.Ressource, true, &recycleur);
    for (int32_t pas = 0; pas < 400; ++pas) {
      const TypeCoordGrille c{jour(alea), heure(alea)};
      TCousinage* x = cousins[static_cast<size_t>(qui(alea))];
      const int32_t k = contribution(alea), s = semaine(alea);
      const TypeDomaine d = De(std::min(s, 30), std::max(s, 30));
      neuf.IncrementerCumul(c, x, k, d);
      recycle->IncrementerCumul(c, x, k, d);
    }
    for (const TypeCoordGrille& c : TIterateurGrille(g))
      ASSERT_EQ(lire(recycle->GetCumul(c)), lire(neuf.GetCumul(c))) << tour << ' ' << c.Dump();
    if (tour >= 1) EXPECT_LT(recycleur.OctetsGardes(), gardes) << tour;  // blocks taken back
    recycle.reset();
    EXPECT_GT(recycleur.OctetsGardes(), 0u);
    if (tour >= 2) EXPECT_EQ(recycleur.OctetsGardes(), gardes) << tour;  // a filling seen before needs no new block
    gardes = std::max(gardes, recycleur.OctetsGardes());
  }
}

TEST(CalCumulTest, CumulPartageCopieALaPremiereEcriture) {
  BancCumul b;
  TCousinage* x = b.Cousin(30, b.Elle);
  TCousinage* y = b.Cousin(31, b.Autre);
  TCumuls cumuls(3, b.Ressource);
  TCumul* modele = cumuls.NouveauCumul();
  EXPECT_EQ(modele->FRessource, b.Ressource);
  EXPECT_TRUE(cumuls.EstVide());  // a model at no position fills nothing
  cumuls.IncrementerCumul(*modele, x, 2, De(1, 2));
  cumuls.Partager(0, modele);
  cumuls.Partager(1, modele);
  cumuls.Partager(5, modele);
  EXPECT_FALSE(cumuls.EstVide());
  EXPECT_EQ(cumuls.GetCumul(0), modele);
  EXPECT_EQ(cumuls.GetCumul(1), modele);

  // Position 1 writes: it gets its own copy, with its new detail in front of the model's.
  cumuls.IncrementerCumul(1, y, 3, Semaines({2}));
  const TCumul* propre = cumuls.GetCumul(1);
  ASSERT_NE(propre, modele);
  EXPECT_EQ(propre->CumulParSemaine[1], 5);
  EXPECT_EQ(propre->CumulMax, 5);
  ASSERT_NE(propre->RefPremierDetail, nullptr);
  EXPECT_EQ(propre->RefPremierDetail->Cousinage, y);
  EXPECT_EQ(propre->RefPremierDetail->DetailSuivant, modele->RefPremierDetail);
  // The model and the other position are untouched.
  EXPECT_EQ(cumuls.GetCumul(0), modele);
  EXPECT_EQ(modele->CumulParSemaine[1], 2);
  EXPECT_EQ(modele->RefPremierDetail->DetailSuivant, nullptr);
  // A second write at position 1 goes to its copy.
  cumuls.DisjonctionCumul(1, x, 4, Semaines({3}));
  EXPECT_EQ(cumuls.GetCumul(1), propre);
}

// A place's cumul taken from the day's equals the one made by adding each part there: random parts (contributions
// of 0, negative or saturating now and then, cousins covered or not, stray bits outside weeks 1-52, weeks lost at
// the place or not), with and without details. When the shortcut declines, nothing is made.
TEST(CalCumulTest, CumulDeduitDuJourCommeAjouteParPart) {
  BancCumul b;
  b.Ressource->Couvrantes = {5};
  std::mt19937_64 alea(5051);
  std::vector<TCousinage*> cousins;
  for (uint32_t i = 0; i < 8; ++i)
    cousins.push_back(b.Cousin(40 + i, i % 4 == 0 ? b.Autre : (i % 4 == 1 ? b.Troisieme : b.Elle)));
  const auto detailsDe = [](const TCumul& c) {
    std::vector<std::tuple<TCousinage*, uint64_t, int32_t>> v;
    for (const TDetailCumul* d = c.RefPremierDetail; d; d = d->DetailSuivant)
      v.emplace_back(d->Cousinage, d->Domaine.Valeur(), d->Contrib);
    return v;
  };
  int deduits = 0;
  for (int essai = 0; essai < 3000; ++essai) {
    const bool avecDetails = essai % 3 != 0;
    TCumuls cumuls(2, b.Ressource, avecDetails);
    std::vector<TPartCumul> parts;
    const size_t n = alea() % 7;
    for (size_t i = 0; i < n; ++i) {
      TPartCumul x;
      x.Cousinage = cousins[alea() % cousins.size()];
      const uint64_t r = alea() % 40;
      x.Contrib = r == 0 ? 0 : (r == 1 ? -1 : (r == 2 ? INT_MAX / 2 : static_cast<int32_t>(1 + alea() % 5)));
      x.Jour = TypeDomaine::DepuisValeur(alea() % 6 == 0 ? 0 : alea() & alea());
      const uint64_t directs = alea() % 2 == 0 ? 0 : (alea() % 3 == 0 ? ~uint64_t{0} : alea() & alea() & alea());
      x.Place = x.Jour - TypeDomaine::DepuisValeur(directs);
      parts.push_back(x);
    }
    TCumul* jour = cumuls.NouveauCumul();
    for (const TPartCumul& x : parts) cumuls.IncrementerCumul(*jour, x.Cousinage, x.Contrib, x.Jour);
    for (const TPartCumul& x : parts)
      if (!x.Place.EstVide()) cumuls.IncrementerCumul(0, x.Cousinage, x.Contrib, x.Place);
    if (!cumuls.DeduireCumul(1, *jour, parts)) {
      ASSERT_EQ(cumuls.GetCumul(1), nullptr) << essai;
      continue;
    }
    ++deduits;
    const TCumul* attendu = cumuls.GetCumul(0);
    const TCumul* deduit = cumuls.GetCumul(1);
    ASSERT_EQ(attendu == nullptr, deduit == nullptr) << essai;
    if (!attendu) continue;
    EXPECT_EQ(deduit->CumulParSemaine, attendu->CumulParSemaine) << essai;
    EXPECT_EQ(deduit->CumulMax, attendu->CumulMax) << essai;
    EXPECT_EQ(deduit->Domaine.Valeur(), attendu->Domaine.Valeur()) << essai;
    EXPECT_EQ(deduit->NbElems, attendu->NbElems) << essai;
    EXPECT_EQ(deduit->FRessource, attendu->FRessource) << essai;
    EXPECT_EQ(deduit->FRessourcePartielle, attendu->FRessourcePartielle) << essai;
    EXPECT_EQ(detailsDe(*deduit), detailsDe(*attendu)) << essai;
    // The day's cumul is untouched.
    EXPECT_EQ(cumuls.GetCumul(0)->RefPremierDetail == nullptr, !avecDetails || attendu->NbElems == 0) << essai;
  }
  EXPECT_GT(deduits, 1500);

  // A position outside or already in use is declined.
  TCumuls cumuls(2, b.Ressource);
  TCumul* jour = cumuls.NouveauCumul();
  const std::vector<TPartCumul> une{{cousins[2], 2, De(1, 4), De(1, 2)}};
  cumuls.IncrementerCumul(*jour, cousins[2], 2, De(1, 4));
  EXPECT_FALSE(cumuls.DeduireCumul(2, *jour, une));
  EXPECT_FALSE(cumuls.DeduireCumul(-1, *jour, une));
  ASSERT_TRUE(cumuls.DeduireCumul(0, *jour, une));
  EXPECT_EQ(cumuls.GetCumul(0)->CumulParSemaine[2], 0);
  EXPECT_EQ(cumuls.GetCumul(0)->CumulMax, 2);
  EXPECT_FALSE(cumuls.DeduireCumul(0, *jour, une));
  EXPECT_EQ(jour->CumulParSemaine[2], 2);
}

}  // namespace
}  // namespace korvo
