// Multicast of a handler signature against a plain loop over std::function, and the paged queue against
// std::deque.
#include <benchmark/benchmark.h>

#include <deque>
#include <functional>
#include <vector>

#include "Librairies/LibrairiesKorvo/InvocateurMultiple.h"
#include "Librairies/LibrairiesKorvo/Stockage.h"

namespace {

using namespace korvo;

constexpr int kEcouteurs = 4;

void BM_InvocateurMultiple(benchmark::State& etat) {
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
BENCHMARK(BM_InvocateurMultiple)->Name("Sujet/Multidiffusion");

void BM_BaseBoucleFonctions(benchmark::State& etat) {
  std::vector<std::function<void(int, int&)>> ecouteurs(kEcouteurs, [](int v, int& s) { s += v; });
  int somme = 0;
  for (auto _ : etat) {
    for (const auto& e : ecouteurs) e(1, somme);
    benchmark::DoNotOptimize(somme);
  }
}
BENCHMARK(BM_BaseBoucleFonctions)->Name("Reference/Multidiffusion");

void BM_StockageFile(benchmark::State& etat) {
  const auto n = etat.range(0);
  for (auto _ : etat) {
    TStockage file(false);
    for (int64_t i = 0; i < n; ++i) file.Add(reinterpret_cast<void*>(i + 1));
    while (file.Encore()) benchmark::DoNotOptimize(file.Extraire());
  }
}
BENCHMARK(BM_StockageFile)->Name("Sujet/File")->Arg(10)->Arg(100)->Arg(1000);

void BM_BaseDeque(benchmark::State& etat) {
  const auto n = etat.range(0);
  for (auto _ : etat) {
    std::deque<void*> file;
    for (int64_t i = 0; i < n; ++i) file.push_back(reinterpret_cast<void*>(i + 1));
    while (!file.empty()) {
      benchmark::DoNotOptimize(file.front());
      file.pop_front();
    }
  }
}
BENCHMARK(BM_BaseDeque)->Name("Reference/File")->Arg(10)->Arg(100)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
