// The placement engine's hot structures against the plain standard containers doing the same work in the same
// run. Obstructions per place: week sets added per (cell, course) on a 6 × 24 grid with at most 8 courses per cell,
// then every cell read, against a std::map keyed by (cell, course); heap allocations are counted per addition.
// Best weeks at a coordinate: the sorted map of the evaluation against std::sort of the same ranking keys.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <new>
#include <random>
#include <tuple>
#include <utility>
#include <vector>

#include "planning/placement/CalEvaluation.h"
#include "planning/placement/CalParPlace.h"
#include "planning/placement/CalSemaines.h"
#include "planning/placement/DiagnosticPlaceCours.h"
#include "planning/placement/ValeurPlaceCours.h"
#include "platform/ThreadPrincipal.h"

namespace {

std::atomic<int64_t> gAllocations{0};

}  // namespace

void* operator new(size_t n) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }

namespace {

using namespace korvo;

struct TAjout {
  TypeCoordGrille Coord;
  uint32_t Id;
  TypeDomaine Domaine;
};

const TypeGrille kGrille = TypeGrille::Master(6, 24);

std::vector<TAjout> Ajouts(int64_t n) {
  std::mt19937 alea(42);
  std::uniform_int_distribution<int32_t> jour(0, 5), heure(0, 23), semaine(1, 52);
  std::uniform_int_distribution<uint32_t> id(1, 8);
  std::vector<TAjout> v(static_cast<size_t>(n));
  for (TAjout& a : v) {
    const int32_t s1 = semaine(alea), s2 = semaine(alea);
    a = {{jour(alea), heure(alea)}, id(alea) * 1000 + 7, TypeDomaine::Intervalle(std::min(s1, s2), std::max(s1, s2))};
  }
  return v;
}

// Allocations through operator new per addition; the node blocks of the table (taken from the block allocator,
// outside operator new) are counted apart.
void Compter(benchmark::State& etat, int64_t allocationsAvant, int64_t ajouts, int32_t blocs) {
  const double allocations = static_cast<double>(gAllocations.load() - allocationsAvant);
  etat.counters["new/ajout"] = allocations / static_cast<double>(ajouts * static_cast<int64_t>(etat.iterations()));
  etat.counters["blocs"] = blocs;
  etat.SetItemsProcessed(ajouts * static_cast<int64_t>(etat.iterations()));
}

void GenantsParPlace(benchmark::State& etat) {
  const std::vector<TAjout> ajouts = Ajouts(etat.range(0));
  const int64_t avant = gAllocations.load();
  int32_t blocs = 0;
  for (auto _ : etat) {
    TDomaineParIdParPlace table(kGrille);
    uint64_t somme = 0;
    for (const TAjout& a : ajouts) somme += table.AjouterDomaine(a.Coord, a.Id, a.Domaine).Valeur();
    for (const TypeCoordGrille& c : TIterateurGrille(kGrille))
      for (const TInfoPlace* n = table.GetInfo(c); n; n = n->FInfoSuivante) somme += n->Domaine.Valeur() ^ n->Reference;
    benchmark::DoNotOptimize(somme);
    blocs = table.NbBlocsNoeuds();
  }
  Compter(etat, avant, etat.range(0), blocs);
}

void BaseMapGenants(benchmark::State& etat) {
  const std::vector<TAjout> ajouts = Ajouts(etat.range(0));
  const int64_t avant = gAllocations.load();
  for (auto _ : etat) {
    std::map<std::pair<int32_t, uint32_t>, TypeDomaine> table;
    uint64_t somme = 0;
    for (const TAjout& a : ajouts) {
      int32_t p;
      if (!kGrille._Lineariser(a.Coord, p)) continue;
      TypeDomaine& d = table[{p, a.Id}];
      d.AjouterDomaine(a.Domaine);
      somme += d.Valeur();
    }
    for (const TypeCoordGrille& c : TIterateurGrille(kGrille)) {
      int32_t p;
      kGrille._Lineariser(c, p);
      for (auto it = table.lower_bound({p, 0}); it != table.end() && it->first.first == p; ++it)
        somme += it->second.Valeur() ^ it->first.second;
    }
    benchmark::DoNotOptimize(somme);
  }
  Compter(etat, avant, etat.range(0), 0);
}

// The best weeks at one coordinate for a mobile course (place diagnosis, cap and place values as week evaluators)
// over N weeks, against the same evaluators' contributions ranked by std::sort of (category, -value, week) and the
// same acceptance.
class TDiagnosticBanc : public TDiagnosticPlaceCours {
 public:
  using TDiagnosticPlaceCours::TDiagnosticPlaceCours;
};

class TContexteMasterBanc : public TContexteMaster {
 public:
  TContexteMasterBanc() : TContexteMaster(TypeGrille::Master(6, 24), DomaineAnneeComplete) {}
  TypeNumerosEtDomaines GetPlacements(uint32_t, const TypeDomaine&, TypeDomaine& ANonPlace) override {
    ANonPlace = DomaineVide;
    return {};
  }
};

// Symptoms on some weeks (tolerated, holiday, blocking) and a value per week, as the constraints of a course give.
class TContrainteBanc : public TContrainte {
 public:
  using TContrainte::TContrainte;
  bool Appliquer() override { return true; }
  void CalculerDiagnostic(const TypeCoordGrille&, TDiagnosticPlace& ADiag) override {
    static const TypeSymptome symptomes[] = {_DPauses, _DJourFerie, _DOccupe, _DVoeuCours};
    for (int32_t i = 0; i < 4; ++i) {
      TypeElementDiagnostic e;
      e.InitPourCours(symptomes[i], TypeDomaine::Intervalle(5 + 9 * i, 7 + 9 * i));
      ADiag.Ajouter(e);
    }
  }
  void CalculerValeur(const TypeCoordGrille&, TValeurPlace& AValeur) override {
    TypeIntegerParSemaine valeurs{};
    for (size_t w = 0; w < valeurs.size(); ++w) valeurs[w] = static_cast<int32_t>((w * 37) % 11) * 10 - 50;
    static_cast<TValeurPlaceCours&>(AValeur).AjouterValeurs(valeurs, GVP_AncienneValeurEvalRess, DomaineAnneeComplete);
  }
};

class TEvaluationBanc : public TEvaluation, public TSourceValeursParSemaine {
 public:
  using TEvaluation::TEvaluation;
  std::unique_ptr<TDiagnosticPlace> CreerDiagnosticPlace() override {
    return std::make_unique<TDiagnosticBanc>(Contexte().DomaineEvalue(), false);
  }
  std::unique_ptr<TValeurPlace> CreerValeurPlace() override { return std::make_unique<TValeurPlaceCours>(); }
  TypeEvaluateursDomaines EvaluateursDomainesDeBase() override {
    TypeEvaluateursDomaines e = TEvaluation::EvaluateursDomainesDeBase();
    e.push_back(std::make_unique<TEvaluateurDomaineMobile>(10));
    e.push_back(std::make_unique<TEvaluateurDomaineMeilleurePlace>(*this));
    return e;
  }
  TypeIntegerParSemaine ValeursParSemaine(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine) override {
    GetValeurPlace(ACoord, FValeur, false);
    return FValeur.EstimerAncienneValeur(ADomaine);
  }

