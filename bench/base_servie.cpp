// A served planning base loaded from the generated planning of scale 1 (2,000 courses): the data server's
// instanciator building every companion of a served base, reading the file exclusively and composing and publishing
// its local services, against the storage library reading the same file into a plain planning base. Both report the
// resident bytes they add.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Librairies/LibrairiesKorvo/Fondation.h"
#include "MemoireResidente.h"
#include "bases/ListeNetBases.h"
#include "planning/genplanning/GenerateurPlanning.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/stockage/NetBaseZK.h"
#include "platform/ThreadPrincipal.h"
#include "serveur/InstanciateurBaseServeur.h"

namespace {

using namespace korvo;

constexpr int32_t kCoursEchelle1 = 2000;

std::filesystem::path Dossier() {
  return std::filesystem::temp_directory_path() / ("bench_base_servie_" + std::to_string(getpid()));
}

const std::string& Fichier() {
  static const std::string fichier = [] {
    InitialiserRequetesPlanning();
    const std::filesystem::path dossier = Dossier();
    std::filesystem::create_directories(dossier);
    const std::string chemin = (dossier / "Planning.zek").string();
    std::unique_ptr<TBaseXiZK> xi = TBaseXiZK::Construire("Bench", TRef<IGestionUtilisateurConnecte>());
    TNetBaseZK net(xi.get());
    xi->CreerArticlesInitiaux(nullptr, false);
    GenererPlanning(*xi, TProfilPlanning::Echelle(kCoursEchelle1));
    std::ignore = net.Creer(chemin);
    net.Fermer();
    return chemin;
  }();
  return fichier;
}

// Times `charger` (which answers whether the reading reported errors), then, untimed, notes the resident bytes it
// added and runs `liberer`.
template <class FCharger, class FLiberer>
void MesurerChargement(benchmark::State& etat, FCharger charger, FLiberer liberer) {
  double ajoutes = 0;
  bool erreurs = false;
  for (auto _ : etat) {
    etat.PauseTiming();
    const size_t avant = bench::OctetsResidents();
    etat.ResumeTiming();
    erreurs = charger() || erreurs;
    etat.PauseTiming();
    ajoutes = static_cast<double>(bench::OctetsResidents() - avant);
    liberer();
    etat.ResumeTiming();
  }
  etat.counters["octets_ajoutes"] = ajoutes;
  etat.counters["erreurs_lecture"] = erreurs;
}

void Sujet_ChargementBaseServie(benchmark::State& etat) {
  const std::string& fichier = Fichier();
  TGestionnaireInvocateursMultiples app;
  TRef<TInstanciateurBaseServeur> instanciateur(CreerRef<TInstanciateurBaseServeur>(app));
  TRef<TListeNetBases> liste(CreerRef<TListeNetBases>(2, instanciateur.get()));
  MesurerChargement(
      etat, [&] { return static_cast<bool>(ChargerBaseServie(*liste, fichier)); }, [&] { LibererBaseServie(*liste); });
}

void Reference_ChargementBaseServie(benchmark::State& etat) {
  const std::string& fichier = Fichier();
  std::unique_ptr<TBaseXiZK> xi;
  std::unique_ptr<TNetBaseZK> net;
  MesurerChargement(
      etat,
      [&] {
        xi = TBaseXiZK::Construire("Bench", TRef<IGestionUtilisateurConnecte>());
        net = std::make_unique<TNetBaseZK>(xi.get());
        return static_cast<bool>(net->LireFichier(fichier, GOF_LectureEcritureExclusive));
      },
      [&] {
        net.reset();
        xi.reset();
      });
}

}  // namespace

BENCHMARK(Sujet_ChargementBaseServie)->Name("Sujet/ChargementBaseServie")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Reference_ChargementBaseServie)
    ->Name("Reference/ChargementBaseServie")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
int main(int argc, char** argv) {
  korvo::InitialiserFondation();
  korvo::plateforme::EnregistrerThreadPrincipal();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::remove_all(Dossier());
  korvo::FinaliserFondation();
  return 0;
}
