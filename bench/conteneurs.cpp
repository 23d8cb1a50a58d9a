// Value containers against the standard library doing the same work: appends, sorted insertion, set union.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <random>
#include <set>
#include <vector>

#include "Librairies/Conteneurs/Ensembles.h"
#include "Librairies/Conteneurs/Listes.h"

namespace {

std::vector<uint32_t> Aleatoires(size_t n, uint32_t graine) {
  std::mt19937 gen(graine);
  std::vector<uint32_t> v(n);
  for (uint32_t& x : v) x = gen() % (4 * static_cast<uint32_t>(n));
  return v;
}

void ListeAppend(benchmark::State& etat) {
  const auto n = static_cast<uint32_t>(etat.range(0));
  for (auto _ : etat) {
    korvo::TypeListeCardinal l;
    for (uint32_t i = 0; i < n; ++i) l.Append(i);
    benchmark::DoNotOptimize(l.Count());
  }
}
void BaseVectorPushBack(benchmark::State& etat) {
  const auto n = static_cast<uint32_t>(etat.range(0));
  for (auto _ : etat) {
    std::vector<uint32_t> v;
    for (uint32_t i = 0; i < n; ++i) v.push_back(i);
    benchmark::DoNotOptimize(v.size());
  }
}

void EnsembleAddDesordre(benchmark::State& etat) {
  const auto valeurs = Aleatoires(static_cast<size_t>(etat.range(0)), 1);
  for (auto _ : etat) {
    korvo::TypeEnsembleCardinal e;
    for (uint32_t x : valeurs) e.Add(x);
    benchmark::DoNotOptimize(e.Count());
  }
}
void BaseSetInsert(benchmark::State& etat) {
  const auto valeurs = Aleatoires(static_cast<size_t>(etat.range(0)), 1);
  for (auto _ : etat) {
    std::set<uint32_t> s(valeurs.begin(), valeurs.end());
    benchmark::DoNotOptimize(s.size());
  }
}

void EnsembleUnion(benchmark::State& etat) {
  korvo::TypeEnsembleCardinal a, b;
  a.AddNotSorted(Aleatoires(static_cast<size_t>(etat.range(0)), 2));
  b.AddNotSorted(Aleatoires(static_cast<size_t>(etat.range(0)), 3));
  for (auto _ : etat) benchmark::DoNotOptimize((a + b).Count());
}
void BaseSetUnion(benchmark::State& etat) {
  auto a = Aleatoires(static_cast<size_t>(etat.range(0)), 2), b = Aleatoires(static_cast<size_t>(etat.range(0)), 3);
  std::sort(a.begin(), a.end());
  a.erase(std::unique(a.begin(), a.end()), a.end());
  std::sort(b.begin(), b.end());
  b.erase(std::unique(b.begin(), b.end()), b.end());
  for (auto _ : etat) {
    std::vector<uint32_t> r;
    r.reserve(a.size() + b.size());
    std::set_union(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(r));
    benchmark::DoNotOptimize(r.size());
  }
}

}  // namespace

BENCHMARK(ListeAppend)->Name("Sujet/Ajout")->Arg(100000);
BENCHMARK(BaseVectorPushBack)->Name("Reference/Ajout")->Arg(100000);
BENCHMARK(EnsembleAddDesordre)->Name("Sujet/InsertionDesordre")->Arg(10000);
BENCHMARK(BaseSetInsert)->Name("Reference/InsertionDesordre")->Arg(10000);
BENCHMARK(EnsembleUnion)->Name("Sujet/Union")->Arg(100000);
BENCHMARK(BaseSetUnion)->Name("Reference/Union")->Arg(100000);
BENCHMARK_MAIN();
