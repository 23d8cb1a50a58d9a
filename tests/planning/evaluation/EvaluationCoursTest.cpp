// The evaluation of a course: the best place with its five-step comparison and the half-board distance, the
// placeable weeks, the mobile cap, and both checked against a reference written from the rules over random symptoms,
// values, states and priority places.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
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
#include "planning/evaluation/ObjetsBaseServie.h"
#include "planning/evaluation/PlacementCours.h"
#include "planning/placement/CalSemaines.h"
#include "planning/placement/DiagnosticPlaceCours.h"
#include "planning/schema/ParametresZK_DemiPension.h"
#include "planning/schema/ParametresZK_Site.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_DisponibiliteCours.h"
#include "planning/schema/TableZK_DisponibiliteRessource.h"
#include "planning/schema/TableZK_JourFerie.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_RelationCours.h"
#include "planning/schema/TableZK_RelationMatieres.h"
#include "planning/schema/TableZK_Site.h"
#include "planning/schema/TableZK_TrajetSite.h"
#include "tables/RecycleurZones.h"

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
// course stops at its cap; AAccepter, when given, may refuse a week given those chosen before it.
S SemainesReference(const std::array<uint8_t, 53>& ASymptome, const std::array<int32_t, 53>& AValeur, const S& ADemande,
                    int32_t ACapMobile, S& AImpossibles, int32_t& APlusHaute,
                    const std::function<bool(int32_t, const S&)>& AAccepter = {}) {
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
    if (AAccepter && !AAccepter(w, choisies)) continue;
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

// What the random plannings gave rise to, so that the run shows each case occurred.
struct TCasVus {
  int64_t ChevauchementParLien = 0;  // a course in the way through a linked resource (class, part, room of a group)
  int64_t SatureParSalle = 0;        // a room group saturated with one of its rooms in play
  int64_t MaximumPartie = 0;         // a part's maximum of hours reached
  int64_t CousinProtege = 0;         // a course in the way protected from the connected user
  int64_t ResiduMeilleurePlace = 0;  // residual weeks of the best place other than those of the ordinary search
  int64_t ResiduPlacables = 0;       // the same for the placeable weeks
  int64_t FilsVerrouille = 0;        // a locked child of the evaluated parent counted as a cousin
  int64_t CousinParEleves = 0;       // a course of the other part, linked by students, counted in a week
  int64_t HorsLien = 0;              // a week of that part's course left out as outside the link's weeks
  int64_t JourSansEleve = 0;         // a week of a cousin left out on one day only, no student in common then
  int64_t TrajetSansEleve = 0;       // a long journey left out on a day without a student in common
  int64_t ParGroupeSeul = 0;         // a course in the way sharing only a group of students with the evaluated one
  int64_t Cas = 0;                   // (course, start coordinate, week) compared with the reference
} Vus;

// A small random planning and, for each course, the reference answers computed from its tables: for every start
// coordinate and evaluated week, the symptoms of the courses in the way (through the resource itself, the parts of a
// class, the class of a part, the rooms of a multiple room), holidays, unavailabilities, wishes, pauses, the
// half-board, the maxima of hours of resources and subjects, incompatible subjects, working days and half-days,
// spacing, the yearly maximum of days and the room group's peaks; their category; then the best place, with the
// weeks the yearly maximum lets through.
struct TPlanningAleatoire {
  explicit TPlanningAleatoire(uint32_t AGraine) : Alea(AGraine) {
    Jours = 2 + static_cast<int32_t>(Alea() % 2);
    const int32_t heures = 3 + static_cast<int32_t>(Alea() % 2);
    PlacesParJour = 2 * heures;
    NbSemaines = 6 + static_cast<int32_t>(Alea() % 5);
    p.Base->ParametresTemps->AppliquerParametresInitiaux(PremiereDateEssai(), Jours == 2 ? 6 : 14, 2, heures);
    for (int32_t i = 0; i < 3; ++i) Ressources.push_back(p.P.Ressource(Professeur, "P" + std::to_string(i)));
    for (int32_t i = 0; i < 2; ++i) Ressources.push_back(p.P.Ressource(Salle, "S" + std::to_string(i), 0, 1));
    // A class with two parts, and a multiple room G of two rooms (S1 and S2), placed so that a course may draw a class
    // with its part, both parts, two rooms of G, or a room of G with G itself.
    const D::TClasse classe = p.Classe("C");
    ClasseC = classe.Classe;
    Parties[classe.Classe] = {classe.Partie1, classe.Partie2};
    Mere[classe.Partie1] = Mere[classe.Partie2] = classe.Classe;
    Ressources.push_back(classe.Classe);
    const uint32_t s2 = p.P.Ressource(Salle, "S2", 0, 1);
    Ressources.push_back(s2);
    Ressources.push_back(classe.Partie1);
    Groupe = p.P.Ressource(Salle, "G", 0, 2);
    Ressources.push_back(Groupe);
    Ressources.push_back(classe.Partie2);
    for (uint32_t salle : {Ressources[4], s2}) {
      p.P.Lien(Groupe, salle);
      Parties[Groupe].push_back(salle);
      Mere[salle] = Groupe;
    }
    Seuils();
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
      const uint32_t cours =
          p.P.Cours(etat, numeroPlace, duree, Semaines(1, NbSemaines + 2), CoursSimple, Matieres[Alea() % 2]);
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
    // Some courses protected, owned by a user copy (protected from the connected user, who has none) or by none.
    const uint32_t copie = p.Base->XiCopieUtilisateur->CreerArticle(TypeCopieUtilisateur{0, 12, "U", "", 0});
    for (uint32_t cours : Cours)
      if (Alea() % 3 == 0) {
        TypeCours c = *p.Base->XiCours->Contenu(cours);
        c.Protection = AccesProtege;
        c.Proprietaire = Alea() % 4 == 0 ? 0 : copie;
        p.Base->XiCours->Modifier(cours, c);
      }
    // Now and then a parent course with one or two children, all drawn as the others.
    if (Alea() % 2 == 0) {
      const uint32_t pere = Cours[Alea() % Cours.size()];
      TypeCours c = *p.Base->XiCours->Contenu(pere);
      c.ParenteCours = CoursPere;
      p.Base->XiCours->Modifier(pere, c);
      for (int32_t i = 1 + static_cast<int32_t>(Alea() % 2); i > 0; --i) {
        const uint32_t fils = Cours[Alea() % Cours.size()];
        TypeCours f = *p.Base->XiCours->Contenu(fils);
        if (fils == pere || f.ParenteCours == CoursFils) continue;
        f.ParenteCours = CoursFils;
        p.Base->XiCours->Modifier(fils, f);
        p.P.Parente(pere, fils);
        Peres[fils] = pere;
      }
    }
    TirerGroupe(AGraine);
    TirerSites();
    TirerEleves(AGraine);
  }
  // A group of students whose component is the class, bound by one course in three (a generator of its own, so the
  // other draws stay as they were).
  void TirerGroupe(uint32_t AGraine) {
    std::mt19937 alea(AGraine * 104729u + 7u);
    GroupeEleves = p.P.Ressource(TypeGenreRessource::Groupe, "Gr");
    p.P.Lien(GroupeEleves, ClasseC);
    for (uint32_t cours : Cours)
      if (alea() % 3 == 0)
        p.P.Affecter(cours, GroupeEleves, alea() % 2 ? DomaineAnneeComplete : Semaines(alea, 1, NbSemaines + 2));
  }
  // In half the plannings (a generator of their own, so the other draws stay as they were): students with stays in
  // the class's parts, some all year, some joining, leaving or moving from one part to the other mid-year, the
  // class's parts linked by their students (mostly), and the base's link caches.
  void TirerEleves(uint32_t AGraine) {
    std::mt19937 alea(AGraine * 7919u + 49u);
    if (alea() % 2 == 0) return;
    AvecCaches = true;
    LiensClasse = alea() % 4 != 0;
    p.LiensSelonEleves(ClasseC, LiensClasse);
    const std::vector<uint32_t>& parties = Parties.at(ClasseC);
    const auto date = [&] {
      return D::Date(1 + static_cast<int32_t>(alea() % static_cast<uint32_t>(NbSemaines)),
                     1 + static_cast<int32_t>(alea() % 7));
    };
    const auto sejour = [&](uint32_t AEleve, uint32_t APartie, TDateTime AEntree, TDateTime ASortie) {
      p.P.Sejour(AEleve, APartie, AEntree, ASortie);
      Sejours.push_back({AEleve, APartie, AEntree, ASortie});
    };
    for (int32_t i = 2 + static_cast<int32_t>(alea() % 3); i > 0; --i) {
      const uint32_t eleve = p.P.Eleve("E" + std::to_string(i));
      const size_t k = alea() % 2;
      const uint32_t a = parties[k], b = parties[1 - k];
      const TDateTime d = date();
      switch (alea() % 5) {
        case 0:  // all year in one part
          sejour(eleve, a, {}, {});
          break;
        case 1: {  // moves from one part to the other, a few days apart or overlapping
          const double avant = std::min<double>(7 + alea() % 14, d - PremiereDateEssai());
          sejour(eleve, a, alea() % 2 ? TDateTime() : d - avant, d);
          sejour(eleve, b, d + static_cast<double>(static_cast<int32_t>(alea() % 5) - 2), {});
          break;
        }
        case 2:  // all year in one part, for a while in the other
          sejour(eleve, a, {}, {});
          sejour(eleve, b, d, d + static_cast<double>(alea() % 20));
          break;
        case 3: {
          // Leaves for the other part (a few days in both), which it leaves on the Monday of a later week to come
          // back on the Tuesday: that week the parts share a student from one day to another, outside the link.
          const TDateTime retour = D::Date(SemaineDe(d) + 1 + static_cast<int32_t>(alea() % 2), 1);
          sejour(eleve, a, {}, d);
          sejour(eleve, b, d - static_cast<double>(alea() % 3), retour);
          sejour(eleve, a, retour + 1.0, {});
          break;
        }
        default:  // joins or leaves one part
          if (alea() % 2)
            sejour(eleve, a, d, {});
          else
            sejour(eleve, a, {}, d);
      }
    }
    CreerObjetsBaseServie(nullptr, *p.Base, nullptr);
  }
  // Two or three sites, drawn after the rest: the rooms and some courses on them, journeys of every kind, the kind
  // of management, three pauses and the teachers' maximum of changes.
  void TirerSites() {
    const int32_t nbSites = 2 + static_cast<int32_t>(Alea() % 2);
    for (int32_t i = 0; i < nbSites; ++i)
      Sites.push_back(p.Base->XiSite->CreerArticle(TypeSite{0, "Site" + std::to_string(i), 0, false}));
    for (uint32_t r : Ressources) {
      TypeRessource ressource = *p.Base->XiRessource->Contenu(r);
      if (ressource.Genre != Salle) continue;
      ressource.NumeroSite = Alea() % 4 == 0 ? 0 : Sites[Alea() % Sites.size()];
      p.Base->XiRessource->Modifier(r, ressource);
    }
    for (uint32_t cours : Cours)
      if (Alea() % 3 == 0) {
        TypeCours c = *p.Base->XiCours->Contenu(cours);
        c.NumeroSite = Sites[Alea() % Sites.size()];
        p.Base->XiCours->Modifier(cours, c);
      }
    constexpr int32_t kCodes[] = {-2147483647, -2147483646, -2147483645};
    for (uint32_t a : Sites)
      for (uint32_t b : Sites) {
        const uint32_t tirage = Alea() % 10;
        if (a == b || tirage < 2) continue;
        const int32_t duree = tirage < 7   ? 15 * (1 + static_cast<int32_t>(Alea() % 5))
                              : tirage < 9 ? -(1 + static_cast<int32_t>(Alea() % 4))
                                           : kCodes[Alea() % 3];
        p.Base->XiTrajetSite->CreerArticle(TypeTrajetSite{0, a, b, duree});
        Trajets[{a, b}] = duree;
      }
    TParametresSite& site = *p.Base->ParametresSite;
    const uint32_t activation = Alea() % 5;
    site.SetGenreActivation(activation == 0 ? Aucune : activation < 3 ? ToutMoment : SurPauses);
    for (TypeGenrePauseSite g : {gpsPause1, gpsPause2, gpsPause3}) {
      site.SetActivationPause(g, Alea() % 2 == 0);
      site.SetPositionPause(g, static_cast<int32_t>(Alea() % static_cast<uint32_t>(PlacesParJour)));
    }
    site.SetMaxChangements(grsProfesseur, Alea() % 4 == 0 ? PlacesParJour : static_cast<int32_t>(Alea() % 3));
    site.SetMaxChangements(grsEleve, Alea() % 4 == 0 ? PlacesParJour : static_cast<int32_t>(Alea() % 3));
    for (uint32_t n : p.Base->XiRelationCours->Numeros().Items())
      RelationsLues.push_back(*p.Base->XiRelationCours->Contenu(n));
    for (uint32_t c : Cours) ContenusCours[c] = *p.Base->XiCours->Contenu(c);
    for (const TypeRelationCours& r : RelationsLues) {
      const TypeRessource salle = *p.Base->XiRessource->Contenu(r.NumeroRessource);
      if (salle.Genre == Salle && salle.NumeroSite != 0)
        SallesAvecSite[r.NumeroCours].push_back({salle.NumeroSite, r.DomaineRelation});
    }
  }
  // Random maxima of resources and subjects, subject pairs, half-board, spacings and half-day place.
  void Seuils() {
    const auto auHasard = [&](int32_t AMin, int32_t AEtendue) {
      return Alea() % 3 == 0 ? AMin + static_cast<int32_t>(Alea() % static_cast<uint32_t>(AEtendue)) : 0;
    };
    for (int32_t i = 0; i < 2; ++i) {
      Matieres.push_back(p.P.Matiere("M" + std::to_string(i)));
      TypeMatiere m = *p.Base->XiMatiere->Contenu(Matieres.back());
      m.MaxHeuresJour = auHasard(1, 4);
      m.MaxHeuresHebdo = auHasard(2, 8);
      p.Base->XiMatiere->Modifier(Matieres.back(), m);
    }
    for (uint32_t a : Matieres)
      for (uint32_t b : Matieres)
        if (Alea() % 3 == 0) p.Base->XiRelationMatieres->CreerArticle(TypeRelationMatieres{0, a, b});
    for (uint32_t n : Ressources) {
      TypeRessource r = *p.Base->XiRessource->Contenu(n);
      if (r.Genre == Salle) continue;
      r.MaxHeuresJour = auHasard(1, 5);
      r.MaxHeuresHebdo = auHasard(2, 10);
      if (r.Genre == Professeur) {
        r.JoursParSemaineMaximum = auHasard(1, Jours);
        r.DemiJoursParSemaineMaximum = auHasard(1, 2 * Jours);
        r.JoursParAnMaximum = auHasard(2, 12);
      }
      p.Base->XiRessource->Modifier(n, r);
    }
    TParametresDemiPension& dp = *p.Base->ParametresDemiPension;
    dp.SetActivation(Alea() % 2 == 0);
    const auto debut = static_cast<uint32_t>(Alea() % static_cast<uint32_t>(PlacesParJour));
    dp.SetDebut(debut);
    dp.SetFin(debut + 1 + static_cast<uint32_t>(Alea() % (static_cast<uint32_t>(PlacesParJour) - debut)));
    dp.SetDuree(1 + static_cast<uint32_t>(Alea() % 2));
    dp.SetGenresRessources(static_cast<TypeGenresRessourcesEx>((Alea() % 2 ? GenreEnEnsemble(ProfesseurEx) : 0) |
                                                               (Alea() % 2 ? GenreEnEnsemble(ClasseEx) : 0) |
                                                               (Alea() % 2 ? GenreEnEnsemble(PartieEx) : 0)));
    dp.SetPlaceDemiJournee(static_cast<int32_t>(Alea() % static_cast<uint32_t>(PlacesParJour)));
    dp.SetEspacementMinimumProfesseur(static_cast<uint32_t>(Alea() % 3));
    dp.SetEspacementMinimumClasse(static_cast<uint32_t>(Alea() % 3));
  }
  // Random weeks among 1..ADerniere, from AMin.
  S Semaines(int32_t AMin, int32_t ADerniere) { return Semaines(Alea, AMin, ADerniere); }
  static S Semaines(std::mt19937& AAlea, int32_t AMin, int32_t ADerniere) {
    S s;
    for (int32_t w = AMin; w <= ADerniere; ++w)
      if (AAlea() % 4 != 0) s.AjouterSemaine(w);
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

  static bool EstPlace(const TypeCours& C) { return C.Etat == Impose || C.Etat == TjsPose || C.Etat == Pose; }
  std::vector<TypeRelationCours> Relations() const {
    std::vector<TypeRelationCours> r;
    for (uint32_t n : p.Base->XiRelationCours->Numeros().Items()) r.push_back(*p.Base->XiRelationCours->Contenu(n));
    return r;
  }
  // A resource the evaluated course binds, as the evaluation sees it: each resource of its relations once, a room group
  // (a room of several rooms) gathering its own relations and those of its rooms; the weeks present, and those
  // present only through its rooms (echo).
  struct TEvaluee {
    uint32_t Numero;
    TypeRessource R;
    S Presence, Echo;
    bool GroupeSalles() const { return R.Genre == Salle && R.NombreSalles > 1; }
  };
  static bool ClasseOuPartie(TypeGenreRessource AGenre) {
    return AGenre == TypeGenreRessource::Classe || AGenre == TD || AGenre == Option;
  }
  std::vector<TEvaluee> Evaluees(uint32_t ACours) const {
    std::vector<TEvaluee> r;
    std::map<uint32_t, std::pair<S, S>> rassemblees;  // room group → its own weeks, the weeks of its rooms
    for (const TypeRelationCours& rel : RelationsLues) {
      if (rel.NumeroCours != ACours) continue;
      const TypeRessource R = *p.Base->XiRessource->Contenu(rel.NumeroRessource);
      if (R.Genre == Salle && R.NombreSalles > 1) {
        rassemblees[rel.NumeroRessource].first.AjouterDomaine(rel.DomaineRelation);
        continue;
      }
      r.push_back({rel.NumeroRessource, R, rel.DomaineRelation, S()});
      const auto mere = Mere.find(rel.NumeroRessource);
      if (R.Genre == Salle && mere != Mere.end()) rassemblees[mere->second].second.AjouterDomaine(rel.DomaineRelation);
    }
    for (const auto& [n, g] : rassemblees)
      r.push_back({n, *p.Base->XiRessource->Contenu(n), g.first + g.second, g.second - g.first});
    return r;
  }
  // The resources whose courses are cousins through R: R, the rooms of a room group, the parts of a class, the class
  // of a part, the component class of a group and its parts.
  std::vector<uint32_t> Lies(const TEvaluee& AR) const {
    std::vector<uint32_t> r{AR.Numero};
    const auto parties = Parties.find(AR.Numero);
    if ((AR.GroupeSalles() || AR.R.Genre == TypeGenreRessource::Classe) && parties != Parties.end())
      r.insert(r.end(), parties->second.begin(), parties->second.end());
    // A group: its component class and the class's parts.
    if (AR.R.Genre == TypeGenreRessource::Groupe && AR.Numero == GroupeEleves) {
      r.push_back(ClasseC);
      r.insert(r.end(), Parties.at(ClasseC).begin(), Parties.at(ClasseC).end());
    }
    const auto mere = Mere.find(AR.Numero);
    if (AR.R.Genre == TD && mere != Mere.end()) {
      r.push_back(mere->second);
      for (uint32_t autre : Parties.at(mere->second))
        if (autre != AR.Numero && LienParEleves(AR.Numero, autre)) r.push_back(autre);
    }
    return r;
  }

  // Stays, links and students in common, written from the rules on students. A student is in a resource on a day
  // when one of its stays there has no entry or one not after that day, and no exit or one not before it.
  static TDateTime DateDe(int32_t ASemaine, int32_t AJour) { return D::Date(ASemaine, AJour + 1); }
  bool Dans(uint32_t AEleve, uint32_t ARessource, TDateTime ADate) const {
    return std::any_of(Sejours.begin(), Sejours.end(), [&](const TSejour& s) {
      return s.Eleve == AEleve && s.Ressource == ARessource &&
             (s.Entree == TDateTime() || s.Entree.Jour() <= ADate.Jour()) &&
             (s.Sortie == TDateTime() || s.Sortie.Jour() >= ADate.Jour());
    });
  }
  // A student in A on day DA and in B on day DB.
  bool ElevesEnCommunAuxDates(uint32_t A, TDateTime DA, uint32_t B, TDateTime DB) const {
    return std::any_of(Sejours.begin(), Sejours.end(),
                       [&](const TSejour& s) { return Dans(s.Eleve, A, DA) && Dans(s.Eleve, B, DB); });
  }
  // Tied for good: the same resource, or a part and its class (no link is declared by hand here).
  bool LieesPourDeBon(uint32_t A, uint32_t B) const {
    const auto mereA = Mere.find(A), mereB = Mere.find(B);
    return A == B || (mereA != Mere.end() && mereA->second == B) || (mereB != Mere.end() && mereB->second == A);
  }
  // The weeks of a date: counted from the year's first date, none outside weeks 1 to 52.
  static int32_t SemaineDe(TDateTime ADate) { return (ADate.Jour() - PremiereDateEssai().Jour()) / 7 + 1; }
  // The two parts of the class are linked by their students, with the caches, when the class says so and a student
  // has overlapping stays in both; the link's weeks run, per such pair of stays, from the week of the later entry to
  // that of the earlier exit (the year's bounds for dates 0).
  bool LienParEleves(uint32_t A, uint32_t B) const {
    S semaines;
    return LienParEleves(A, B, semaines);
  }
  bool LienParEleves(uint32_t A, uint32_t B, S& ASemaines) const {
    ASemaines = S();
    if (!AvecCaches || !LiensClasse || A == B || !Mere.count(A) || !Mere.count(B)) return false;
    const auto [lu, nouveau] = LiensLus.try_emplace({A, B});
    if (!nouveau) {
      ASemaines = lu->second.second;
      return lu->second.first;
    }
    const TDateTime premiere = PremiereDateEssai(), derniere = p.Base->ParametresTemps->DerniereDate();
    bool lien = false;
    for (const TSejour& x : Sejours)
      for (const TSejour& y : Sejours) {
        if (x.Eleve != y.Eleve || x.Ressource != A || y.Ressource != B) continue;
        const TDateTime debut =
            std::max(x.Entree == TDateTime() ? premiere : x.Entree, y.Entree == TDateTime() ? premiere : y.Entree);
        const TDateTime fin =
            std::min(x.Sortie == TDateTime() ? derniere : x.Sortie, y.Sortie == TDateTime() ? derniere : y.Sortie);
        if (debut.Jour() > fin.Jour()) continue;
        lien = true;
        const int32_t a = SemaineDe(debut), b = SemaineDe(fin);
        if (a >= 1 && b <= 52) ASemaines.AjouterDomaine(S::Intervalle(a, b));
      }
    lu->second = {lien, ASemaines};
    return lien;
  }
  // The student has stays in A and in B that overlap.
  bool EnCommun(uint32_t AEleve, uint32_t A, uint32_t B) const {
    for (const TSejour& x : Sejours)
      for (const TSejour& y : Sejours) {
        if (x.Eleve != AEleve || y.Eleve != AEleve || x.Ressource != A || y.Ressource != B) continue;
        const TSejour& premier = x.Entree <= y.Entree ? x : y;
        const TSejour& second = x.Entree <= y.Entree ? y : x;
        if (premier.Sortie == TDateTime() || second.Entree <= premier.Sortie) return true;
      }
    return false;
  }
  // The weeks of AH in which a student with overlapping stays in A and B is in A on day JA and in B on day JB (the
  // whole set for one resource on one day).
  S ElevesEnCommunParSemaine(uint32_t A, int32_t JA, uint32_t B, int32_t JB, const S& AH) const {
    if (A == B && JA == JB) return AH;
    S r;
    PourChaqueSemaine(AH, [&](int32_t w) {
      for (const TSejour& x : Sejours)
        if (x.Ressource == A && EnCommun(x.Eleve, A, B) && Dans(x.Eleve, A, DateDe(w, JA)) &&
            Dans(x.Eleve, B, DateDe(w, JB)))
          r.AjouterSemaine(w);
    });
    return r;
  }
  // The course looks outside the evaluated weeks through a class or part: long journeys are checked for it.
  bool HorsDomaine(uint32_t ACours, const TEvaluee& AR) const {
    if (!ClasseOuPartie(AR.R.Genre) || p.Base->ParametresSite->GetGenreActivation() == Aucune) return false;
    if (std::none_of(Trajets.begin(), Trajets.end(), [](const auto& t) { return t.second < 0; })) return false;
    const auto [lu, nouveau] = CoursAvecSite.try_emplace(ACours, false);
    if (nouveau)
      for (int32_t w = 1; w <= NbSemaines; ++w) lu->second = lu->second || !SitesDe(ACours, w, true).empty();
    return lu->second;
  }
  // The evaluated weeks in which the placed course AC, bound through ARel, counts for AR, read on day AJour (-1: the
  // weeks whatever the day): the relation's weeks the evaluation looks at, within the weeks of a link between two
  // parts unless the course looks outside the evaluated weeks; for a class or part read on a day, only the weeks
  // in which a student is in AR that day and in the cousin's resource on the cousin's day, unless the two are tied
  // for good.
  S SemainesCousin(uint32_t ACours, const TypeCours& AEvalue, const TEvaluee& AR, const TypeRelationCours& ARel,
                   const TypeCours& AC, int32_t AJour) const {
    const S evaluees = S::Intervalle(1, NbSemaines);
    const S F = (AR.Presence * evaluees) + (evaluees - AEvalue.DomainePotentiel);
    S H = ARel.DomaineRelation * F * AC.DomaineCours;
    S lien;
    if (ClasseOuPartie(AR.R.Genre) && LienParEleves(AR.Numero, ARel.NumeroRessource, lien) &&
        !HorsDomaine(ACours, AR)) {
      if (!(H - lien).EstVide()) ++Vus.HorsLien;
      H = H * lien;
    }
    if (AJour < 0 || !ClasseOuPartie(AR.R.Genre) || LieesPourDeBon(AR.Numero, ARel.NumeroRessource)) return H;
    const S r = ElevesEnCommunParSemaine(AR.Numero, AJour, ARel.NumeroRessource, AC.Place / PlacesParJour, H);
    if (r != H) ++Vus.JourSansEleve;
    return r;
  }
  // The one resource that the two courses both bind is R.
  bool PartagentSeulement(uint32_t A, uint32_t B, uint32_t R) const {
    std::set<uint32_t> deA, communes;
    for (const TypeRelationCours& rel : RelationsLues)
      if (rel.NumeroCours == A) deA.insert(rel.NumeroRessource);
    for (const TypeRelationCours& rel : RelationsLues)
      if (rel.NumeroCours == B && deA.count(rel.NumeroRessource)) communes.insert(rel.NumeroRessource);
    return communes == std::set<uint32_t>{R};
  }
  // A course may be a cousin of the evaluated one: never a parent course (not even the evaluated one itself); a child
  // of the evaluated parent only when locked children are protected and it is locked.
  bool Cousin(uint32_t ACours, const TypeCours& AAutre, uint32_t AAutreNumero) const {
    if (AAutre.ParenteCours == CoursPere) return false;
    const auto pere = Peres.find(AAutreNumero);
    if (pere != Peres.end() && pere->second == ACours && ContenusCours.at(ACours).ParenteCours == CoursPere) {
      if (!(ProtegerFils && (AAutre.Etat == Impose || AAutre.Etat == TjsPose))) return false;
      ++Vus.FilsVerrouille;
    }
    return true;
  }
  // A placed course binding a resource in a week, with its number and the resource through which it does.
  struct TFixe {
    uint32_t Numero;
    TypeCours C;
    int32_t Places;
    TypeGenreRessource GenreCousin;
    uint32_t RessourceCousin;
    int32_t Jour() const { return C.Place / Places; }
    int32_t Horaire() const { return C.Place % Places; }
  };
  // The placed courses other than ACours binding, in ASemaine, a resource linked to R, one per relation, when ACours
  // binds R in some evaluated week.
  // The weeks are those read on day AJour: the place's, so the cousin's own day for the rules of one day.
  std::vector<TFixe> Fixes(uint32_t ACours, const TypeCours& AEvalue, const TEvaluee& AR, int32_t ASemaine,
                           int32_t AJour) const {
    std::vector<TFixe> r;
    const S evaluees = S::Intervalle(1, NbSemaines);
    if ((AR.Presence * evaluees).EstVide()) return r;
    for (uint32_t q : Lies(AR))
      for (const TypeRelationCours& rel : RelationsLues) {
        if (rel.NumeroCours == ACours || rel.NumeroRessource != q) continue;
        const TypeCours& c = ContenusCours.at(rel.NumeroCours);
        if (EstPlace(c) && SemainesCousin(ACours, AEvalue, AR, rel, c, AJour).Contient(ASemaine) &&
            Cousin(ACours, c, rel.NumeroCours)) {
          r.push_back({rel.NumeroCours, c, PlacesParJour, rel.Genre, q});
          if (AR.R.Genre == TD && rel.Genre == TD && q != AR.Numero) ++Vus.CousinParEleves;
        }
      }
    return r;
  }
  // The half-day mask of a lesson: 4 worked, 2 starting before the morning's end, 1 running past the afternoon's
  // start.
  static int32_t Masque(int32_t AJour, int32_t AHoraire, int32_t ADuree, int32_t ADebutMidi, int32_t AApresFinMidi) {
    return (4 | (AHoraire < ADebutMidi ? 2 : 0) | (AHoraire + ADuree > AApresFinMidi ? 1 : 0)) << (3 * AJour);
  }
  void Compter(int32_t AMasque, int32_t& AJours, int32_t& ADemiJours) const {
    AJours = ADemiJours = 0;
    for (int32_t j = 0; j < Jours; ++j) {
      const int32_t b = (AMasque >> (3 * j)) & 7;
      AJours += b >> 2;
      ADemiJours += (b & 1) + ((b >> 1) & 1) + (b == 4 ? 1 : 0);
    }
  }
  // The longest run of slots of [ADebut, AFin) that none of the lessons (start, duration) covers.
  static int32_t PlusLongLibre(int32_t ADebut, int32_t AFin, const std::vector<std::pair<int32_t, int32_t>>& ACours) {
    int32_t meilleur = 0, courant = 0;
    for (int32_t s = ADebut; s < AFin; ++s) {
      const bool pris = std::any_of(ACours.begin(), ACours.end(),
                                    [&](const auto& c) { return c.first <= s && s < c.first + c.second; });
      courant = pris ? 0 : courant + 1;
      meilleur = std::max(meilleur, courant);
    }
    return meilleur;
  }
  bool DemiPensionPour(TypeGenreRessource AGenre) const {
    const TParametresDemiPension& dp = *p.Base->ParametresDemiPension;
    return dp.GetActivation() && dp.GetDebut() < dp.GetFin() &&
           (dp.GetGenresRessources() & GenreEnEnsemble(TXiRessource::GenreVersGenreEx(AGenre))) != 0;
  }
  // The (day, week) pairs the teacher of AMienne already works, in every week of the year: the other placed
  // courses, and the course's own lessons outside the evaluated weeks.
  std::set<std::pair<int32_t, int32_t>> JoursTravailles(uint32_t ACours, const TypeCours& AEvalue,
                                                        const TypeRelationCours& AMienne) const {
    std::set<std::pair<int32_t, int32_t>> r;
    const S evaluees = S::Intervalle(1, NbSemaines);
    const S F = (AMienne.DomaineRelation * evaluees) + (evaluees - AEvalue.DomainePotentiel) +
                (DomaineAnneeComplete - evaluees);
    for (const TypeRelationCours& rel : Relations()) {
      if (rel.NumeroRessource != AMienne.NumeroRessource) continue;
      const TypeCours c = *p.Base->XiCours->Contenu(rel.NumeroCours);
      if (!EstPlace(c) || !Cousin(ACours, c, rel.NumeroCours)) continue;
      S semaines = rel.DomaineRelation * F * c.DomaineCours;
      if (rel.NumeroCours == ACours) semaines = semaines - evaluees;
      PourChaqueSemaine(semaines, [&](int32_t w) { r.emplace(c.Place / PlacesParJour, w); });
    }
    return r;
  }
  // A teacher of the course has a yearly maximum of days.
  bool AvecMaximumAnnuel(uint32_t ACours) const {
    for (const TypeRelationCours& r : Relations())
      if (r.NumeroCours == ACours) {
        const TypeRessource& R = *p.Base->XiRessource->Contenu(r.NumeroRessource);
        if (R.Genre == Professeur && R.JoursParAnMaximum > 0) return true;
      }
    return false;
  }
  // Every yearly maximum of the course's teachers lets it take AChoisies on day AJour: no new day worked, or
  // within the maximum. In residual mode a placed course's own lessons of the evaluated weeks outside AChoisies count
  // as worked, on its day, once it has lessons with the teacher outside the evaluated weeks.
  bool PresenceAcceptable(uint32_t ACours, int32_t AJour, const S& AChoisies, bool AResidu = false) const {
    const TypeCours e = *p.Base->XiCours->Contenu(ACours);
    const S evaluees = S::Intervalle(1, NbSemaines);
    for (const TypeRelationCours& mienne : Relations()) {
      if (mienne.NumeroCours != ACours) continue;
      const TypeRessource& R = *p.Base->XiRessource->Contenu(mienne.NumeroRessource);
      if (R.Genre != Professeur || R.JoursParAnMaximum <= 0) continue;
      auto travailles = JoursTravailles(ACours, e, mienne);
      const S X = AChoisies * mienne.DomaineRelation;
      if (X.EstVide() || travailles.empty()) continue;
      if (AResidu && EstPlace(e) && e.ParenteCours != CoursPere &&
          !(mienne.DomaineRelation * e.DomaineCours - evaluees).EstVide())
        PourChaqueSemaine(evaluees * e.DomaineCours - X,
                          [&](int32_t w) { travailles.emplace(e.Place / PlacesParJour, w); });
      auto apres = travailles;
      PourChaqueSemaine(X, [&](int32_t w) { apres.emplace(AJour, w); });
      if (static_cast<int32_t>(apres.size()) > R.JoursParAnMaximum && travailles.size() < apres.size()) return false;
    }
    return true;
  }

  // The reference symptoms of ACours at (AJour, AHoraire) in week ASemaine, evaluated over weeks 1..NbSemaines.
  TypeSymptomes Reference(uint32_t ACours, int32_t AJour, int32_t AHoraire, int32_t ASemaine) {
    TBaseXiZK& base = *p.Base;
    const TParametresDemiPension& dp = *base.ParametresDemiPension;
    const TypeCours e = *base.XiCours->Contenu(ACours);
    const int32_t duree = e.Duree;
    const S evaluees = S::Intervalle(1, NbSemaines);
    const S horsCours = evaluees - e.DomainePotentiel;
    TypeSymptomes s;
    const std::vector<TEvaluee> miennes = Evaluees(ACours);
    // The courses in the way through a resource counted by superposition: the thresholds do not count them again.
    std::set<uint32_t> chevauches;
    for (const TEvaluee& mienne : miennes) {
      if (mienne.GroupeSalles()) continue;
      for (const TFixe& c : Fixes(ACours, e, mienne, ASemaine, AJour))
        if (Rencontre(AJour, AHoraire, duree, c.C.Place, c.C.Place + c.C.Duree - 1)) {
          chevauches.insert(c.Numero);
          if (c.RessourceCousin != mienne.Numero) ++Vus.ChevauchementParLien;
          if (mienne.R.Genre == TypeGenreRessource::Groupe && PartagentSeulement(ACours, c.Numero, mienne.Numero))
            ++Vus.ParGroupeSeul;
          // Protected from the connected user (who has no copy): protected, and owned by another copy.
          const bool protege = c.C.Protection == AccesProtege && c.C.Proprietaire != 0;
          s.Ajouter(c.C.Etat == Impose    ? _DOccupeVerrouille
                    : c.C.Etat == TjsPose ? _DOccupeVerrouilleSouple
                    : protege             ? _DOccupeProtege
                                          : _DOccupe);
          if (protege && c.C.Etat == Pose) ++Vus.CousinProtege;
        }
    }
    for (const TEvaluee& mienne : miennes) {
      // A room group's unavailabilities are read over the weeks it is bound itself, then given for all their weeks.
      const S lues = mienne.GroupeSalles() ? evaluees - mienne.Echo : evaluees;
      for (uint32_t n : base.XiDisponibiliteRessource->Numeros().Items()) {
        const TypeDisponibiliteRessource d = *base.XiDisponibiliteRessource->Contenu(n);
        const S absente = e.DomainePotentiel - mienne.Presence;
        if (d.NumeroRessource == mienne.Numero && !(d.DomaineDisponibilite * lues).EstVide() &&
            d.DomaineDisponibilite.Contient(ASemaine) && !absente.Contient(ASemaine) &&
            Rencontre(AJour, AHoraire, duree, d.PlaceDebut, d.PlaceFin))
          s.Ajouter(d.Genre == GRVoeu ? _DVoeuRessource : _DIndispoRessource);
      }
      const TypeRessource& R = mienne.R;
      const std::vector<TFixe> fixes = Fixes(ACours, e, mienne, ASemaine, AJour);
      std::vector<TFixe> comptes;
      for (const TFixe& c : fixes)
        if (!chevauches.count(c.Numero)) comptes.push_back(c);
      const auto somme = [&](auto&& AFiltre) {
        int32_t n = 0;
        for (const TFixe& c : comptes)
          if (AFiltre(c)) n += c.C.Duree;
        return n;
      };
      const auto memeJour = [&](const TFixe& c) { return c.Jour() == AJour; };
      const bool classe = ClasseOuPartie(R.Genre);
      // The maxima of a class count the courses of the class itself, not those of its parts.
      const auto pourMaximum = [&](const TFixe& c) {
        return R.Genre != TypeGenreRessource::Classe || c.GenreCousin == TypeGenreRessource::Classe;
      };
      if (R.Genre == Professeur || classe) {
        if (R.MaxHeuresJour > 0 &&
            somme([&](const TFixe& c) { return memeJour(c) && pourMaximum(c); }) > std::max(R.MaxHeuresJour - duree, 0))
          s.Ajouter(_DMaxHeureJourRessource);
        if (R.MaxHeuresHebdo > 0 && somme(pourMaximum) > std::max(R.MaxHeuresHebdo - duree, 0))
          s.Ajouter(_DMaxHeureHebdoRessource);
        if (R.Genre == TD && s.ContientUnDe({_DMaxHeureJourRessource, _DMaxHeureHebdoRessource})) ++Vus.MaximumPartie;
      }
      if (classe) {
        const TypeMatiere M = *base.XiMatiere->Contenu(e.NumeroMatiere);
        std::set<uint32_t> incompatibles;
        for (uint32_t n : base.XiRelationMatieres->Numeros().Items()) {
          const TypeRelationMatieres r = *base.XiRelationMatieres->Contenu(n);
          if (r.NumeroMatiere1 == e.NumeroMatiere && (r.NumeroMatiere2 != e.NumeroMatiere || M.MaxHeuresJour == 0))
            incompatibles.insert(r.NumeroMatiere2);
        }
        const auto deLaMatiere = [&](const TFixe& c) {
          return ClasseOuPartie(c.GenreCousin) && c.C.NumeroMatiere == e.NumeroMatiere && pourMaximum(c);
        };
        if (somme([&](const TFixe& c) {
              return memeJour(c) && ClasseOuPartie(c.GenreCousin) && incompatibles.count(c.C.NumeroMatiere) > 0;
            }) > 0)
          s.Ajouter(_DMatieresIncompatibles);
        if (M.MaxHeuresJour > 0 &&
            somme([&](const TFixe& c) { return memeJour(c) && deLaMatiere(c); }) > std::max(M.MaxHeuresJour - duree, 0))
          s.Ajouter(_DMaxHeureJourMatiere);
        if (M.MaxHeuresHebdo > 0 && somme(deLaMatiere) > std::max(M.MaxHeuresHebdo - duree, 0))
          s.Ajouter(_DMaxHeureHebdoMatiere);
      }
      if (R.Genre == Professeur && (R.JoursParSemaineMaximum != 0 || R.DemiJoursParSemaineMaximum != 0)) {
        const bool dpr = DemiPensionPour(R.Genre);
        const int32_t debut = dpr ? static_cast<int32_t>(dp.GetDebut()) : dp.GetPlaceDemiJournee();
        const int32_t fin = dpr ? static_cast<int32_t>(dp.GetFin()) : dp.GetPlaceDemiJournee();
        int32_t avant = 0;
        for (const TFixe& c : comptes) avant |= Masque(c.Jour(), c.Horaire(), c.C.Duree, debut, fin);
        int32_t j0, h0, j1, h1;
        Compter(avant, j0, h0);
        Compter(avant | Masque(AJour, AHoraire, duree, debut, fin), j1, h1);
        if (R.JoursParSemaineMaximum > 0 && j1 > R.JoursParSemaineMaximum && j0 < j1) s.Ajouter(_DMaxJoursTravailles);
        if (R.DemiJoursParSemaineMaximum > 0 && h1 > R.DemiJoursParSemaineMaximum && h0 < h1)
          s.Ajouter(_DMaxDemiJoursTravailles);
      }
      const int32_t espacement = R.Genre == Professeur ? static_cast<int32_t>(dp.GetEspacementMinimumProfesseur())
                                 : classe              ? static_cast<int32_t>(dp.GetEspacementMinimumClasse())
                                                       : 0;
      for (const TFixe& c : fixes) {
        const int32_t hc = c.Horaire(), fc = hc + c.C.Duree;
        if (memeJour(c) && ((AHoraire + duree <= hc && hc - AHoraire - duree < espacement) ||
                            (AHoraire >= fc && AHoraire - fc < espacement)))
          s.Ajouter(_DEspacementCours);
      }
      if (DemiPensionPour(R.Genre)) {
        const int32_t debut = static_cast<int32_t>(dp.GetDebut()), fin = static_cast<int32_t>(dp.GetFin());
        const int32_t service = static_cast<int32_t>(dp.GetDuree());
        const int32_t a = std::max(0, debut - duree + 1), b = std::min(PlacesParJour - 1, fin);
        const bool applicable = a <= b && (duree + service <= fin || duree + service <= PlacesParJour - 1 - debut);
        const S semaines = horsCours + (evaluees * e.DomainePotentiel * mienne.Presence);
        if (applicable && a <= AHoraire && AHoraire <= b && semaines.Contient(ASemaine)) {
          std::vector<std::pair<int32_t, int32_t>> avant, apres;
          for (const TFixe& c : fixes) {
            const int32_t hc = c.Horaire(), dc = c.C.Duree;
            if (!memeJour(c) || hc >= fin || debut >= hc + dc) continue;
            if (hc + dc <= AHoraire) avant.emplace_back(hc, dc);
            if (hc >= AHoraire + duree) apres.emplace_back(hc, dc);
          }
          const bool bloqueAvant = AHoraire <= debut || PlusLongLibre(debut, AHoraire, avant) + 1 <= service;
          const bool bloqueApres = AHoraire >= fin - 1 || PlusLongLibre(AHoraire + duree, fin, apres) + 1 <= service;
          if (bloqueAvant && bloqueApres) s.Ajouter(_DDemiPension);
        }
      }
      if (mienne.GroupeSalles()) {
        // The course itself counts once per relation to the group or one of its rooms over the week.
        const S presente = mienne.Presence * evaluees;
        int32_t synchrone = 0;
        if (!presente.EstVide())
          for (uint32_t q : Lies(mienne))
            for (const TypeRelationCours& rel : RelationsLues) {
              const S H = rel.DomaineRelation * (presente + horsCours);
              if (rel.NumeroCours == ACours && rel.NumeroRessource == q && !H.EstVide() &&
                  Cousin(ACours, ContenusCours.at(ACours), ACours) && (H + horsCours).Contient(ASemaine))
                ++synchrone;
            }
        for (int32_t k = 0; k < duree; ++k) {
          int32_t n = synchrone;
          bool parSalle = synchrone > 1 || !(mienne.Echo * presente).EstVide();
          for (const TFixe& c : fixes)
            if (memeJour(c) && c.Horaire() <= AHoraire + k && AHoraire + k < c.Horaire() + c.C.Duree) {
              ++n;
              parSalle = parSalle || c.RessourceCousin != mienne.Numero;
            }
          if (n > R.NombreSalles) {
            s.Ajouter(_DGroupeSature);
            if (parSalle) ++Vus.SatureParSalle;
          }
        }
      }
      if (R.Genre == Professeur && R.JoursParAnMaximum > 0) {
        const TypeRelationCours rel{0, mienne.Numero, ACours, R.Genre, mienne.Presence};
        const auto travailles = JoursTravailles(ACours, e, rel);
        if (static_cast<int32_t>(travailles.size()) >= R.JoursParAnMaximum &&
            (mienne.Presence + horsCours).Contient(ASemaine) && !travailles.count({AJour, ASemaine}))
          s.Ajouter(_DMaxJoursAnnuelsRessource);
      }
    }
    for (uint32_t n : base.XiDisponibiliteCours->Numeros().Items()) {
      const TypeDisponibiliteCours d = *base.XiDisponibiliteCours->Contenu(n);
      // A child course has the unavailabilities of its parent.
      const auto pere = Peres.find(ACours);
      if (d.NumeroCours == (pere != Peres.end() ? pere->second : ACours) && d.DomaineDisponibilite.Contient(ASemaine) &&
          Rencontre(AJour, AHoraire, duree, d.PlaceDebut, d.PlaceFin))
        s.Ajouter(d.Genre == GRVoeu ? _DVoeuCours : _DIndispoCours);
    }
    for (uint32_t n : base.XiJourFerie->Numeros().Items()) {
      const TypeJourFerie f = *base.XiJourFerie->Contenu(n);
      for (int32_t jour = 0; jour < Jours; ++jour)
        if (f.DateDebut.Jour() <= D::Date(ASemaine, jour + 1).Jour() &&
            D::Date(ASemaine, jour + 1).Jour() <= f.DateFin.Jour() && jour == AJour)
          s.Ajouter(_DJourFerie);
    }
    if (e.RespecterPauses && dp.GetPauseActive(1) && AHoraire < Pause && Pause <= AHoraire + duree - 1)
      s.Ajouter(_DPauses);
    ReferenceSites(ACours, AJour, AHoraire, ASemaine, s);
    return s;
  }

  // The journey from a site to another: its kind and value, written from the journey rules (2 places an hour).
  std::pair<int32_t, int64_t> Trajet(uint32_t ADe, uint32_t AVers) const {
    const auto it = Trajets.find({ADe, AVers});
    if (it == Trajets.end()) return {0, 0};
    const int32_t d = it->second;
    if (d == -2147483647) return {3, 1};
    if (d == -2147483646) return {3, 2};
    if (d == -2147483645) return {3, 4};
    if (d < 0) return {2, -int64_t{d}};
    return {1, (int64_t{d} * 2 + 59) / 60};
  }
  // The sites of a course in a week: its own and those of its rooms in that week; for the evaluated course, only
  // evaluated weeks, a room counting in the evaluated weeks outside the course's weeks once it has an evaluated one.
  std::set<uint32_t> SitesDe(uint32_t ACours, int32_t ASemaine, bool AEvalue) const {
    std::set<uint32_t> r;
    const S evaluees = S::Intervalle(1, NbSemaines);
    if (AEvalue && !evaluees.Contient(ASemaine)) return r;
    const TypeCours& c = ContenusCours.at(ACours);
    if (c.NumeroSite != 0) r.insert(c.NumeroSite);
    const auto salles = SallesAvecSite.find(ACours);
    if (salles == SallesAvecSite.end()) return r;
    for (const auto& [site, semaines] : salles->second) {
      const bool horsCours =
          AEvalue && !(semaines * evaluees).EstVide() && (evaluees - c.DomainePotentiel).Contient(ASemaine);
      if (semaines.Contient(ASemaine) || horsCours) r.insert(site);
    }
    return r;
  }
  // A placed course binding the evaluated teacher or class, at (Jour, Horaire) for Duree slots, in the weeks Semaines.
  struct TCousinRef {
    uint32_t Cours;
    int32_t Jour, Horaire, Duree;
    S Semaines;          // whatever the day
    S SemainesMemeJour;  // read on its own day
    uint32_t Ressource;
  };
  // The fixed cousins of the teacher or class of the relation over the evaluated weeks (AHors: outside them, the
  // evaluated course itself included when placed).
  std::vector<TCousinRef> CousinsDe(uint32_t ACours, const TEvaluee& AMienne, bool AHors) const {
    const TypeCours& e = ContenusCours.at(ACours);
    const S evaluees = S::Intervalle(1, NbSemaines);
    std::vector<TCousinRef> r;
    for (uint32_t q : Lies(AMienne))
      for (const TypeRelationCours& rel : RelationsLues) {
        if (rel.NumeroRessource != q || (rel.NumeroCours == ACours && !AHors)) continue;
        const TypeCours& c = ContenusCours.at(rel.NumeroCours);
        if (!(c.Etat == Impose || c.Etat == TjsPose || c.Etat == Pose)) continue;
        if (!Cousin(ACours, c, rel.NumeroCours)) continue;
        const S semaines =
            AHors ? rel.DomaineRelation * c.DomaineCours - evaluees : SemainesCousin(ACours, e, AMienne, rel, c, -1);
        const S memeJour = AHors ? semaines : SemainesCousin(ACours, e, AMienne, rel, c, c.Place / PlacesParJour);
        if (!semaines.EstVide())
          r.push_back(
              {rel.NumeroCours, c.Place / PlacesParJour, c.Place % PlacesParJour, c.Duree, semaines, memeJour, q});
      }
    return r;
  }

  // The site symptoms of ACours at (AJour, AHoraire) in week ASemaine, written from the four site rules.
  void ReferenceSites(uint32_t ACours, int32_t AJour, int32_t AHoraire, int32_t ASemaine, TypeSymptomes& AS) const {
    const TParametresSite& parametres = *p.Base->ParametresSite;
    const std::set<uint32_t> sites = SitesDe(ACours, ASemaine, true);
    if (parametres.GetGenreActivation() == Aucune || sites.empty()) return;
    const int32_t d = ContenusCours.at(ACours).Duree, h = AHoraire, w = ASemaine;
    const int32_t site = sites.size() == 1 ? static_cast<int32_t>(*sites.begin()) : -1;
    for (const TEvaluee& mienne : Evaluees(ACours)) {
      if (mienne.R.Genre != Professeur && !ClasseOuPartie(mienne.R.Genre)) continue;
      const int32_t seuil = parametres.GetMaxChangements(mienne.R.Genre == Professeur ? grsProfesseur : grsEleve);
      // The cousins on the lesson's day with a site that week.
      std::vector<std::pair<TCousinRef, std::set<uint32_t>>> duJour;
      for (const TCousinRef& k : CousinsDe(ACours, mienne, false))
        if (k.Jour == AJour && k.SemainesMemeJour.Contient(w)) {
          std::set<uint32_t> sk = SitesDe(k.Cours, w, false);
          if (!sk.empty()) duJour.emplace_back(k, std::move(sk));
        }
      // Travelling time: too close before or after a cousin on another site.
      for (const auto& [k, sk] : duJour)
        for (uint32_t a : sites)
          for (uint32_t c : sk) {
            if (a == c) continue;
            const auto [gv, v] = Trajet(a, c);
            const auto [gu, u] = Trajet(c, a);
            if ((gv == 1 && k.Horaire - d - v + 1 <= h && h <= k.Horaire - d) ||
                (gu == 1 && k.Horaire + k.Duree <= h && h <= k.Horaire + k.Duree + u - 1))
              AS.Ajouter(_DSitesDureeTrajet);
          }
      // Changes across pauses: the nearest cousin on each side on another site, no active pause between them.
      if (parametres.GetGenreActivation() == SurPauses) {
        std::vector<int32_t> pauses;
        for (TypeGenrePauseSite g : {gpsPause1, gpsPause2, gpsPause3})
          if (parametres.GetActivationPause(g)) pauses.push_back(parametres.GetPositionPause(g));
        for (const bool apres : {true, false}) {
          int32_t plusProche = INT32_MAX;
          bool autre = false;
          for (const auto& [k, sk] : duJour) {
            const int32_t distance = apres ? k.Horaire - h - d + 1 : h - (k.Horaire + k.Duree - 1);
            if (distance < 1 || distance > plusProche) continue;
            if (distance < plusProche) autre = false;
            plusProche = distance;
            for (uint32_t c : sk) autre = autre || site == -1 || static_cast<int32_t>(c) != site;
          }
          if (!autre) continue;
          const int32_t debut = apres ? h + d : h - plusProche + 1, fin = apres ? h + d + plusProche - 1 : h;
          if (std::none_of(pauses.begin(), pauses.end(), [&](int32_t q) { return debut <= q && q <= fin; }))
            AS.Ajouter(_DSitesHeureTransition);
        }
      }
      // Site changes of the day: the slots of the course and of the cousins it does not overlap.
      if (seuil < PlacesParJour) {
        std::vector<int32_t> occupation(static_cast<size_t>(PlacesParJour), 0);
        occupation[static_cast<size_t>(h)] = site;
        for (const auto& [k, sk] : duJour) {
          if (k.Horaire <= h + d - 1 && h <= k.Horaire + k.Duree - 1) continue;
          for (int32_t x = k.Horaire; x < k.Horaire + k.Duree; ++x)
            for (uint32_t c : sk) {
              int32_t& o = occupation[static_cast<size_t>(x)];
              o = o == 0 ? static_cast<int32_t>(c) : o != static_cast<int32_t>(c) ? -1 : o;
            }
        }
        int32_t precedent = 0, changements = 0;
        for (int32_t o : occupation) {
          if (o == 0) continue;
          if (precedent != 0 && o != precedent) ++changements;
          precedent = o;
        }
        if (changements > seuil) AS.Ajouter(_DSitesNbTransitions);
      }
      // Long journeys: the calendar days around a cousin (in any week, the course itself outside the evaluated
      // weeks) on another site, from the lesson's slot on the cousin's day.
      std::vector<TCousinRef> tous = CousinsDe(ACours, mienne, false);
      for (const TCousinRef& k : CousinsDe(ACours, mienne, true)) tous.push_back(k);
      for (const TCousinRef& k : tous)
        PourChaqueSemaine(k.Semaines, [&](int32_t i) {
          for (uint32_t c : SitesDe(k.Cours, i, false))
            for (uint32_t a : sites) {
              if (a == c) continue;
              const auto [gv, v] = Trajet(a, c);
              const auto [gu, u] = Trajet(c, a);
              int64_t avant = gv == 2 ? v : 0, apres = gu == 2 ? u : 0;
              if (gv == 3) avant = std::max<int64_t>(avant, k.Jour + 7 * v - 6);
              if (gu == 3) apres = std::max<int64_t>(apres, 7 * u - k.Jour - 1);
              if (avant == 0 && apres == 0) continue;
              const std::pair<int64_t, int64_t> debut =
                  avant > 0 ? std::pair<int64_t, int64_t>{1 - avant, 0} : std::pair<int64_t, int64_t>{0, k.Horaire};
              const std::pair<int64_t, int64_t> fin = apres > 0 ? std::pair<int64_t, int64_t>{apres - 1, PlacesParJour}
                                                                : std::pair<int64_t, int64_t>{0, k.Horaire - 1};
              const std::pair<int64_t, int64_t> ici{7 * int64_t{w - i} + AJour - k.Jour, h};
              if (!(debut <= ici && ici <= fin)) continue;
              // Not on a day no student of the class or part is also in the cousin's resource on the cousin's day.
              if (!LieesPourDeBon(mienne.Numero, k.Ressource) &&
                  !ElevesEnCommunAuxDates(mienne.Numero, DateDe(w, AJour), k.Ressource, DateDe(i, k.Jour))) {
                ++Vus.TrajetSansEleve;
                continue;
              }
              AS.Ajouter(_DSitesDureeTrajet);
            }
        });
    }
  }

  std::mt19937 Alea;
  int32_t Jours = 2, PlacesParJour = 6, NbSemaines = 6, Pause = 0;
  TPlanningEvaluation p;
  TBaseEnCours EnCours{*p.Base};
  std::vector<uint32_t> Ressources, Cours, Matieres, Sites;
  uint32_t Groupe = 0, GroupeEleves = 0;
  std::map<std::pair<uint32_t, uint32_t>, int32_t> Trajets;  // the stored duration from a site to another
  // Read once the planning is drawn: the relations, the courses, per course its rooms with a site.
  std::vector<TypeRelationCours> RelationsLues;
  std::map<uint32_t, TypeCours> ContenusCours;
  std::map<uint32_t, std::vector<TypeCardinalDomaine>> SallesAvecSite;
  std::map<uint32_t, std::vector<uint32_t>> Parties;  // a class's parts, a room group's rooms
  std::map<uint32_t, uint32_t> Mere;                  // a part's class, a room's room group
  std::map<uint32_t, uint32_t> Peres;                 // a child course's parent
  bool ProtegerFils = false;                          // the evaluation counts the locked children of a parent
  std::set<int32_t> Feries;
  // Students' stays in the class's parts (a date 0 leaves the stay open on that side), when drawn.
  struct TSejour {
    uint32_t Eleve, Ressource;
    TDateTime Entree, Sortie;
  };
  std::vector<TSejour> Sejours;
  bool AvecCaches = false, LiensClasse = false;  // the link caches registered; the class's parts linked by students
  uint32_t ClasseC = 0;
  // Answers kept, the planning no longer changing once drawn: the links between two parts, the courses with a site.
  mutable std::map<std::pair<uint32_t, uint32_t>, std::pair<bool, S>> LiensLus;
  mutable std::map<uint32_t, bool> CoursAvecSite;
};

// The category of a set of symptoms, written from the categories' table: locked, protected or a full room group
// first, then holidays, then what blocks, then what is tolerated.
int32_t CategorieReference(const TypeSymptomes& AS) {
  if (AS.ContientUnDe({_DOccupeVerrouille, _DOccupeProtege, _DGroupeSature})) return 4;
  if (AS.Contient(_DJourFerie)) return 3;
  if (AS.ContientUnDe({_DOccupe, _DOccupeVerrouilleSouple, _DIndispoRessource, _DEspacementCours, _DDemiPension,
                       _DSitesHeureTransition, _DSitesDureeTrajet, _DSitesNbTransitions}))
    return 2;
  if (AS.ContientUnDe({_DIndispoCours, _DPauses, _DMatieresIncompatibles, _DMaxHeureJourMatiere, _DMaxHeureHebdoMatiere,
                       _DMaxHeureJourRessource, _DMaxHeureHebdoRessource, _DMaxJoursAnnuelsRessource,
                       _DMaxJoursTravailles, _DMaxDemiJoursTravailles}))
    return 1;
  return 0;
}

TEST(EvaluationCoursAleatoire, SymptomesCategoriesEtMeilleurePlaceContreLesTables) {
  // Place values do not rank places here: no coefficient.
  TValeurPlaceCours::DeclarerCoefs(0, 0, 0, 0);
  Vus = {};
  for (uint32_t graine = 1; graine <= 120; ++graine) {
    TPlanningAleatoire pl(graine);
    for (uint32_t cours : pl.Cours) {
      const S evaluees = S::Intervalle(1, pl.NbSemaines);
      pl.ProtegerFils = (graine + cours) % 2 == 0;
      std::unique_ptr<TEvaluation> eval = CreerEvaluationSimple(
          *pl.p.Base, cours, evaluees, false, pl.ProtegerFils, nullptr, TypeGrille::Master(pl.Jours, pl.PlacesParJour));
      auto& evalCours = static_cast<TEvaluationCours&>(*eval);
      auto diag = eval->CreerDiagnosticPlace();
      const TypeCours e = *pl.p.Base->XiCours->Contenu(cours);
      std::tuple<bool, int32_t, int32_t, int32_t> meilleure{false, -1, 0, 0};
      TypeCoordGrille coordAttendue = CoordHorsGrille();
      S semainesAttendues;
      bool premier = true;
      // The placeable weeks: per coordinate the weeks chosen without problem; the most at one place, and their
      // union (only those of the best place with the yearly maximum, which links weeks together).
      const bool interSemaine = pl.AvecMaximumAnnuel(cours);
      const bool place = TPlanningAleatoire::EstPlace(e);
      TTablesPlace tables(eval->Contexte().GrilleEval());
      S placables;
      int32_t memePlaceAttendu = 0;
      for (int32_t j = 0; j < pl.Jours; ++j)
        for (int32_t h = 0; h + e.Duree <= pl.PlacesParJour; ++h) {
          eval->GetDiagnosticPlace(CoordGrille(j, h), *diag, false);
          std::array<uint8_t, 53> categories{};
          for (int32_t w = 1; w <= pl.NbSemaines; ++w) {
            const TypeSymptomes attendus = pl.Reference(cours, j, h, w);
            ++Vus.Cas;
            ASSERT_EQ(diag->TousSymptomes(w), attendus)
                << "graine " << graine << " cours " << cours << " (" << j << "," << h << ") semaine " << w;
            ASSERT_EQ(diag->CategoriserSymptomesSemaine(w), CategorieReference(attendus)) << "graine " << graine;
            categories[static_cast<size_t>(w)] = static_cast<uint8_t>(CategorieReference(attendus));
          }
          S impossibles;
          int32_t plusHaute;
          const auto choisir = [&](bool AResidu) {
            return SemainesReference(categories, {}, evaluees, 0, impossibles, plusHaute,
                                     [&](int32_t s, const S& AChoisies) {
                                       S d = AChoisies;
                                       d.AjouterSemaine(s);
                                       return pl.PresenceAcceptable(cours, j, d, AResidu);
                                     });
          };
          const S sansResidu = choisir(false);
          // The best place searches the residual weeks of a placed course short of weeks, the placeable weeks
          // those of a placed course under the yearly maximum short of weeks without problem.
          const bool residu = place && !sansResidu.EstVide() && sansResidu.NombreSemaines() < pl.NbSemaines;
          const S w = residu ? choisir(true) : sansResidu;
          if (w != sansResidu) ++Vus.ResiduMeilleurePlace;
          S sansProbleme = sansResidu - impossibles;
          if (interSemaine && place && !sansProbleme.EstVide() && sansProbleme.NombreSemaines() < pl.NbSemaines) {
            sansProbleme = choisir(true) - impossibles;
            if (sansProbleme != sansResidu - impossibles) ++Vus.ResiduPlacables;
          }
          tables.Semaines.Set(CoordGrille(j, h), w);
          if (sansProbleme.NombreSemaines() > memePlaceAttendu) {
            memePlaceAttendu = sansProbleme.NombreSemaines();
            if (interSemaine) placables = sansProbleme;
          }
          if (!interSemaine) placables.AjouterDomaine(sansProbleme);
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
      TTablesPlace t(eval->Contexte().GrilleEval());
      const bool resultat = evalCours.MeilleurePlaceCours(evaluees, pl.NbSemaines, true, {}, coord, semaines,
                                                          t.Semaines, t.Impossibles, t.Categories, nullptr);
      ASSERT_EQ(resultat, std::get<0>(meilleure) && !semainesAttendues.EstVide()) << "graine " << graine;
      ASSERT_EQ(coord, coordAttendue) << "graine " << graine << " cours " << cours;
      ASSERT_EQ(semaines, semainesAttendues) << "graine " << graine << " cours " << cours;
      ASSERT_EQ(t.Semaines.FVals, tables.Semaines.FVals) << "graine " << graine << " cours " << cours;
      // The residual search of the best place may leave a diagnosis of its own at a place: the placeable weeks of
      // a placed course under the yearly maximum are asked of an evaluation of their own.
      std::unique_ptr<TEvaluation> eval2 =
          interSemaine && place ? CreerEvaluationSimple(*pl.p.Base, cours, evaluees, false, pl.ProtegerFils, nullptr,
                                                        TypeGrille::Master(pl.Jours, pl.PlacesParJour))
                                : nullptr;
      auto& evalPlacables = eval2 ? static_cast<TEvaluationCours&>(*eval2) : evalCours;
      int32_t memePlace = -1, total = -1;
      const int32_t n = placables.NombreSemaines();
      ASSERT_EQ(evalPlacables.NbSeancesPlacables(evaluees, pl.NbSemaines, memePlace, total),
                !(n > 0 && n < pl.NbSemaines && (e.Fractionnement == Superposable || interSemaine)))
          << "graine " << graine << " cours " << cours;
      ASSERT_EQ(memePlace, memePlaceAttendu) << "graine " << graine << " cours " << cours;
      ASSERT_EQ(total, std::min(n, pl.NbSemaines)) << "graine " << graine << " cours " << cours;
    }
  }
  // The linked resources were in play.
  EXPECT_GT(Vus.ChevauchementParLien, 0);
  EXPECT_GT(Vus.SatureParSalle, 0);
  EXPECT_GT(Vus.MaximumPartie, 0);
  EXPECT_GT(Vus.CousinProtege, 0);
  EXPECT_GT(Vus.ResiduMeilleurePlace, 0);
  EXPECT_GT(Vus.ResiduPlacables, 0);
  EXPECT_GT(Vus.FilsVerrouille, 0);
  // Students' stays were in play.
  EXPECT_GT(Vus.CousinParEleves, 0);
  EXPECT_GT(Vus.HorsLien, 0);
  EXPECT_GT(Vus.JourSansEleve, 0);
  EXPECT_GT(Vus.TrajetSansEleve, 0);
  // Courses sharing only a group of students met.
  EXPECT_GT(Vus.ParGroupeSeul, 0);
  EXPECT_GT(Vus.Cas, 3000);
}

// Consecutive evaluations on one base take their tables and blocks from the base's recycler: a second pass over the
// same courses, in reverse order, gives the same answers as the first and needs no zone beyond those kept.
TEST(EvaluationCoursAleatoire, EvaluationsSuccessivesSurZonesRecyclees) {
  struct TReponse {
    bool Trouve = false;
    TypeCoordGrille Coord;
    S Semaines;
    std::vector<S> ParPlace, Impossibles;
    std::vector<TypeCategorieSymptome> Categories;
    bool operator==(const TReponse&) const = default;
  };
  for (uint32_t graine : {5u, 23u, 61u}) {
    TPlanningAleatoire pl(graine);
    const S evaluees = S::Intervalle(1, pl.NbSemaines);
    const auto evaluer = [&](uint32_t ACours) {
      std::unique_ptr<TEvaluation> eval = CreerEvaluationSimple(*pl.p.Base, ACours, evaluees, false, false, nullptr,
                                                                TypeGrille::Master(pl.Jours, pl.PlacesParJour));
      TTablesPlace t(eval->Contexte().GrilleEval());
      TReponse r;
      r.Trouve = static_cast<TEvaluationCours&>(*eval).MeilleurePlaceCours(
          evaluees, pl.NbSemaines, true, {}, r.Coord, r.Semaines, t.Semaines, t.Impossibles, t.Categories, nullptr);
      r.ParPlace = t.Semaines.FVals;
      r.Impossibles = t.Impossibles.FVals;
      r.Categories = t.Categories.FVals;
      return r;
    };
    std::map<uint32_t, TReponse> premieres;
    for (uint32_t cours : pl.Cours) premieres[cours] = evaluer(cours);
    const TRecycleurZones& recycleur = RecycleurZonesDeBase(*pl.p.Base);
    const size_t octets = recycleur.OctetsGardes();
    const int32_t zones = recycleur.ZonesGardees();
    ASSERT_GT(zones, 0) << "graine " << graine;
    for (auto it = pl.Cours.rbegin(); it != pl.Cours.rend(); ++it)
      ASSERT_TRUE(evaluer(*it) == premieres[*it]) << "graine " << graine << " cours " << *it;
    EXPECT_EQ(recycleur.OctetsGardes(), octets) << "graine " << graine;
    EXPECT_EQ(recycleur.ZonesGardees(), zones) << "graine " << graine;
  }
}

// The place values and the diagnoses of a manual evaluation (the whole week, the evaluated weeks as asked): per
// start coordinate, the impossible weeks are those of a non-zero category within the course's potential weeks, and the
// blocking, tolerated and holiday weeks those whose symptoms fall in each class of causes.
TEST(EvaluationCoursAleatoire, ValeursDePlacesEtDiagnosticsContreLesTables) {
  const TypeSymptomes toleres{_DIndispoCours,
                              _DMatieresIncompatibles,
                              _DMaxHeureJourMatiere,
                              _DMaxHeureHebdoMatiere,
                              _DMaxHeureJourRessource,
                              _DMaxHeureHebdoRessource,
                              _DMaxJoursAnnuelsRessource,
                              _DMaxJoursTravailles,
                              _DMaxDemiJoursTravailles,
                              _DPauses};
  const TypeSymptomes bloquants =
      TypeSymptomes::FromBits(0x0FFFFFFEu) - toleres - TypeSymptomes{_DJourFerie, _DVoeuCours, _DVoeuRessource};
  int64_t semainesBloquees = 0, semainesTolerees = 0, semainesFeriees = 0;
  for (uint32_t graine = 1; graine <= 40; ++graine) {
    TPlanningAleatoire pl(graine);
    const int32_t places = pl.Jours * pl.PlacesParJour;
    ASSERT_EQ(pl.p.Base->ParametresTemps->GetPlacesParSemaine(), places);
    const S evaluees = S::Intervalle(1, pl.NbSemaines);
    for (uint32_t cours : pl.Cours) {
      const TypeCours e = *pl.p.Base->XiCours->Contenu(cours);
      // A placed course under the yearly maximum may search the residual weeks: not in the reference.
      if (pl.AvecMaximumAnnuel(cours) && TPlanningAleatoire::EstPlace(e)) continue;
      TValPlaces valeurs(places);
      TDiagnostics diagnostics(*pl.p.Base, static_cast<uint32_t>(places));
      TypeResultatEvaluationCours resultat;
      EvaluerCours(*pl.p.Base, cours, evaluees, &valeurs, &diagnostics, true, true, false, false, S(),
                   PonderationsCalculateurParDefaut, resultat);
      for (int32_t j = 0; j < pl.Jours; ++j)
        for (int32_t h = 0; h < pl.PlacesParJour; ++h) {
          const int32_t place = j * pl.PlacesParJour + h;
          S impossibles, bloquees, tolerees, feriees;
          for (int32_t w = 1; w <= pl.NbSemaines; ++w) {
            if (h + e.Duree > pl.PlacesParJour) {
              bloquees.AjouterSemaine(w);  // outside the grid
              impossibles.AjouterSemaine(w);
              continue;
            }
            const TypeSymptomes attendus = pl.Reference(cours, j, h, w);
            if (CategorieReference(attendus) != 0) impossibles.AjouterSemaine(w);
            if (attendus.ContientUnDe(bloquants)) bloquees.AjouterSemaine(w);
            if (attendus.ContientUnDe(toleres)) tolerees.AjouterSemaine(w);
            if (attendus.Contient(_DJourFerie)) feriees.AjouterSemaine(w);
          }
          const std::string ou = "graine " + std::to_string(graine) + " cours " + std::to_string(cours) + " place " +
                                 std::to_string(place);
          ASSERT_EQ(valeurs.DomaineImpossible(place), impossibles * e.DomainePotentiel) << ou;
          ASSERT_EQ(diagnostics.DomaineBloquantCours(place, DToutDomaine), bloquees) << ou;
          ASSERT_EQ(diagnostics.DomaineTolereCours(place, DToutDomaine), tolerees) << ou;
          ASSERT_EQ(diagnostics.DomaineFerieCours(place, DToutDomaine), feriees) << ou;
          semainesBloquees += bloquees.NombreSemaines();
          semainesTolerees += tolerees.NombreSemaines();
          semainesFeriees += feriees.NombreSemaines();
        }
    }
  }
  // Every class occurs over the run.
  EXPECT_GT(semainesBloquees, 0);
  EXPECT_GT(semainesTolerees, 0);
  EXPECT_GT(semainesFeriees, 0);
}

}  // namespace
}  // namespace korvo::tests
