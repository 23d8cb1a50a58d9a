// The users list's refresh. Rafraichir: the display table of the list rebuilt from a user base of N users with its
// local services (every user but the guest, in the login index's order, each row its identifier and rank: Sujet),
// against the same rows read from the login index into a vector (Reference). 1,000 and 10,000 users; the base is
// made once per size, outside the timing.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BaseUTIEssai.h"
#include "DossierTemporaire.h"
#include "ServeurGraphique/Ecrans/ReglesListeUtilisateurs.h"
#include "bases/Utilisateurs/XiBaseUtilisateurs.h"

namespace {

using namespace korvo;
using namespace korvo::tests;

struct TBase {
  DossierTemporaire Dossier;
  TCleInstallationEssai Cle{Dossier.Chemin()};
  TBaseUTIEssai Base;
  explicit TBase(int64_t N) {
    Base->CreerArticlesInitiaux(false);
    TRef<IServiceUtilisateur> service = Base.Service<IServiceUtilisateur>();
    for (int64_t i = 0; i < N; ++i) {
      uint32_t numero = 0;
      // Logins out of creation order, so the index's order is not the numbers'.
      const int64_t k = (i * 7919) % N;
      service->Creer("", "Nom" + std::to_string(k), "Prenom" + std::to_string(i),
                     TypeLoginChiffre::De("login" + std::to_string(k)), GU_Standard, numero);
    }
  }
};

TBase& Base(int64_t N) {
  static std::map<int64_t, std::unique_ptr<TBase>> bases;
  std::unique_ptr<TBase>& b = bases[N];
  if (!b) b = std::make_unique<TBase>(N);
  return *b;
}

void Sujet(benchmark::State& state) {
  TXiUtilisateur& utilisateurs = *Base(state.range(0)).Base.Utilisateurs();
  TXiAffUtilisateur table;
  for (auto _ : state) {
    table.Reconstruire(utilisateurs);
    benchmark::DoNotOptimize(table.Nombre());
  }
  if (table.Nombre() + 1 != utilisateurs.Nombre()) state.SkipWithError("lignes manquantes");
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void Reference(benchmark::State& state) {
  TXiUtilisateur& utilisateurs = *Base(state.range(0)).Base.Utilisateurs();
  std::vector<TypeAffUtilisateur> lignes;
  for (auto _ : state) {
    lignes.clear();
    uint32_t rang = 0;
    for (uint32_t numero : utilisateurs.IndexLogin->Numeros()) {
      ++rang;
      if (numero != utilisateurs.NumeroInvite()) lignes.push_back({utilisateurs.Contenu(numero)->Ident, rang});
    }
    benchmark::DoNotOptimize(lignes.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void Tailles(benchmark::internal::Benchmark* b) {
  for (int64_t n : {1'000, 10'000}) b->Arg(n);
  b->Repetitions(3)->DisplayAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
}

}  // namespace

BENCHMARK(Reference)->Name("Reference/Rafraichir")->Apply(Tailles);
BENCHMARK(Sujet)->Name("Sujet/Rafraichir")->Apply(Tailles);

BENCHMARK_MAIN();
