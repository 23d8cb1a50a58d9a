// The evaluation of a course: the best place with its five-step comparison and the half-board distance, the
// placeable weeks, the mobile cap, and both checked against a reference written from the rules over random symptoms,
// values, states and priority places.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <random>
#include <stdexcept>
#include <tuple>
#include <vector>

#include "PlanningEvaluationEssai.h"
#include "planning/evaluation/EvaluationCours.h"
#include "planning/placement/CalSemaines.h"
#include "planning/placement/DiagnosticPlaceCours.h"
#include "planning/schema/ParametresZK_DemiPension.h"
#include "planning/schema/TableZK_Cours.h"

namespace korvo::tests {
namespace {

using S = TypeDomaine;

// Symptom index → symptom: 1 tolerated, 2 blocking, 3 holiday, 4 not forcable.
constexpr std::array<TypeSymptome, 5> kSymptomes{_DAucune, _DIndispoCours, _DOccupe, _DJourFerie, _DOccupeVerrouille};

TypeEnsembleCardinal Places(std::initializer_list<uint32_t> APlaces) {
  TypeEnsembleCardinal e;
  for (uint32_t p : APlaces) e.Add(p);
  return e;
}

// What the test puts at each start coordinate (by its row-major index in the master grid) and week.
struct TTableEssai {
  int32_t NbHoraires = 1;
  std::vector<std::array<uint8_t, 53>> Symptome;
  std::vector<std::array<int32_t, 53>> Valeur;
  bool InterSemaine = false;
  bool Lever = false;

  size_t Indice(const TypeCoordGrille& C) const { return static_cast<size_t>(C.Jour * NbHoraires + C.Horaire); }
};

class TContrainteTable : public TContrainte {
 public:
  TContrainteTable(TContexteEval* AContexte, const TTableEssai& ATable) : TContrainte(AContexte), FTable(ATable) {}
  bool Appliquer() override { return true; }
  void CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiag) override {
    if (FTable.Lever) throw std::runtime_error("diagnostic");
    const auto& s = FTable.Symptome[FTable.Indice(ACoord)];
    for (int32_t w = 1; w <= 52; ++w)
      if (s[static_cast<size_t>(w)] != 0) {
        TypeElementDiagnostic e;
        e.InitPourCours(kSymptomes[s[static_cast<size_t>(w)]], S::Semaine(w));
        ADiag.Ajouter(e);
      }
  }
  void CalculerValeur(const TypeCoordGrille& ACoord, TValeurPlace& AValeur) override {
    const auto& v = FTable.Valeur[FTable.Indice(ACoord)];
    TypeIntegerParSemaine t{};
    for (int32_t w = 1; w <= 52; ++w) t[static_cast<size_t>(w - 1)] = v[static_cast<size_t>(w)];
    static_cast<TValeurPlaceCours&>(AValeur).AjouterValeurs(t, GVP_AncienneValeurEvalRess, DomaineAnneeComplete);
  }
  TypeCategoriesContraintes GetCategories() const override {
    return FTable.InterSemaine ? TypeCategoriesContraintes{TypeCategorieContrainte::cCategorieContrainteInterSemaine}
                               : TypeCategoriesContraintes{};
  }

 private:
  const TTableEssai& FTable;
};

// The three per-place tables of the best-place search, on one grid.
struct TTablesPlace {
  explicit TTablesPlace(const TypeGrille& AGrille) {
    Semaines.Init(AGrille);
    Impossibles.Init(AGrille);
    Categories.Init(AGrille);
  }
  TypeDomaineParPlace Semaines, Impossibles;
  TypeTrucParPlace<TypeCategorieSymptome> Categories;
};

class EvaluationCoursTest : public ::testing::Test {
 protected:
  void SetUp() override { TValeurPlaceCours::DeclarerCoefs(1, 1, 1, 1); }

