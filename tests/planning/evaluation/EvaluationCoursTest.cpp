// The evaluation of a course: the best place with its five-step comparison and the half-board distance, the
// placeable weeks, the mobile cap, and both checked against a reference written from the rules over random symptoms,
// values, states and priority places.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "PlanningEvaluationEssai.h"
#include "planning/evaluation/EvaluateurCours.h"
#include "planning/evaluation/EvaluationCours.h"
#include "planning/placement/CalSemaines.h"
#include "planning/placement/DiagnosticPlaceCours.h"
#include "planning/schema/ParametresZK_DemiPension.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_DisponibiliteCours.h"
#include "planning/schema/TableZK_DisponibiliteRessource.h"
#include "planning/schema/TableZK_JourFerie.h"
#include "planning/schema/TableZK_RelationCours.h"

namespace korvo::tests {
namespace {

using S = TypeDomaine;
using D = TPlanningEvaluation;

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

namespace korvo::tests {
namespace {

// A small random planning and, for each course, the reference answers computed from its tables: for every start
// coordinate and evaluated week, the symptoms of the courses in the way, holidays, unavailabilities, wishes and
// pauses; their category; then the best place.
struct TPlanningAleatoire {
  explicit TPlanningAleatoire(uint32_t AGraine) : Alea(AGraine) {
    Jours = 2 + static_cast<int32_t>(Alea() % 2);
    const int32_t heures = 3 + static_cast<int32_t>(Alea() % 2);
    PlacesParJour = 2 * heures;
    NbSemaines = 6 + static_cast<int32_t>(Alea() % 5);
    p.Base->ParametresTemps->AppliquerParametresInitiaux(PremiereDateEssai(), Jours == 2 ? 6 : 14, 2, heures);
    for (int32_t i = 0; i < 3; ++i) Ressources.push_back(p.P.Ressource(Professeur, "P" + std::to_string(i)));
    for (int32_t i = 0; i < 2; ++i) Ressources.push_back(p.P.Ressource(Salle, "S" + std::to_string(i), 0, 1));
    const int32_t nbCours = 6 + static_cast<int32_t>(Alea() % 10);
    constexpr TypeEtatCours kEtats[] = {Impose, TjsPose, Pose, Pose, APoser, EnEchec};
    for (int32_t i = 0; i < nbCours; ++i) {
      const TypeEtatCours etat = kEtats[Alea() % 6];
      const int32_t duree = 1 + static_cast<int32_t>(Alea() % 2);
      const bool place = etat == Impose || etat == TjsPose || etat == Pose;
      const int32_t numeroPlace =
          place ? static_cast<int32_t>(Alea() % static_cast<uint32_t>(Jours)) * PlacesParJour +
                      static_cast<int32_t>(Alea() % static_cast<uint32_t>(PlacesParJour - duree + 1))
                : Jours * PlacesParJour;
      const uint32_t cours = p.P.Cours(etat, numeroPlace, duree, Semaines(1, NbSemaines + 2));
      TypeCours c = *p.Base->XiCours->Contenu(cours);
      c.RespecterPauses = Alea() % 2 == 0;
      p.Base->XiCours->Modifier(cours, c);
      Cours.push_back(cours);
      const size_t premiere = Alea() % Ressources.size();
      const int32_t nbRessources = 1 + static_cast<int32_t>(Alea() % 2);
      for (int32_t k = 0; k < nbRessources; ++k)
        p.P.Affecter(cours, Ressources[(premiere + static_cast<size_t>(k) * 2) % Ressources.size()],
                     Alea() % 2 ? DomaineAnneeComplete : Semaines(1, NbSemaines + 2));
    }
    for (int32_t i = static_cast<int32_t>(Alea() % 3); i > 0; --i) {
      const auto semaine = static_cast<int32_t>(1 + Alea() % static_cast<uint32_t>(NbSemaines + 2));
      const auto jour = static_cast<int32_t>(1 + Alea() % 4);
      if (Feries.insert(semaine * 7 + jour).second)
        p.Base->XiJourFerie->CreerArticle(TypeJourFerie{0, D::Date(semaine, jour), D::Date(semaine, jour)});
    }
    Pause = static_cast<int32_t>(Alea() % static_cast<uint32_t>(PlacesParJour));
    p.Base->ParametresDemiPension->SetPauseActive(1, Alea() % 2 == 0);
    p.Base->ParametresDemiPension->SetPausePlace(1, Pause);
    for (int32_t i = static_cast<int32_t>(Alea() % 4); i > 0; --i) {
      int32_t debut, fin;
      Plage(debut, fin);
      p.Base->XiDisponibiliteCours->CreerArticle(TypeDisponibiliteCours{
          0, Alea() % 2 ? GRVoeu : GRDisponibilite, Cours[Alea() % Cours.size()], debut, fin, Semaines(1, NbSemaines)});
    }
    for (int32_t i = static_cast<int32_t>(Alea() % 4); i > 0; --i) {
      int32_t debut, fin;
      Plage(debut, fin);
      p.Base->XiDisponibiliteRessource->CreerArticle(
          TypeDisponibiliteRessource{0, Alea() % 2 ? GRVoeu : GRDisponibilite, Ressources[Alea() % Ressources.size()],
                                     debut, fin, Semaines(1, NbSemaines)});
    }
  }
  // Random weeks among 1..ADerniere, from AMin.
  S Semaines(int32_t AMin, int32_t ADerniere) {
    S s;
    for (int32_t w = AMin; w <= ADerniere; ++w)
      if (Alea() % 4 != 0) s.AjouterSemaine(w);
    return s;
  }
  // A range of places within one day.
  void Plage(int32_t& ADebut, int32_t& AFin) {
    const auto jour = static_cast<int32_t>(Alea() % static_cast<uint32_t>(Jours));
    const auto a = static_cast<int32_t>(Alea() % static_cast<uint32_t>(PlacesParJour));
    const auto b = static_cast<int32_t>(Alea() % static_cast<uint32_t>(PlacesParJour));
    ADebut = jour * PlacesParJour + std::min(a, b);
    AFin = jour * PlacesParJour + std::max(a, b);
  }
  // The lesson [AHoraire, AHoraire + ADuree - 1] of day AJour meets the places APlaceDebut..APlaceFin of one day.
  bool Rencontre(int32_t AJour, int32_t AHoraire, int32_t ADuree, int32_t APlaceDebut, int32_t APlaceFin) const {
    return APlaceDebut / PlacesParJour == AJour && APlaceDebut % PlacesParJour <= AHoraire + ADuree - 1 &&
           APlaceFin % PlacesParJour >= AHoraire;
  }

