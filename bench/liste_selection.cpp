// The selection list's contents: the hierarchical content's fill (keys of three levels built and stable-sorted)
// against the same padded keys built and stable-sorted plainly, and the tick-box selection against the same sorted
// vector built plainly.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "Librairies/ComposantsTransitoires/ContenuSelecBalaise.h"
#include "Librairies/ComposantsTransitoires/ModeleListeSelec.h"

namespace korvo {
namespace {

struct TLigneBanc {
  int32_t Niveau;
  std::string Tri;
};

// Three levels: one top line in 100, one second-level line in 10, the rest third-level; 40-character sort strings.
std::vector<TLigneBanc> LignesBanc(int32_t ANombre) {
  std::mt19937 alea(42);
  std::uniform_int_distribution<int> lettre('a', 'z');
  std::vector<TLigneBanc> r;
  r.reserve(static_cast<size_t>(ANombre));
  for (int32_t i = 0; i < ANombre; ++i) {
    std::string tri(40, ' ');
    for (char& c : tri) c = static_cast<char>(lettre(alea));
    r.push_back({i % 100 == 0 ? 0 : (i % 10 == 0 ? 1 : 2), std::move(tri)});
  }
  return r;
}

class TBalaiseBanc : public TContenuSelecBalaise {
 public:
  explicit TBalaiseBanc(const std::vector<TLigneBanc>& ALignes) : FDesc(ALignes) {}
  std::unique_ptr<TContenusLignes> ChargerLignes() override {
    if (FCharge) return nullptr;
    FCharge = true;
    auto lignes = std::make_unique<TContenusLignes>();
    lignes->Reserver(static_cast<int32_t>(FDesc.size()));
    uint32_t ref = 0;
    for (const TLigneBanc& d : FDesc)
      lignes->Add(TContenuLigne::CreateAvecTri(1, ref++, int64_t{0}, d.Niveau, {}, d.Tri, cEtatDecoche));
    return lignes;
  }

 private:
  const std::vector<TLigneBanc>& FDesc;
  bool FCharge = false;
};

void Sujet_OrdreLignes(benchmark::State& state) {
  const auto desc = LignesBanc(static_cast<int32_t>(state.range(0)));
  auto contenu = CreerProprio<TBalaiseBanc>(desc);
  TIntegerDynArray c, d;
  int32_t n = 0;
  for (auto _ : state) {
    contenu->Remplir(nullptr, c, d, n, false);
    benchmark::DoNotOptimize(n);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void Reference_OrdreLignes(benchmark::State& state) {
  const auto desc = LignesBanc(static_cast<int32_t>(state.range(0)));
  std::vector<int32_t> ordre;
  for (auto _ : state) {
    std::vector<std::pair<std::string, int32_t>> cles;
    cles.reserve(desc.size());
    std::string ancetres[3];
    for (size_t i = 0; i < desc.size(); ++i) {
      const auto niveau = static_cast<size_t>(desc[i].Niveau);
      ancetres[niveau] = desc[i].Tri;
      ancetres[niveau].resize(100, ' ');
      std::string cle = "0";
      for (size_t k = 0; k <= niveau; ++k) cle += ancetres[k];
      cles.emplace_back(std::move(cle), static_cast<int32_t>(i));
    }
    std::stable_sort(cles.begin(), cles.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    ordre.resize(cles.size());
    for (size_t r = 0; r < cles.size(); ++r) ordre[r] = cles[r].second;
    benchmark::DoNotOptimize(ordre.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// One row in three initially ticked; one in seven explicitly ticked, one in eleven explicitly unticked.
class TContenuCochesBanc : public TContenuSelec {
 public:
  explicit TContenuCochesBanc(int32_t ANombre) : FNombre(ANombre), FInitiaux(static_cast<size_t>(ANombre)) {
    for (int32_t i = 0; i < ANombre; ++i) FInitiaux[static_cast<size_t>(i)] = i % 3 == 0 ? cEtatCoche : cEtatDecoche;
  }
  bool Valider(TModeleListeSelec*, const TIntegerDynArray&, const TIntegerDynArray&) override { return true; }
  TypeEtatValidation Remplir(TModeleListeSelec*, TIntegerDynArray& C, TIntegerDynArray& D, int32_t& N, bool) override {
    N = FNombre;
    for (int32_t i = 0; i < FNombre; ++i) {
      if (i % 7 == 0 && i % 3 != 0) C.push_back(i);
      if (i % 11 == 0 && i % 7 != 0) D.push_back(i);
    }
    return cValidationOk;
  }
  TypeEtatCoche EtatInitial(TModeleListeSelec*, int32_t L) override { return FInitiaux[static_cast<size_t>(L)]; }

 private:
  int32_t FNombre;
  std::vector<TypeEtatCoche> FInitiaux;
};

void Sujet_Selection(benchmark::State& state) {
  const auto n = static_cast<int32_t>(state.range(0));
  auto contenu = CreerProprio<TContenuCochesBanc>(n);
  TModeleListeSelec liste;
  liste.InitialiserContenu(contenu.get(), cSelecCoches);
  for (auto _ : state) {
    TIntegerDynArray s = liste.GetSelection();
    benchmark::DoNotOptimize(s.data());
  }
  state.SetItemsProcessed(state.iterations() * n);
}

void Reference_Selection(benchmark::State& state) {
  const auto n = static_cast<int32_t>(state.range(0));
  std::vector<char> coche(static_cast<size_t>(n)), decoche(static_cast<size_t>(n));
  std::vector<TypeEtatCoche> initial(static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i) {
    coche[static_cast<size_t>(i)] = i % 7 == 0 && i % 3 != 0;
    decoche[static_cast<size_t>(i)] = i % 11 == 0 && i % 7 != 0;
    initial[static_cast<size_t>(i)] = i % 3 == 0 ? cEtatCoche : cEtatDecoche;
  }
  for (auto _ : state) {
    std::vector<int32_t> s;
    for (int32_t i = 0; i < n; ++i) {
      const auto k = static_cast<size_t>(i);
      if (coche[k] || (!decoche[k] && initial[k] == cEtatCoche)) s.push_back(i);
    }
    benchmark::DoNotOptimize(s.data());
  }
  state.SetItemsProcessed(state.iterations() * n);
}

void TaillesOrdre(benchmark::internal::Benchmark* b) {
  for (int64_t n : {1'000, 10'000, 100'000}) b->Arg(n);
  b->Unit(benchmark::kMicrosecond);
}
void TaillesSelection(benchmark::internal::Benchmark* b) {
  for (int64_t n : {10'000, 100'000, 1'000'000}) b->Arg(n);
  b->Unit(benchmark::kMicrosecond);
}

BENCHMARK(Sujet_OrdreLignes)->Name("Sujet/OrdreLignes")->Apply(TaillesOrdre);
BENCHMARK(Reference_OrdreLignes)->Name("Reference/OrdreLignes")->Apply(TaillesOrdre);
BENCHMARK(Sujet_Selection)->Name("Sujet/Selection")->Apply(TaillesSelection);
BENCHMARK(Reference_Selection)->Name("Reference/Selection")->Apply(TaillesSelection);

}  // namespace
}  // namespace korvo

BENCHMARK_MAIN();