  // A course of weeks 1..ASemaines.
  uint32_t Cours(TypeEtatCours AEtat, int32_t APlace, int32_t ADuree, int32_t ASemaines, bool AMobile = false,
                 int32_t ANombreSemaines = 0, TypeGenreFractionnement AFractionnement = NonFractionnable) {
    const uint32_t cours = p.P.Cours(AEtat, APlace, ADuree, S::Intervalle(1, ASemaines));
    TypeCours c = *p.Base->XiCours->Contenu(cours);
    c.CoursMobile = AMobile;
    c.NombreSemaines = ANombreSemaines;
    c.Fractionnement = AFractionnement;
    p.Base->XiCours->Modifier(cours, c);
    return cours;
  }
  // An evaluation of the course on a master of ANbJours × ANbHoraires over weeks 1..ASemaines, with the test's
  // table as its constraint; the table is emptied.
  std::unique_ptr<TEvaluationCours> Evaluation(uint32_t ACours, int32_t ANbJours, int32_t ANbHoraires,
                                               int32_t ASemaines, int32_t ADuree) {
    Table.NbHoraires = ANbHoraires;
    Table.Symptome.assign(static_cast<size_t>(ANbJours * ANbHoraires), {});
    Table.Valeur.assign(static_cast<size_t>(ANbJours * ANbHoraires), {});
    auto master = std::make_unique<TContexteMasterZK>(*p.Base, ANbJours, ANbHoraires, S::Intervalle(1, ASemaines));
    auto eval = std::make_unique<TEvaluationCours>(
        std::make_unique<TContexteEvalCours>(std::move(master), ACours, ADuree, S()), false);
    eval->AjouterContrainte(std::make_unique<TContrainteTable>(&eval->Contexte(), Table));
    return eval;
  }
  void Symptome(const TypeCoordGrille& C, const S& ASemaines, uint8_t ASymptome) {
    PourChaqueSemaine(ASemaines,
                      [&](int32_t w) { Table.Symptome[Table.Indice(C)][static_cast<size_t>(w)] = ASymptome; });
  }

