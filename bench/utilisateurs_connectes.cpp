// The connected-users table filled from a server's 1,000 TCP clients (a third of them behind relays) against making
// the same lines from the client records into a vector and sorting it in the display order with std::sort, in the
// same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <tuple>
#include <vector>

#include "ServeurDouble.h"
#include "serveur/ActionUtilisateursConnectesServeur.h"

namespace {

using namespace korvo;

constexpr int32_t kConnexions = 1000;

TProprio<tests::TServeurDouble> Serveur() {
  auto serveur = CreerProprio<tests::TServeurDouble>();
  std::mt19937 gen(7);
  for (int32_t i = 0; i < kConnexions; ++i) {
    TypeClientIP c;
    c.IdentConnexion = 1 + static_cast<uint32_t>(i);
    c.IdentConnexionParent = i % 3 == 2 ? 1 + static_cast<uint32_t>(gen() % kConnexions) : c.IdentConnexion;
    c.Host = "poste-" + std::to_string(gen() % 5000);
    c.Adresse = {0x7F000001, static_cast<uint16_t>(40000 + i)};
    c.StrIdentiteClient = "utilisateur" + std::to_string(i) + " - " + c.Host;
    c.GenreUtilisateur = static_cast<uint8_t>(gen() % 5);
    serveur->Clients.push_back(c);
  }
  std::shuffle(serveur->Clients.begin(), serveur->Clients.end(), gen);
  return serveur;
}

void Sujet_Remplir(benchmark::State& etat) {
  auto serveur = Serveur();
  TRef<TActionUtilisateursConnectesServeur> action(
      CreerRef<TActionUtilisateursConnectesServeur>(static_cast<IServeur*>(serveur.get())));
  TAffichageListeUtilisateurConnecte table;
  for (auto _ : etat) {
    action->RemplirListe(table);
    benchmark::DoNotOptimize(table.NombreLignesAffichees());
  }
  etat.SetItemsProcessed(etat.iterations() * kConnexions);
}

void Reference_Remplir(benchmark::State& etat) {
  auto serveur = Serveur();
  std::vector<TypeAffUtilisateurConnecte> lignes;
  for (auto _ : etat) {
    lignes.clear();
    for (const TypeClientIP& c : serveur->ClientsTcp()) {
      TypeAffUtilisateurConnecte l = LigneUtilisateurConnecte(c);
      l.Affiche = l.Deploye = true;
      lignes.push_back(std::move(l));
    }
    std::sort(
        lignes.begin(), lignes.end(), [](const TypeAffUtilisateurConnecte& a, const TypeAffUtilisateurConnecte& b) {
          return std::tie(b.Protocole, a.IdentConnexionParent, a.IdentConnexion, a.GenreUtilisateur, a.StrIdentite) <
                 std::tie(a.Protocole, b.IdentConnexionParent, b.IdentConnexion, b.GenreUtilisateur, b.StrIdentite);
        });
    benchmark::DoNotOptimize(lignes.data());
  }
  etat.SetItemsProcessed(etat.iterations() * kConnexions);
}

}  // namespace

BENCHMARK(Sujet_Remplir)->Name("Sujet/RemplirUtilisateursConnectes");
BENCHMARK(Reference_Remplir)->Name("Reference/RemplirUtilisateursConnectes");
BENCHMARK_MAIN();
