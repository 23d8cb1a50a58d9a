// The evaluation of a course on the generated planning (evaluation profile, its two sites managed with changes only
// across a pause), over a fixed sample of 200 courses:
// the complete evaluation with place values and the best place over the course's potential weeks, against a plain
// bitwise scan of the same occupation data in the same run (for the course's resources and those tied to them by
// relation set 11, every placed course's weeks OR-ed into one 64-bit set per place it covers, then per start place
// OR-ed over the duration). The slowest course of the subject is reported as a counter. The planning switches on the
// half-board, the spacings, the maxima of hours of teachers, classes and subjects, incompatible subjects and the
// teachers' maxima of days per week and per year, so that every constraint of a complete evaluation is at work.
// The evaluation of a manual placement (what a course service runs before placing a course by hand): place values,
// diagnoses by place and week set and the best place over the whole year, against the same bitwise scan; the
// slowest course and its number are reported as counters.
// Both evaluations again (variant TrajetLong) with a long journey too: one day on the way back from the annex to the
// main site, so that every cousin on the other site keeps the rest of its day (or the start of it) away.
// The detection of conflicts between parts with students in common over every class, against a plain pairwise
// comparison of the placed courses (place, duration, weeks of the relation) of the two parts of every computed link
// between parts.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "Librairies/Conteneurs/CompteBits.h"
#include "Librairies/LibrairiesKorvo/Fondation.h"
#include "planning/evaluation/CacheElevesEnCommun.h"
#include "planning/evaluation/CacheLiens.h"
#include "planning/evaluation/EvaluateurCours.h"
#include "planning/evaluation/EvaluationCours.h"
#include "planning/evaluation/ParcoursRessources.h"
#include "planning/evaluation/PartieElevesEnCommun.h"
#include "planning/evaluation/PlacementCours.h"
#include "planning/genplanning/GenerateurPlanning.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/schema/MajGlobalesTablesXiZK.h"
#include "planning/schema/ParametresZK_Configuration.h"
#include "planning/schema/ParametresZK_DemiPension.h"
#include "planning/schema/ParametresZK_Site.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_RelationCours.h"
#include "planning/schema/TableZK_RelationMatieres.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/TableZK_TrajetSite.h"
#include "platform/ThreadPrincipal.h"

