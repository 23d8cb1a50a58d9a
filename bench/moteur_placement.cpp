// The placement engine's hot structures against the plain standard containers doing the same work in the same
// run. Obstructions per place: week sets added per (cell, course) on a 6 × 24 grid with at most 8 courses per cell,
// then every cell read, against a std::map keyed by (cell, course). Heap allocations are counted per addition.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <new>
#include <random>
#include <utility>
#include <vector>

#include "planning/placement/CalParPlace.h"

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

}  // namespace

BENCHMARK(GenantsParPlace)->Arg(1000)->Arg(20000)->Arg(200000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BaseMapGenants)->Arg(1000)->Arg(20000)->Arg(200000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