  // The reference symptoms of ACours at (AJour, AHoraire) in week ASemaine, evaluated over weeks 1..NbSemaines.
  TypeSymptomes Reference(uint32_t ACours, int32_t AJour, int32_t AHoraire, int32_t ASemaine) {
    TBaseXiZK& base = *p.Base;
    const TypeCours e = *base.XiCours->Contenu(ACours);
    const S evaluees = S::Intervalle(1, NbSemaines);
    const S horsCours = evaluees - e.DomainePotentiel;
    TypeSymptomes s;
    std::vector<TypeRelationCours> relations, miennes;
    for (uint32_t n : base.XiRelationCours->Numeros().Items()) relations.push_back(*base.XiRelationCours->Contenu(n));
    for (const TypeRelationCours& r : relations)
      if (r.NumeroCours == ACours) miennes.push_back(r);
    for (const TypeRelationCours& mienne : miennes) {
      const S F = (mienne.DomaineRelation * evaluees) + horsCours;
      for (const TypeRelationCours& r : relations) {
        if (r.NumeroCours == ACours || r.NumeroRessource != mienne.NumeroRessource) continue;
        const TypeCours c = *base.XiCours->Contenu(r.NumeroCours);
        if (!(c.Etat == Impose || c.Etat == TjsPose || c.Etat == Pose)) continue;
        if (!(r.DomaineRelation * F * c.DomaineCours).Contient(ASemaine)) continue;
        if (!Rencontre(AJour, AHoraire, e.Duree, c.Place, c.Place + c.Duree - 1)) continue;
        s.Ajouter(c.Etat == Impose ? _DOccupeVerrouille : c.Etat == TjsPose ? _DOccupeVerrouilleSouple : _DOccupe);
      }
      for (uint32_t n : base.XiDisponibiliteRessource->Numeros().Items()) {
        const TypeDisponibiliteRessource d = *base.XiDisponibiliteRessource->Contenu(n);
        const S absente = e.DomainePotentiel - mienne.DomaineRelation;
        if (d.NumeroRessource == mienne.NumeroRessource && d.DomaineDisponibilite.Contient(ASemaine) &&
            !absente.Contient(ASemaine) && Rencontre(AJour, AHoraire, e.Duree, d.PlaceDebut, d.PlaceFin))
          s.Ajouter(d.Genre == GRVoeu ? _DVoeuRessource : _DIndispoRessource);
      }
    }
    for (uint32_t n : base.XiDisponibiliteCours->Numeros().Items()) {
      const TypeDisponibiliteCours d = *base.XiDisponibiliteCours->Contenu(n);
      if (d.NumeroCours == ACours && d.DomaineDisponibilite.Contient(ASemaine) &&
          Rencontre(AJour, AHoraire, e.Duree, d.PlaceDebut, d.PlaceFin))
        s.Ajouter(d.Genre == GRVoeu ? _DVoeuCours : _DIndispoCours);
    }
    for (uint32_t n : base.XiJourFerie->Numeros().Items()) {
      const TypeJourFerie f = *base.XiJourFerie->Contenu(n);
      for (int32_t jour = 0; jour < Jours; ++jour)
        if (f.DateDebut.Jour() <= D::Date(ASemaine, jour + 1).Jour() &&
            D::Date(ASemaine, jour + 1).Jour() <= f.DateFin.Jour() && jour == AJour)
          s.Ajouter(_DJourFerie);
    }
    if (e.RespecterPauses && base.ParametresDemiPension->GetPauseActive(1) && AHoraire < Pause &&
        Pause <= AHoraire + e.Duree - 1)
      s.Ajouter(_DPauses);
    return s;
  }

