// The named image cache: requests of 50 cached pictures in turn (the key built from the class and the name, a hash
// lookup, the shared picture handed out) against a plain unordered_map of the same keys built the same way.
#include <benchmark/benchmark.h>

#include <QtGui/QImage>
#include <string>
#include <unordered_map>
#include <vector>

#include "Librairies/DialoguesKorvo/ImplGestionCacheImages.h"
#include "Tailles.h"

namespace {

using namespace korvo;

std::vector<std::string> Noms() {
  std::vector<std::string> noms;
  for (int i = 0; i < 50; ++i) noms.push_back("ImageDeListe" + std::to_string(i));
  return noms;
}

void Sujet_CacheImages(benchmark::State& state) {
  const auto noms = Noms();
  auto cache = CreerRef<TGestionCacheImages>();
  for (const auto& nom : noms) cache->GetImage(TClasseGraphique::PngImage, nom, false);
  for (auto _ : state) {
    for (int64_t i = 0; i < state.range(0); ++i) {
      QImage image = cache->GetImage(TClasseGraphique::PngImage, noms[static_cast<size_t>(i % 50)], false);
      benchmark::DoNotOptimize(image);
    }
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void Reference_CacheImages(benchmark::State& state) {
  const auto noms = Noms();
  std::unordered_map<std::string, QImage> cache;
  const auto cle = [](const std::string& nom) {
    std::string c = NomClasseGraphique(TClasseGraphique::PngImage);
    c += "-#";
    c += nom;
    return c;
  };
  for (const auto& nom : noms) cache.emplace(cle(nom), QImage(2, 2, QImage::Format_ARGB32));
  for (auto _ : state) {
    for (int64_t i = 0; i < state.range(0); ++i) {
      QImage image = cache.find(cle(noms[static_cast<size_t>(i % 50)]))->second;
      benchmark::DoNotOptimize(image);
    }
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(Sujet_CacheImages)->Name("Sujet/CacheImages")->Apply(bench::Tailles);
BENCHMARK(Reference_CacheImages)->Name("Reference/CacheImages")->Apply(bench::Tailles);

}  // namespace

BENCHMARK_MAIN();