 private:
  TValeurPlaceCours FValeur;
};

struct TBancSemaines {
  TContexteMasterBanc Master;
  TEvaluationBanc Evaluation{std::make_unique<TContexteEval>(Master, 1, 2)};
  TypeDomaine Semaines;
  explicit TBancSemaines(int64_t n) : Semaines(TypeDomaine::Intervalle(1, static_cast<int32_t>(n))) {
    Evaluation.AjouterContrainte(std::make_unique<TContrainteBanc>(&Evaluation.Contexte()));
    TypeDomaine imp;
    TypeCategoriesSymptomes cats;
    (void)Evaluation.MeilleurDomaine({2, 3}, Semaines, false, imp, cats);  // builds the week evaluators
  }
};

void MeilleurDomaine(benchmark::State& etat) {
  TBancSemaines banc(etat.range(0));
  TypeDomaine imp;
  TypeCategoriesSymptomes cats;
  for (auto _ : etat)
    benchmark::DoNotOptimize(banc.Evaluation.MeilleurDomaine({2, 3}, banc.Semaines, false, imp, cats));
  etat.SetItemsProcessed(static_cast<int64_t>(etat.iterations()));
}

void BaseTriSemaines(benchmark::State& etat) {
  TBancSemaines banc(etat.range(0));
  const TypeEvaluateursDomaines& evaluateurs = banc.Evaluation.EvaluateursDomaines();
  std::array<std::tuple<int32_t, int32_t, int32_t>, 52> rang;
  for (auto _ : etat) {
    const TypeCoordGrille coord{2, 3};
    const TypeDomaine d = banc.Semaines * banc.Evaluation.Contexte().DomaineEvalue();
    for (const auto& e : evaluateurs) e->Initialiser(coord, d);
    size_t n = 0;
    TypeDomaine imp;
    PourChaqueSemaine(d, [&](int32_t w) {
      TypeValeurSemaine v;
      for (const auto& e : evaluateurs) e->ContribuerSemaine(w, v);
      rang[n++] = {v.Categorie, -v.ValReduite, w};
      if (v.Categorie != 0) imp.AjouterSemaine(w);
    });
    std::sort(rang.begin(), rang.begin() + static_cast<std::ptrdiff_t>(n));
    TypeDomaine resultat;
    TypeCategoriesSymptomes cats;
    for (size_t i = 0; i < n; ++i) {
      const auto [categorie, valeur, w] = rang[i];
      bool acceptee = true, fin = false;
      for (const auto& e : evaluateurs) {
        const TypeAcceptationSemaine a = e->AccepterSemaine(w, false, resultat);
        if (a == TypeAcceptationSemaine::cSemaineRefuseeSaturation) fin = true;
        if (a != TypeAcceptationSemaine::cSemaineAcceptee) {
          acceptee = false;
          break;
        }
      }
      if (fin) break;
      if (acceptee) {
        resultat.AjouterSemaine(w);
        cats.Ajouter(static_cast<TypeCategorieSymptome>(categorie));
      }
    }
    benchmark::DoNotOptimize(resultat);
    benchmark::DoNotOptimize(imp);
  }
  etat.SetItemsProcessed(static_cast<int64_t>(etat.iterations()));
}

}  // namespace

BENCHMARK(GenantsParPlace)
    ->Name("Sujet/GenantsParPlace")
    ->Arg(1000)
    ->Arg(20000)
    ->Arg(200000)
    ->Arg(1000000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BaseMapGenants)
    ->Name("Reference/GenantsParPlace")
    ->Arg(1000)
    ->Arg(20000)
    ->Arg(200000)
    ->Arg(1000000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(MeilleurDomaine)->Name("Sujet/MeilleuresSemaines")->Arg(12)->Arg(36)->Arg(52);
BENCHMARK(BaseTriSemaines)->Name("Reference/MeilleuresSemaines")->Arg(12)->Arg(36)->Arg(52);

int main(int argc, char** argv) {
  korvo::plateforme::EnregistrerThreadPrincipal();
  korvo::TValeurPlaceCours::DeclarerCoefs(50, 15, 500, -10);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