  std::mt19937 Alea;
  int32_t Jours = 2, PlacesParJour = 6, NbSemaines = 6, Pause = 0;
  TPlanningEvaluation p;
  TBaseEnCours EnCours{*p.Base};
  std::vector<uint32_t> Ressources, Cours;
  std::set<int32_t> Feries;
};

// The category of a set of symptoms, written from the categories' table: locked or protected first, then holidays,
// then what blocks, then what is tolerated.
int32_t CategorieReference(const TypeSymptomes& AS) {
  if (AS.Contient(_DOccupeVerrouille)) return 4;
  if (AS.Contient(_DJourFerie)) return 3;
  if (AS.Contient(_DOccupe) || AS.Contient(_DOccupeVerrouilleSouple) || AS.Contient(_DIndispoRessource)) return 2;
  if (AS.Contient(_DIndispoCours) || AS.Contient(_DPauses)) return 1;
  return 0;
}

TEST(EvaluationCoursAleatoire, SymptomesCategoriesEtMeilleurePlaceContreLesTables) {
  for (uint32_t graine = 1; graine <= 120; ++graine) {
    TPlanningAleatoire pl(graine);
    for (uint32_t cours : pl.Cours) {
      const S evaluees = S::Intervalle(1, pl.NbSemaines);
      std::unique_ptr<TEvaluation> eval = CreerEvaluationSimple(*pl.p.Base, cours, evaluees, false, false, nullptr,
                                                                TypeGrille::Master(pl.Jours, pl.PlacesParJour));
      auto& evalCours = static_cast<TEvaluationCours&>(*eval);
      auto diag = eval->CreerDiagnosticPlace();
      const TypeCours e = *pl.p.Base->XiCours->Contenu(cours);
      std::tuple<bool, int32_t, int32_t, int32_t> meilleure{false, -1, 0, 0};
      TypeCoordGrille coordAttendue = CoordHorsGrille();
      S semainesAttendues;
      bool premier = true;
      for (int32_t j = 0; j < pl.Jours; ++j)
        for (int32_t h = 0; h + e.Duree <= pl.PlacesParJour; ++h) {
          eval->GetDiagnosticPlace(CoordGrille(j, h), *diag, false);
          std::array<uint8_t, 53> categories{};
          for (int32_t w = 1; w <= pl.NbSemaines; ++w) {
            const TypeSymptomes attendus = pl.Reference(cours, j, h, w);
            ASSERT_EQ(diag->TousSymptomes(w), attendus)
                << "graine " << graine << " cours " << cours << " (" << j << "," << h << ") semaine " << w;
            ASSERT_EQ(diag->CategoriserSymptomesSemaine(w), CategorieReference(attendus)) << "graine " << graine;
            categories[static_cast<size_t>(w)] = static_cast<uint8_t>(CategorieReference(attendus));
          }
          S impossibles;
          int32_t plusHaute;
          const S w = SemainesReference(categories, {}, evaluees, 0, impossibles, plusHaute);
          const int32_t priorite =
              static_cast<int32_t>(pl.p.Base->ParametresTemps->GetPlacesParJour()) * j + h == e.Place;
          const auto cle = std::make_tuple(w.EstDisjoint(impossibles), w.NombreSemaines(), priorite, -h);
          if (premier || cle > meilleure) {
            premier = false;
            meilleure = cle;
            coordAttendue = std::get<0>(cle) ? CoordGrille(j, h) : CoordHorsGrille();
            semainesAttendues = w;
          }
        }
      TypeCoordGrille coord;
      S semaines;
      const bool resultat = evalCours.MeilleurePlaceCours(evaluees, pl.NbSemaines, {}, coord, semaines);
      ASSERT_EQ(resultat, std::get<0>(meilleure) && !semainesAttendues.EstVide()) << "graine " << graine;
      ASSERT_EQ(coord, coordAttendue) << "graine " << graine << " cours " << cours;
      ASSERT_EQ(semaines, semainesAttendues) << "graine " << graine << " cours " << cours;
    }
  }
}

}  // namespace
}  // namespace korvo::tests
