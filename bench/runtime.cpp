// Multicast of a handler signature against a plain loop over std::function, and the queue against std::deque.
#include <benchmark/benchmark.h>

#include <deque>
#include <functional>
#include <vector>

#include "Librairies/LibrairiesKorvo/InvocateurMultiple.h"
#include "Librairies/LibrairiesKorvo/Stockage.h"
#include "Tailles.h"

namespace {

using namespace korvo;

constexpr int kEcouteurs = 4;

void Sujet_Invocation(benchmark::State& etat) {
  auto invocateur = TInvocateurMultiple::Creer<void(int, int&)>();
  int jetons[kEcouteurs];
  for (int i = 0; i < kEcouteurs; ++i)
    invocateur->Ajouter(TMethode<void(int, int&)>(&jetons[i], [](int v, int& s) { s += v; }));
  int somme = 0;
  for (auto _ : etat) {
    invocateur->Invoquer(1, somme);
    benchmark::DoNotOptimize(somme);
  }
}
BENCHMARK(Sujet_Invocation)->Name("Sujet/Multidiffusion");

void Reference_Invocation(benchmark::State& etat) {
  std::vector<std::function<void(int, int&)>> ecouteurs(kEcouteurs, [](int v, int& s) { s += v; });
  int somme = 0;
  for (auto _ : etat) {
    for (const auto& e : ecouteurs) e(1, somme);
    benchmark::DoNotOptimize(somme);
  }
}
BENCHMARK(Reference_Invocation)->Name("Reference/Multidiffusion");

// A queue filled with n values then emptied, and a queue of a hundred values turned n times (one in, one out).
void Sujet_File(benchmark::State& etat) {
  const auto n = etat.range(0);
  for (auto _ : etat) {
    TStockage file(false);
    for (int64_t i = 0; i < n; ++i) file.Add(reinterpret_cast<void*>(i + 1));
    while (file.Encore()) benchmark::DoNotOptimize(file.Extraire());
  }
  etat.SetItemsProcessed(etat.iterations() * n);
}
BENCHMARK(Sujet_File)->Name("Sujet/File")->Apply(korvo::bench::Tailles);

void Reference_File(benchmark::State& etat) {
  const auto n = etat.range(0);
  for (auto _ : etat) {
    std::deque<void*> file;
    for (int64_t i = 0; i < n; ++i) file.push_back(reinterpret_cast<void*>(i + 1));
    while (!file.empty()) {
      benchmark::DoNotOptimize(file.front());
      file.pop_front();
    }
  }
  etat.SetItemsProcessed(etat.iterations() * n);
}
BENCHMARK(Reference_File)->Name("Reference/File")->Apply(korvo::bench::Tailles);

void Sujet_FileTournante(benchmark::State& etat) {
  const auto n = etat.range(0);
  for (auto _ : etat) {
    TStockage file(false);
    for (int64_t i = 0; i < 100; ++i) file.Add(reinterpret_cast<void*>(i + 1));
    for (int64_t i = 0; i < n; ++i) {
      file.Add(reinterpret_cast<void*>(i + 1));
      benchmark::DoNotOptimize(file.Extraire());
    }
  }
  etat.SetItemsProcessed(etat.iterations() * n);
}
BENCHMARK(Sujet_FileTournante)->Name("Sujet/FileTournante")->Apply(korvo::bench::Tailles);

void Reference_FileTournante(benchmark::State& etat) {
  const auto n = etat.range(0);
  for (auto _ : etat) {
    std::deque<void*> file;
    for (int64_t i = 0; i < 100; ++i) file.push_back(reinterpret_cast<void*>(i + 1));
    for (int64_t i = 0; i < n; ++i) {
      file.push_back(reinterpret_cast<void*>(i + 1));
      benchmark::DoNotOptimize(file.front());
      file.pop_front();
    }
  }
  etat.SetItemsProcessed(etat.iterations() * n);
}
BENCHMARK(Reference_FileTournante)->Name("Reference/FileTournante")->Apply(korvo::bench::Tailles);

}  // namespace

BENCHMARK_MAIN();
