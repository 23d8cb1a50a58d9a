// The steps of a long operation: Progresser on a shown wait window (offscreen, the 250 ms throttle, one refresh
// when the maximum is reached) against the same steps on the headless form (the value rules alone).
#include <benchmark/benchmark.h>

#include <QtWidgets/QApplication>

#include "BancsQt.h"
#include "Librairies/DialoguesKorvo/KvFichePatience.h"
#include "Librairies/LibrairiesKorvo/FenetrePatience.h"
#include "Tailles.h"

namespace {

using namespace korvo;

void Pas(IProgression& AProgression, int64_t ANombre) {
  AProgression.SetValeurMin(0);
  AProgression.SetValeurMax(static_cast<uint32_t>(ANombre));
  for (int64_t i = 0; i < ANombre; ++i) AProgression.Progresser(1);
  benchmark::DoNotOptimize(AProgression.GetValeur());
}

void Sujet_Progresser(benchmark::State& state) {
  TRef<IProgression> fenetre;
  CreerFenetrePatience(nullptr, "Mesure", OP_Pourcentage, nullptr, fenetre);
  fenetre->Afficher();
  for (auto _ : state) Pas(*fenetre, state.range(0));
  fenetre->Masquer();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void Reference_Progresser(benchmark::State& state) {
  const TRef<IProgression> sansAffichage(
      CreerRef<TProgressionSansAffichage>("Mesure", OP_Pourcentage, [](const std::string&) {}).get());
  sansAffichage->Afficher();
  for (auto _ : state) Pas(*sansAffichage, state.range(0));
  sansAffichage->Masquer();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(Sujet_Progresser)->Name("Sujet/Progresser")->Apply(bench::Tailles);
BENCHMARK(Reference_Progresser)->Name("Reference/Progresser")->Apply(bench::Tailles);

}  // namespace

int main(int argc, char** argv) { return korvo::bench::LancerBancsQt(argc, argv); }
