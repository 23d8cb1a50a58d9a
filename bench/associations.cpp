// Associations and the mapping record against std::map doing the same work: filling with random keys, looking
// every key up, and churning (remove one key, add another) on a full dictionary.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <random>
#include <vector>

#include "Librairies/Conteneurs/Associations.h"
#include "Librairies/Conteneurs/MappingCardinalInteger.h"

namespace {

std::vector<uint32_t> Cles(size_t n, uint32_t graine) {
  std::mt19937 gen(graine);
  std::vector<uint32_t> v(n);
  for (uint32_t& x : v) x = gen() | 1u;  // never the null value 0
  return v;
}

korvo::TAssociationCardinalCardinal* Remplie(const std::vector<uint32_t>& cles) {
  auto* a = korvo::Creer<korvo::TAssociationCardinalCardinal>(0u);
  for (uint32_t k : cles) a->SetValeur(k, k);
  return a;
}

void AssociationRemplir(benchmark::State& etat) {
  const auto cles = Cles(static_cast<size_t>(etat.range(0)), 1);
  for (auto _ : etat) {
    auto* a = Remplie(cles);
    benchmark::DoNotOptimize(a->Count());
    a->Liberer();
  }
}
void MappingRemplir(benchmark::State& etat) {
  const auto cles = Cles(static_cast<size_t>(etat.range(0)), 1);
  for (auto _ : etat) {
    korvo::TMappingCardinalInteger m;
    m.Init(true);
    for (uint32_t k : cles) m.SetValue(k, static_cast<int32_t>(k));
    benchmark::DoNotOptimize(m.Count());
  }
}
void BaseMapRemplir(benchmark::State& etat) {
  const auto cles = Cles(static_cast<size_t>(etat.range(0)), 1);
  for (auto _ : etat) {
    std::map<uint32_t, uint32_t> m;
    for (uint32_t k : cles) m[k] = k;
    benchmark::DoNotOptimize(m.size());
  }
}

void AssociationChercher(benchmark::State& etat) {
  const auto cles = Cles(static_cast<size_t>(etat.range(0)), 2);
  auto* a = Remplie(cles);
  for (auto _ : etat)
    for (uint32_t k : cles) benchmark::DoNotOptimize(a->GetValeur(k));
  a->Liberer();
}
void BaseMapChercher(benchmark::State& etat) {
  const auto cles = Cles(static_cast<size_t>(etat.range(0)), 2);
  std::map<uint32_t, uint32_t> m;
  for (uint32_t k : cles) m[k] = k;
  for (auto _ : etat)
    for (uint32_t k : cles) benchmark::DoNotOptimize(m.find(k)->second);
}

void AssociationRoulement(benchmark::State& etat) {
  const auto cles = Cles(static_cast<size_t>(etat.range(0)), 3);
  const auto nouvelles = Cles(static_cast<size_t>(etat.range(0)), 4);
  auto* a = Remplie(cles);
  size_t i = 0;
  for (auto _ : etat) {
    const size_t j = i % cles.size();
    a->SetValeur(cles[j], 0);
    a->SetValeur(nouvelles[j], 1);
    a->SetValeur(nouvelles[j], 0);
    a->SetValeur(cles[j], cles[j]);
    ++i;
  }
  benchmark::DoNotOptimize(a->EmplacementsUtilises());
  a->Liberer();
}
void BaseMapRoulement(benchmark::State& etat) {
  const auto cles = Cles(static_cast<size_t>(etat.range(0)), 3);
  const auto nouvelles = Cles(static_cast<size_t>(etat.range(0)), 4);
  std::map<uint32_t, uint32_t> m;
  for (uint32_t k : cles) m[k] = k;
  size_t i = 0;
  for (auto _ : etat) {
    const size_t j = i % cles.size();
    m.erase(cles[j]);
    m[nouvelles[j]] = 1;
    m.erase(nouvelles[j]);
    m[cles[j]] = cles[j];
    ++i;
  }
  benchmark::DoNotOptimize(m.size());
}

}  // namespace

BENCHMARK(AssociationRemplir)->Name("Sujet/Remplir.Association")->Arg(1000)->Arg(10000);
BENCHMARK(MappingRemplir)->Name("Sujet/Remplir.Mapping")->Arg(1000)->Arg(10000);
BENCHMARK(BaseMapRemplir)->Name("Reference/Remplir")->Arg(1000)->Arg(10000);
BENCHMARK(AssociationChercher)->Name("Sujet/Chercher")->Arg(1000)->Arg(10000);
BENCHMARK(BaseMapChercher)->Name("Reference/Chercher")->Arg(1000)->Arg(10000);
BENCHMARK(AssociationRoulement)->Name("Sujet/Roulement")->Arg(1000)->Arg(10000);
BENCHMARK(BaseMapRoulement)->Name("Reference/Roulement")->Arg(1000)->Arg(10000);
BENCHMARK_MAIN();