namespace {

using namespace korvo;

// The generated planning in use, its caches, and every k-th course that is not a parent, 200 of them.
struct TPlanning {
  TPlanning() : Base(TBaseXiZK::Construire("Banc", TRef<IGestionUtilisateurConnecte>())) {
    GenererPlanning(*Base, TProfilPlanning::Evaluation());
    Base->ParametresConfiguration->SetGestionParEleves(true);
    Base->ParametresConfiguration->SetLienSelonElevesAutresClasses(true);
    Contraintes();
    // Its two sites managed, changes of site only across the first pause (one change a day by default).
    Base->ParametresSite->SetGenreActivation(SurPauses);
    Base->ParametresSite->SetActivationPause(gpsPause1, true);
    Maj->MettreAJour(0, static_cast<TBaseXi*>(Base.get()));
    TCacheLiens::Creer(nullptr, *Base, nullptr)->ActualiserTout();
    TCacheElevesEnCommun::Creer(nullptr, *Base, nullptr);
    std::vector<uint32_t> tous;
    for (uint32_t n : *Base->XiCours)
      if (Base->XiCours->Contenu(n)->ParenteCours != CoursPere) tous.push_back(n);
    const size_t pas = std::max<size_t>(tous.size() / 200, 1);
    for (size_t i = 0; i < tous.size() && Echantillon.size() < 200; i += pas) Echantillon.push_back(tous[i]);
  }
  ~TPlanning() { Maj->MettreAJour(0, nullptr); }
  // Lunch handled for teachers and classes (its default window), a spacing of one place, and maxima counted in
  // hours of the grid: teachers 6 a day, 20 a week, 4 days and 8 half-days a week, 150 days a year; classes 8 a day,
  // 30 a week; subjects 2 a day, 4 a week but one in three, which has no daily maximum and may not meet itself on a
  // day.
  void Contraintes() {
    const int32_t h = std::max(Base->ParametresTemps->PlacesParHeure(), 1);
    TParametresDemiPension& dp = *Base->ParametresDemiPension;
    dp.SetActivation(true);
    dp.SetGenresRessources(
        static_cast<TypeGenresRessourcesEx>(GenreEnEnsemble(ProfesseurEx) | GenreEnEnsemble(ClasseEx)));
    dp.SetEspacementMinimumProfesseur(1);
    dp.SetEspacementMinimumClasse(1);
    for (uint32_t n : *Base->XiRessource) {
      TypeRessource r = *Base->XiRessource->Contenu(n);
      if (r.Genre == Professeur) {
        r.MaxHeuresJour = 6 * h;
        r.MaxHeuresHebdo = 20 * h;
        r.JoursParSemaineMaximum = 4;
        r.DemiJoursParSemaineMaximum = 8;
        r.JoursParAnMaximum = 150;
      } else if (r.Genre == TypeGenreRessource::Classe) {
        r.MaxHeuresJour = 8 * h;
        r.MaxHeuresHebdo = 30 * h;
      } else {
        continue;
      }
      Base->XiRessource->Modifier(n, r);
    }
    int32_t i = 0;
    for (uint32_t n : *Base->XiMatiere) {
      TypeMatiere m = *Base->XiMatiere->Contenu(n);
      const bool incompatible = i++ % 3 == 0;
      m.MaxHeuresJour = incompatible ? 0 : 2 * h;
      m.MaxHeuresHebdo = 4 * h;
      Base->XiMatiere->Modifier(n, m);
      if (incompatible) Base->XiRelationMatieres->CreerArticle(TypeRelationMatieres{0, n, n});
    }
  }
  std::unique_ptr<TBaseXiZK> Base;
  TRef<TMajGlobalesTablesXiZK> Maj{CreerRef<TMajGlobalesTablesXiZK>()};
  std::vector<uint32_t> Echantillon;
};

TPlanning& Planning() {
  static TPlanning p;
  return p;
}

// For its lifetime, the way back of the planning's journey takes a day.
class TTrajetLong {
 public:
  explicit TTrajetLong(TPlanning& P) : FBase(*P.Base) {
    auto parcours = FBase.XiTrajetSite->ParcourirTout();
    uint32_t n;
    TypeTrajetSite aller;
    while (parcours.Suivant(n)) aller = parcours.Article->Contenu;
    FRetour = FBase.XiTrajetSite->CreerArticle(TypeTrajetSite{0, aller.NumeroSiteB, aller.NumeroSiteA, -1});
  }
  ~TTrajetLong() { FBase.XiTrajetSite->Supprimer(FRetour); }
  TTrajetLong(const TTrajetLong&) = delete;
  TTrajetLong& operator=(const TTrajetLong&) = delete;

