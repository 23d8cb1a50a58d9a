// Associations and the mapping record against std::map doing the same work at 1,000 to 1,000,000 keys: filling
// with random keys, looking every key up, and churning (remove one key, add another, one iteration each) on a full
// dictionary.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <random>
#include <vector>

#include "Librairies/Conteneurs/Associations.h"
#include "Librairies/Conteneurs/MappingCardinalInteger.h"
#include "Tailles.h"

namespace {

std::vector<uint32_t> Cles(size_t n, uint32_t graine) {
  std::mt19937 gen(graine);
  std::vector<uint32_t> v(n);
  for (uint32_t& x : v) x = gen() | 1u;  // never the null value 0
  return v;
}

korvo::TAssociationCardinalCardinal* Remplie(const std::vector<uint32_t>& cles) {
  auto* a = korvo::Creer<korvo::TAssociationCardinalCardinal>(0u).release();
  for (uint32_t k : cles) a->SetValeur(k, k);
  return a;
}

void Sujet_Remplir(benchmark::State& etat) {
  const auto cles = Cles(static_cast<size_t>(etat.range(0)), 1);
  for (auto _ : etat) {
    auto* a = Remplie(cles);
    benchmark::DoNotOptimize(a->Count());
    a->Liberer();
  }
  etat.SetItemsProcessed(etat.iterations() * etat.range(0));
}
void Sujet_Remplir_Mapping(benchmark::State& etat) {
  const auto cles = Cles(static_cast<size_t>(etat.range(0)), 1);
  for (auto _ : etat) {
    korvo::TMappingCardinalInteger m;
    m.Init(true);
    for (uint32_t k : cles) m.SetValue(k, static_cast<int32_t>(k));
    benchmark::DoNotOptimize(m.Count());
  }
  etat.SetItemsProcessed(etat.iterations() * etat.range(0));
}
void Reference_Remplir(benchmark::State& etat) {
  const auto cles = Cles(static_cast<size_t>(etat.range(0)), 1);
  for (auto _ : etat) {
    std::map<uint32_t, uint32_t> m;
    for (uint32_t k : cles) m[k] = k;
    benchmark::DoNotOptimize(m.size());
  }
  etat.SetItemsProcessed(etat.iterations() * etat.range(0));
}

void Sujet_Chercher(benchmark::State& etat) {
  const auto cles = Cles(static_cast<size_t>(etat.range(0)), 2);
  auto* a = Remplie(cles);
  for (auto _ : etat)
    for (uint32_t k : cles) benchmark::DoNotOptimize(a->GetValeur(k));
  a->Liberer();
}
void Reference_Chercher(benchmark::State& etat) {
  const auto cles = Cles(static_cast<size_t>(etat.range(0)), 2);
  std::map<uint32_t, uint32_t> m;
  for (uint32_t k : cles) m[k] = k;
  for (auto _ : etat)
    for (uint32_t k : cles) benchmark::DoNotOptimize(m.find(k)->second);
}

void Sujet_Roulement(benchmark::State& etat) {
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
void Reference_Roulement(benchmark::State& etat) {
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

BENCHMARK(Sujet_Remplir)->Name("Sujet/Remplir.Association")->Apply(korvo::bench::Tailles);
BENCHMARK(Sujet_Remplir_Mapping)->Name("Sujet/Remplir.Mapping")->Apply(korvo::bench::Tailles);
BENCHMARK(Reference_Remplir)->Name("Reference/Remplir")->Apply(korvo::bench::Tailles);
BENCHMARK(Sujet_Chercher)->Name("Sujet/Chercher")->Apply(korvo::bench::Tailles);
BENCHMARK(Reference_Chercher)->Name("Reference/Chercher")->Apply(korvo::bench::Tailles);
BENCHMARK(Sujet_Roulement)->Name("Sujet/Roulement")->Apply(korvo::bench::Tailles);
BENCHMARK(Reference_Roulement)->Name("Reference/Roulement")->Apply(korvo::bench::Tailles);
BENCHMARK_MAIN();
