// The field-list comparer of indexes against a hand-written comparison doing the same work: sorting 100,000
// records by an integer descending then a date, and by a short string (locale-aware, ignoring case).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "serialisation/ChainesCourtes.h"
#include "serialisation/GestionnairesValeurs.h"
#include "serialisation/InfoChamp.h"

namespace korvo {

struct TArticleBench {
  int32_t Groupe = 0;
  double Date = 0;
  TypeChaineCourte30 Nom;
};
BOOST_DESCRIBE_STRUCT(TArticleBench, (), (Groupe, Date, Nom))

}  // namespace korvo

namespace {

using korvo::TArticleBench;

const std::vector<TArticleBench>& Articles() {
  static const std::vector<TArticleBench> articles = [] {
    std::mt19937 alea(42);
    std::vector<TArticleBench> v(100'000);
    for (auto& a : v) {
      a.Groupe = static_cast<int32_t>(alea() % 1000);
      a.Date = 45000 + alea() % 365;
      a.Nom = "Élève " + std::to_string(alea() % 50000);
    }
    return v;
  }();
  return articles;
}

void BM_ComparateurChamps_EntierDate(benchmark::State& etat) {
  const auto comparateur = korvo::TComparateurChamps::Pour<TArticleBench>({"!Groupe", "Date"});
  for (auto _ : etat) {
    auto v = Articles();
    std::sort(v.begin(), v.end(), [&](const auto& a, const auto& b) { return comparateur(a, b) < 0; });
    benchmark::DoNotOptimize(v.data());
  }
}
BENCHMARK(BM_ComparateurChamps_EntierDate)->Name("Sujet/TriEntierDate")->Unit(benchmark::kMillisecond);

void BM_Baseline_EntierDate(benchmark::State& etat) {
  for (auto _ : etat) {
    auto v = Articles();
    std::sort(v.begin(), v.end(), [](const auto& a, const auto& b) {
      if (a.Groupe != b.Groupe) return a.Groupe > b.Groupe;
      return a.Date < b.Date;
    });
    benchmark::DoNotOptimize(v.data());
  }
}
BENCHMARK(BM_Baseline_EntierDate)->Name("Reference/TriEntierDate")->Unit(benchmark::kMillisecond);

void BM_ComparateurChamps_ChaineCourte(benchmark::State& etat) {
  const auto comparateur = korvo::TComparateurChamps::Pour<TArticleBench>({"Nom"});
  for (auto _ : etat) {
    auto v = Articles();
    std::sort(v.begin(), v.end(), [&](const auto& a, const auto& b) { return comparateur(a, b) < 0; });
    benchmark::DoNotOptimize(v.data());
  }
}
BENCHMARK(BM_ComparateurChamps_ChaineCourte)->Name("Sujet/TriChaineCourte")->Unit(benchmark::kMillisecond);

void BM_Baseline_ChaineCourte(benchmark::State& etat) {
  for (auto _ : etat) {
    auto v = Articles();
    std::sort(v.begin(), v.end(), [](const auto& a, const auto& b) {
      return korvo::TComparerChaineCourte::ComparerChaineCourte(&a.Nom, &b.Nom) < 0;
    });
    benchmark::DoNotOptimize(v.data());
  }
}
BENCHMARK(BM_Baseline_ChaineCourte)->Name("Reference/TriChaineCourte")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