  TPlanningEvaluation p;
  TTableEssai Table;
};

TEST_F(EvaluationCoursTest, EgalitesDepartageesParDemiPensionPuisOrdre) {
  const uint32_t cours = Cours(APoser, 12, 1, 4);
  TypeCoordGrille coord;
  S semaines;
  {
    auto eval = Evaluation(cours, 2, 6, 4, 1);
    // Without gathering around the half-board, the earliest slot; all equal otherwise.
    EXPECT_TRUE(eval->MeilleurePlaceCours(S::Intervalle(1, 4), 4, {}, coord, semaines));
    EXPECT_EQ(coord, CoordGrille(0, 0));
    EXPECT_EQ(semaines, S::Intervalle(1, 4));
  }
  p.Base->ParametresDemiPension->SetRegroupementAutourDP(true);
  p.Base->ParametresDemiPension->SetPlaceDemiJournee(3);
  auto eval = Evaluation(cours, 2, 6, 4, 1);
  // Slots 2 (ends at 3) and 3 (starts at 3) are both at distance 0: the first in row order wins.
  EXPECT_EQ(eval->DistanceDemiPension(CoordGrille(1, 2)), 0);
  EXPECT_EQ(eval->DistanceDemiPension(CoordGrille(1, 5)), 2);
  EXPECT_TRUE(eval->MeilleurePlaceCours(S::Intervalle(1, 4), 4, {}, coord, semaines));
  EXPECT_EQ(coord, CoordGrille(0, 2));
  EXPECT_EQ(eval->NbSemainesMobiles(), 0);
}

TEST_F(EvaluationCoursTest, PrioriteCurrentEtNombreDeSemaines) {
  // The course sits at place 8 = (1,2) of a 2 × 6 master.
  const uint32_t cours = Cours(Pose, 8, 1, 4);
  auto eval = Evaluation(cours, 2, 6, 4, 1);
  // Week 2 blocked everywhere but at (1,4): the priority place (0,0) and the current one offer 3 weeks.
  for (int32_t j = 0; j < 2; ++j)
    for (int32_t h = 0; h < 6; ++h)
      if (CoordGrille(j, h) != CoordGrille(1, 4)) Symptome(CoordGrille(j, h), S::Semaine(2), 2);
  TypeCoordGrille coord;
  S semaines;
  EXPECT_TRUE(eval->MeilleurePlaceCours(S::Intervalle(1, 4), 4, Places({0u}), coord, semaines));
  EXPECT_EQ(coord, CoordGrille(1, 4));
  EXPECT_EQ(semaines, S::Intervalle(1, 4));
  // Week 2 blocked at (1,4) too: the priority place beats the current one, which beats the first.
  auto eval2 = Evaluation(cours, 2, 6, 4, 1);
  for (int32_t j = 0; j < 2; ++j)
    for (int32_t h = 0; h < 6; ++h) Symptome(CoordGrille(j, h), S::Semaine(2), 2);
  EXPECT_TRUE(eval2->MeilleurePlaceCours(S::Intervalle(1, 4), 4, Places({7u}), coord, semaines));
  EXPECT_EQ(coord, CoordGrille(1, 1));
  EXPECT_EQ(semaines, S::Semaine(1) + S::Intervalle(3, 4));
  EXPECT_TRUE(eval2->MeilleurePlaceCours(S::Intervalle(1, 4), 4, {}, coord, semaines));
  EXPECT_EQ(coord, CoordGrille(1, 2));
}

TEST_F(EvaluationCoursTest, ToutForceOuRienADemander) {
  const uint32_t cours = Cours(APoser, 12, 2, 4);
  auto eval = Evaluation(cours, 2, 6, 4, 2);
  // Everywhere weeks 1-2 blocked and 3-4 not forcable, except (1,1): weeks 1-3 blocked.
  for (int32_t j = 0; j < 2; ++j)
    for (int32_t h = 0; h < 5; ++h) {
      Symptome(CoordGrille(j, h), S::Intervalle(1, 2), 2);
      Symptome(CoordGrille(j, h), S::Intervalle(3, 4), 4);
    }
  Symptome(CoordGrille(1, 1), S::Semaine(3), 2);
  TypeCoordGrille coord;
  S semaines;
  TTablesPlace t(eval->Contexte().GrilleEval());
  TIntegerParSemaineParPlace valeurs(eval->Contexte().GrilleEval());
  EXPECT_FALSE(eval->MeilleurePlaceCours(S::Intervalle(1, 4), 4, false, {}, coord, semaines, t.Semaines, t.Impossibles,
                                         t.Categories, &valeurs));
  EXPECT_EQ(coord, CoordHorsGrille());
  EXPECT_EQ(semaines, S::Intervalle(1, 3));
  EXPECT_EQ(t.Semaines.Get(CoordGrille(0, 0)), S::Intervalle(1, 2));
  EXPECT_EQ(t.Impossibles.Get(CoordGrille(0, 0)), S::Intervalle(1, 4));
  EXPECT_EQ(t.Categories.Get(CoordGrille(1, 1)), TDiagnosticPlaceCours::CategorieBloquante);

  // No week asked: nothing scanned, nothing written.
  t.Categories.Set(CoordGrille(0, 0), 77);
  EXPECT_FALSE(
      eval->MeilleurePlaceCours(S(), 4, false, {}, coord, semaines, t.Semaines, t.Impossibles, t.Categories, &valeurs));
  EXPECT_EQ(coord, CoordHorsGrille());
  EXPECT_TRUE(semaines.EstVide());
  EXPECT_EQ(t.Categories.Get(CoordGrille(0, 0)), 77);
}

TEST_F(EvaluationCoursTest, SeancesPlacablesSuperposables) {
  const uint32_t cours = Cours(APoser, 12, 1, 8, false, 0, Superposable);
  auto eval = Evaluation(cours, 2, 6, 8, 1);
  for (int32_t j = 0; j < 2; ++j)
    for (int32_t h = 0; h < 6; ++h) Symptome(CoordGrille(j, h), S::Intervalle(5, 8), 2);
  struct {
    int32_t Demande;
    bool Resultat;
    int32_t MemePlace, Total;
  } const cas[] = {{6, false, 4, 4}, {3, true, 4, 3}, {4, true, 4, 4}};
  for (const auto& c : cas) {
    int32_t memePlace = -1, total = -1;
    EXPECT_EQ(eval->NbSeancesPlacables(S::Intervalle(1, 8), c.Demande, memePlace, total), c.Resultat) << c.Demande;
    EXPECT_EQ(memePlace, c.MemePlace) << c.Demande;
    EXPECT_EQ(total, c.Total) << c.Demande;
  }
  int32_t memePlace = -1, total = -1;
  EXPECT_TRUE(eval->NbSeancesPlacables(S(), 6, memePlace, total));
  EXPECT_EQ(memePlace, 0);
  EXPECT_EQ(total, 0);
}

TEST_F(EvaluationCoursTest, CoursMobilePlafonneEtSemainesMobilesRemisesAZero) {
  const uint32_t cours = Cours(APoser, 12, 1, 8, true, 3);
  auto eval = Evaluation(cours, 2, 6, 8, 1);
  TypeCoordGrille coord;
  S semaines;
  EXPECT_TRUE(eval->MeilleurePlaceCours(S::Intervalle(1, 8), 5, {}, coord, semaines));
  EXPECT_EQ(semaines.NombreSemaines(), 3);
  EXPECT_EQ(eval->NbSemainesMobiles(), 0);
  // An evaluation raising inside the scan leaves no week count behind.
  auto eval2 = Evaluation(cours, 2, 6, 8, 1);
  Table.Lever = true;
  EXPECT_THROW(eval2->MeilleurePlaceCours(S::Intervalle(1, 8), 5, {}, coord, semaines), std::runtime_error);
  EXPECT_EQ(eval2->NbSemainesMobiles(), 0);
  int32_t memePlace = 0, total = 0;
  EXPECT_THROW(eval2->NbSeancesPlacables(S::Intervalle(1, 8), 5, memePlace, total), std::runtime_error);
  EXPECT_EQ(eval2->NbSemainesMobiles(), 0);
}

// The weeks chosen at one coordinate by the week rules: weeks by (category, -value when mobile, week); the best
// forcable category present is taken, a worse forcable one ends the choice, non-forcable ones are skipped; a mobile
// course stops at its cap.
S SemainesReference(const std::array<uint8_t, 53>& ASymptome, const std::array<int32_t, 53>& AValeur, const S& ADemande,
                    int32_t ACapMobile, S& AImpossibles, int32_t& APlusHaute) {
  std::vector<std::tuple<int32_t, int32_t, int32_t>> ordre;
  AImpossibles = S();
  PourChaqueSemaine(ADemande, [&](int32_t w) {
    const int32_t cat = ASymptome[static_cast<size_t>(w)];
    ordre.emplace_back(cat, ACapMobile > 0 ? -AValeur[static_cast<size_t>(w)] : 0, w);
    if (cat != 0) AImpossibles.AjouterSemaine(w);
  });
  std::sort(ordre.begin(), ordre.end());
  S choisies;
  int32_t meilleure = -1;
  APlusHaute = 255;
  for (const auto& [cat, v, w] : ordre) {
    const bool nonForcable = cat >= 4;
    if (meilleure < 0) {
      if (nonForcable) continue;
      meilleure = cat;
    } else if (cat != meilleure) {
      if (nonForcable) continue;
      break;
    }
    if (ACapMobile > 0 && choisies.NombreSemaines() >= ACapMobile) break;
    choisies.AjouterSemaine(w);
    APlusHaute = cat;
  }
  return choisies;
}

TEST_F(EvaluationCoursTest, MeilleurePlaceEtSeancesPlacablesContreUneReference) {
  std::mt19937 alea(4049);
  constexpr TypeEtatCours kEtats[] = {EnEchec, Impose, TjsPose, Pose, APoser, NonPlacable};
  for (int32_t cas = 0; cas < 300; ++cas) {
    const int32_t jours = 2 + static_cast<int32_t>(alea() % 2), horaires = 6 + static_cast<int32_t>(alea() % 3);
    const int32_t nbSemaines = 6 + static_cast<int32_t>(alea() % 5), duree = 1 + static_cast<int32_t>(alea() % 2);
    const bool mobile = alea() % 2 == 0;
    const int32_t nombreSemaines = 1 + static_cast<int32_t>(alea() % 6);
    const TypeEtatCours etat = kEtats[alea() % 6];
    const int32_t place = static_cast<int32_t>(alea() % static_cast<uint32_t>(jours * horaires + 1));
    const auto fractionnement = static_cast<TypeGenreFractionnement>(alea() % 3);
    const int32_t demande = 1 + static_cast<int32_t>(alea() % 8);
    const bool demiPension = alea() % 2 == 0;
    const int32_t placeDP = static_cast<int32_t>(alea() % static_cast<uint32_t>(horaires));
    p.Base->ParametresDemiPension->SetRegroupementAutourDP(demiPension);
    p.Base->ParametresDemiPension->SetPlaceDemiJournee(placeDP);
    const uint32_t cours = Cours(etat, place, duree, nbSemaines, mobile, nombreSemaines, fractionnement);
    // The residual search is left out of the reference: no inter-week constraint on a placed course.
    const bool placeCours = etat == Impose || etat == TjsPose || etat == Pose;
    Table.InterSemaine = !placeCours && alea() % 3 == 0;
    auto eval = Evaluation(cours, jours, horaires, nbSemaines, duree);
    auto eval2 = Evaluation(cours, jours, horaires, nbSemaines, duree);  // its own week evaluators
    for (size_t i = 0; i < Table.Symptome.size(); ++i)
      for (int32_t w = 1; w <= 52; ++w) {
        Table.Symptome[i][static_cast<size_t>(w)] = alea() % 3 == 0 ? static_cast<uint8_t>(alea() % 5) : 0;
        Table.Valeur[i][static_cast<size_t>(w)] = static_cast<int32_t>(alea() % 7) - 3;
      }
    TypeEnsembleCardinal prioritaires;
    for (int32_t k = 0; k < 3; ++k) prioritaires.Add(alea() % static_cast<uint32_t>(jours * horaires));
    S demandees;
    for (int32_t w = 1; w <= nbSemaines + 2; ++w)
      if (alea() % 10 < 8) demandees.AjouterSemaine(w);
    const S evaluees = demandees * S::Intervalle(1, nbSemaines);
    const int32_t cap = mobile ? std::min(demande, nombreSemaines) : 0;
    const TypeCoordGrille actuelle =
        place < jours * horaires ? CoordGrille(place / horaires, place % horaires) : CoordHorsGrille();

    // The reference: every coordinate's candidate, the best by the five steps, the first among equals.
    std::tuple<bool, int32_t, int64_t, int32_t, int32_t> cleMeilleure{false, 0, 0, 0, -horaires};
    TypeCoordGrille coordAttendue = CoordHorsGrille();
    S semainesAttendues, union_;
    bool premier = true;
    TTablesPlace attendues(eval->Contexte().GrilleEval());
    int32_t memePlaceAttendu = 0;
    S memePlaceDomaine;
    for (int32_t j = 0; j < jours; ++j)
      for (int32_t h = 0; h + duree <= horaires; ++h) {
        const size_t i = static_cast<size_t>(j * horaires + h);
        S impossibles;
        int32_t plusHaute;
        const S w = SemainesReference(Table.Symptome[i], Table.Valeur[i], evaluees, cap, impossibles, plusHaute);
        attendues.Semaines.Set(CoordGrille(j, h), w);
        attendues.Impossibles.Set(CoordGrille(j, h), impossibles);
        attendues.Categories.Set(CoordGrille(j, h), static_cast<TypeCategorieSymptome>(plusHaute));
        int64_t total = 0;
        PourChaqueSemaine(w, [&](int32_t s) { total += Table.Valeur[i][static_cast<size_t>(s)]; });
        const int32_t priorite = prioritaires.Contains(static_cast<uint32_t>(i)) ? 2
                                 : CoordGrille(j, h) == actuelle                 ? 1
                                                                                 : 0;
        const int32_t distance = demiPension ? std::min(std::abs(placeDP - h), std::abs(placeDP - h - duree)) : h;
        const auto cle = std::make_tuple(w.EstDisjoint(impossibles), w.NombreSemaines(), total, priorite, -distance);
        if (premier || cle > cleMeilleure) {
          premier = false;
          cleMeilleure = cle;
          coordAttendue = CoordGrille(j, h);
          semainesAttendues = w;
        }
        const S sansProbleme = w - impossibles;
        if (sansProbleme.NombreSemaines() > memePlaceAttendu) {
          memePlaceAttendu = sansProbleme.NombreSemaines();
          memePlaceDomaine = sansProbleme;
        }
        union_.AjouterDomaine(sansProbleme);
      }
    if (demandees.EstVide()) semainesAttendues = S();
    const bool resultatAttendu = !semainesAttendues.EstVide() && std::get<0>(cleMeilleure);
    if (!std::get<0>(cleMeilleure) || demandees.EstVide()) coordAttendue = CoordHorsGrille();

    TypeCoordGrille coord;
    S semaines;
    TTablesPlace t(eval->Contexte().GrilleEval());
    ASSERT_EQ(eval->MeilleurePlaceCours(demandees, demande, false, prioritaires, coord, semaines, t.Semaines,
                                        t.Impossibles, t.Categories, nullptr),
              resultatAttendu)
        << "graine 4049, cas " << cas;
    if (!evaluees.EstVide()) {
      ASSERT_EQ(t.Semaines.FVals, attendues.Semaines.FVals) << "cas " << cas;
      ASSERT_EQ(t.Impossibles.FVals, attendues.Impossibles.FVals) << "cas " << cas;
      ASSERT_EQ(t.Categories.FVals, attendues.Categories.FVals) << "cas " << cas;
    }
    ASSERT_EQ(coord, coordAttendue) << "cas " << cas;
    ASSERT_EQ(semaines, semainesAttendues) << "cas " << cas;

    int32_t memePlace = -1, total = -1;
    const S u = Table.InterSemaine ? memePlaceDomaine : union_;
    const bool superposable = fractionnement == Superposable;
    const bool placablesAttendu = demandees.EstVide() || !(u.NombreSemaines() > 0 && u.NombreSemaines() < demande &&
                                                           (superposable || Table.InterSemaine));
    ASSERT_EQ(eval2->NbSeancesPlacables(demandees, demande, memePlace, total), placablesAttendu) << "cas " << cas;
    ASSERT_EQ(memePlace, demandees.EstVide() ? 0 : memePlaceAttendu) << "cas " << cas;
    ASSERT_EQ(total, demandees.EstVide() ? 0 : std::min(u.NombreSemaines(), demande))
        << "cas " << cas << " mobile " << mobile << " nb " << nombreSemaines << " demande " << demande << " inter "
        << Table.InterSemaine << " u " << u.ToString() << " memeplace " << memePlace;
  }
}

}  // namespace
}  // namespace korvo::tests