 private:
  TBaseXiZK& FBase;
  uint32_t FRetour = 0;
};

bool Evaluer(TPlanning& P, uint32_t ACours) {
  const TypeCours cours = *P.Base->XiCours->Contenu(ACours);
  std::unique_ptr<TEvaluation> eval = CreerEvaluationMaster(
      *P.Base, ACours, cours.DomainePotentiel, 1u << static_cast<uint8_t>(TypeOptionContrainteZK::oeAvecValeursPlaces),
      PonderationsCalculateurParDefaut, false, false);
  TypeCoordGrille coord;
  TypeDomaine semaines;
  return static_cast<TEvaluationCours&>(*eval).MeilleurePlaceCours(
      cours.DomainePotentiel, std::max(cours.NombreSemaines, cours.DomainePotentiel.NombreSemaines()), {}, coord,
      semaines);
}

// The occupied weeks of every start place, from the relations of the course's resources and of those tied to them.
uint64_t Balayage(TPlanning& P, uint32_t ACours) {
  TBaseXiZK& base = *P.Base;
  const TypeCours cours = *base.XiCours->Contenu(ACours);
  const int32_t places = base.ParametresTemps->GetPlacesParSemaine();
  const int32_t parJour = std::max(base.ParametresTemps->GetPlacesParJour(), 1);
  std::vector<uint64_t> occupees(static_cast<size_t>(places), 0);
  for (uint32_t r : base.XiRelationCours->ChercherParNumeroCours(ACours)) {
    const TypeRelationCours* propre = base.XiRelationCours->Contenu(r);
    if (!propre) continue;
    for (uint32_t q : IntervallesPresenceRessource(propre->NumeroRessource, RelationsCousinages))
      for (uint32_t n : base.XiRelationCours->RelationsDeRessource(q)) {
        const TypeRelationCours* rel = base.XiRelationCours->Contenu(n);
        const TypeCours* c = rel ? base.XiCours->Contenu(rel->NumeroCours) : nullptr;
        if (!c || rel->NumeroCours == ACours || !(c->Etat == Impose || c->Etat == TjsPose || c->Etat == Pose)) continue;
        const uint64_t semaines = (rel->DomaineRelation * c->DomaineCours).Valeur();
        for (int32_t p = c->Place; p < c->Place + c->Duree && p < places; ++p)
          if (p >= 0) occupees[static_cast<size_t>(p)] |= semaines;
      }
  }
  uint64_t total = 0;
  for (int32_t debut = 0; debut < places; ++debut) {
    if (debut % parJour + cours.Duree > parJour) continue;
    uint64_t s = 0;
    for (int32_t p = debut; p < debut + cours.Duree; ++p) s |= occupees[static_cast<size_t>(p)];
    total += static_cast<uint64_t>(CompterBits(s));
  }
  return total;
}

void Sujet_EvaluationMeilleurePlace(benchmark::State& e) {
  TPlanning& P = Planning();
  double pire = 0;
  for (uint32_t c : P.Echantillon) {
    const auto t0 = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(Evaluer(P, c));
    pire = std::max(pire, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
  }
  for (auto _ : e)
    for (uint32_t c : P.Echantillon) benchmark::DoNotOptimize(Evaluer(P, c));
  e.counters["pire_ms"] = pire;
  e.SetItemsProcessed(static_cast<int64_t>(e.iterations()) * static_cast<int64_t>(P.Echantillon.size()));
}
void Sujet_EvaluationMeilleurePlaceTrajetLong(benchmark::State& e) {
  const TTrajetLong trajet(Planning());
  Sujet_EvaluationMeilleurePlace(e);
}
void Reference_EvaluationMeilleurePlace(benchmark::State& e) {
  TPlanning& P = Planning();
  for (auto _ : e)
    for (uint32_t c : P.Echantillon) benchmark::DoNotOptimize(Balayage(P, c));
  e.SetItemsProcessed(static_cast<int64_t>(e.iterations()) * static_cast<int64_t>(P.Echantillon.size()));
}

bool EvaluerPlacementManuel(TPlanning& P, uint32_t ACours) {
  const int32_t places = P.Base->ParametresTemps->GetPlacesParSemaine();
  TValPlaces valeurs(places);
  TDiagnostics diagnostics(*P.Base, static_cast<uint32_t>(places));
  TypeResultatEvaluationCours resultat;
  EvaluerCours(*P.Base, ACours, DomaineAnneeComplete, &valeurs, &diagnostics, true, true, false, true, TypeDomaine(),
               PonderationsCalculateurParDefaut, resultat);
  return resultat.Trouve;
}

void Sujet_EvaluationPlacementManuel(benchmark::State& e) {
  TPlanning& P = Planning();
  double pire = 0;
  uint32_t coursPire = 0;
  for (uint32_t c : P.Echantillon) {
    const auto t0 = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(EvaluerPlacementManuel(P, c));
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    if (ms > pire) {
      pire = ms;
      coursPire = c;
    }
  }
  for (auto _ : e)
    for (uint32_t c : P.Echantillon) benchmark::DoNotOptimize(EvaluerPlacementManuel(P, c));
  e.counters["pire_ms"] = pire;
  e.counters["cours_pire"] = coursPire;
  e.SetItemsProcessed(static_cast<int64_t>(e.iterations()) * static_cast<int64_t>(P.Echantillon.size()));
}
void Sujet_EvaluationPlacementManuelTrajetLong(benchmark::State& e) {
  const TTrajetLong trajet(Planning());
  Sujet_EvaluationPlacementManuel(e);
}
void Reference_EvaluationPlacementManuel(benchmark::State& e) { Reference_EvaluationMeilleurePlace(e); }

void Sujet_DetectionElevesEnCommun(benchmark::State& e) {
  TPlanning& P = Planning();
  const std::vector<uint32_t> classes = RessourcesDeGenre(*P.Base, Classe);
  int64_t lignes = 0;
  for (auto _ : e) {
    TDonneesEleveEnCommun donnees(*P.Base, TypeParametresAffichage{}, TypeParametresAffichage{});
    benchmark::DoNotOptimize(donnees.Initialiser(classes, false, false, false));
    lignes = donnees.NombreElementPartieEleveEnCommun();
  }
  e.counters["lignes"] = static_cast<double>(lignes);
}

// The placed courses of a part: (place, duration, weeks of its relation within the course's weeks).
struct TPlaceCours {
  int32_t Place, Duree;
  TypeDomaine Semaines;
};
std::vector<TPlaceCours> CoursPlacesDePartie(TBaseXiZK& ABase, uint32_t APartie) {
  std::vector<TPlaceCours> cours;
  for (uint32_t n : ABase.XiRelationCours->RelationsDeRessource(APartie)) {
    const TypeRelationCours* rel = ABase.XiRelationCours->Contenu(n);
    const TypeCours* c = rel ? ABase.XiCours->Contenu(rel->NumeroCours) : nullptr;
    if (!c || c->ParenteCours == CoursPere || !ABase.XiCours->EstPlace(rel->NumeroCours)) continue;
    cours.push_back({c->Place, c->Duree, rel->DomaineRelation * c->DomaineCours});
  }
  return cours;
}

void Reference_DetectionElevesEnCommun(benchmark::State& e) {
  TPlanning& P = Planning();
  TBaseXiZK& base = *P.Base;
  TCacheLiens& cache = *CacheLiensDeBase(base);
  const int32_t parJour = std::max(base.ParametresTemps->GetPlacesParJour(), 1);
  const auto partie = [&](uint32_t r) {
    const TypeGenreRessource g = base.XiRessource->GetGenre(r);
    return g == TD || g == Option;
  };
  int64_t paires = 0;
  for (auto _ : e) {
    int64_t chevauchements = 0;
    paires = 0;
    TypeLienCalcule lien;
    for (uint32_t n : cache.NumerosArticlesLiensCalcules()) {
      if (!cache.TryGetLienCalcule(n, lien) || !partie(lien.NumeroRessource1) || !partie(lien.NumeroRessource2))
        continue;
      ++paires;
      const std::vector<TPlaceCours> a = CoursPlacesDePartie(base, lien.NumeroRessource1);
      const std::vector<TPlaceCours> b = CoursPlacesDePartie(base, lien.NumeroRessource2);
      for (const TPlaceCours& x : a)
        for (const TPlaceCours& y : b)
          if (x.Place / parJour == y.Place / parJour && x.Place < y.Place + y.Duree && y.Place < x.Place + x.Duree &&
              !x.Semaines.EstDisjoint(y.Semaines))
            ++chevauchements;
    }
    benchmark::DoNotOptimize(chevauchements);
  }
  e.counters["paires"] = static_cast<double>(paires);
}

BENCHMARK(Sujet_DetectionElevesEnCommun)->Name("Sujet/DetectionElevesEnCommun")->Unit(benchmark::kMillisecond);
BENCHMARK(Reference_DetectionElevesEnCommun)->Name("Reference/DetectionElevesEnCommun")->Unit(benchmark::kMillisecond);
BENCHMARK(Sujet_EvaluationMeilleurePlace)->Name("Sujet/EvaluationMeilleurePlace")->Unit(benchmark::kMillisecond);
BENCHMARK(Sujet_EvaluationMeilleurePlaceTrajetLong)
    ->Name("Sujet/EvaluationMeilleurePlace.TrajetLong")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Reference_EvaluationMeilleurePlace)
    ->Name("Reference/EvaluationMeilleurePlace")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Sujet_EvaluationPlacementManuel)->Name("Sujet/EvaluationPlacementManuel")->Unit(benchmark::kMillisecond);
BENCHMARK(Sujet_EvaluationPlacementManuelTrajetLong)
    ->Name("Sujet/EvaluationPlacementManuel.TrajetLong")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Reference_EvaluationPlacementManuel)
    ->Name("Reference/EvaluationPlacementManuel")
    ->Unit(benchmark::kMillisecond);

}  // namespace

// The benchmark's thread is the main thread of the planning base it builds.
int main(int argc, char** argv) {
  korvo::InitialiserFondation();
  korvo::plateforme::EnregistrerThreadPrincipal();
  korvo::InitialiserRequetesPlanning();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  korvo::FinaliserFondation();
  return 0;
}
