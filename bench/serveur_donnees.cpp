// The data-server program (the server program's test build, the data server of a controller running on loopback) on a
// scale-1 generated planning (2,000 courses): from its start to its ready file (the process started, the controller
// found and logged in to, the copy of the user base received, the planning read, the checks passed, the server
// listening: its state machine in service) against reading the
// same base file with the storage library, in this process (its heap already faulted in after the first round) and in
// a new process (this executable started again to read the base and exit: the process start and the first touch of
// every page a base needs, which every program pays). Reports the resident bytes: the program's peak (VmHWM once
// ready), this process's resident bytes while it holds the base read, the reading process's peak.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "Librairies/LibrairiesKorvo/Fondation.h"
#include "MemoireResidente.h"
#include "ProcessusEnfant.h"
#include "ServeurEssaiControleur.h"
#include "bases/Bases.h"
#include "bases/Utilisateurs/CleInstallation.h"
#include "bases/Utilisateurs/XiBaseUtilisateurs.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/stockage/NetBaseZK.h"
#include "platform/ThreadPrincipal.h"
#include "serveur/BaseUtilisateursLocale.h"

namespace {

using namespace korvo;
namespace fs = std::filesystem;

const fs::path& Dossier() {
  static const fs::path dossier = fs::temp_directory_path() / ("bench_serveur_donnees_" + std::to_string(getpid()));
  return dossier;
}
fs::path Base() { return Dossier() / "Planning.zek"; }
fs::path Pret() { return Dossier() / "pret.txt"; }
// The program's common data folder and run-time folder.
fs::path Communes() { return Dossier() / "communes"; }
fs::path Execution() { return Dossier() / "execution"; }
// The controller, started once for the run.
tests::TControleurLance& Controleur() {
  static tests::TControleurLance controleur;
  return controleur;
}

int Attendre(pid_t pid) {
  int statut = 0;
  waitpid(pid, &statut, 0);
  return WIFEXITED(statut) ? WEXITSTATUS(statut) : -1;
}

// The generated planning (made by the plannings' generator), the controller and the data server's link to it, made
// once.
bool Preparer() {
  static const bool pret = [] {
    fs::create_directories(Dossier());
    if (Attendre(tests::LancerProgramme(KORVO_PROGRAMME_GENPLANNING,
                                        {"--generer", Base().string(), "--cours", "2000"})) != 0)
      return false;
    // The controller's user base publishes the data server, the planning as its record's base file.
    tests::ModifierProfilsControleur(Controleur(), [](TBaseXiUTI* uti) {
      GetServiceServeurDonnees(uti)->ModifierNomPublie(uti->NumeroServeurDonneesCourant(), "Planning");
      ModifierServeurDonneesCourant(uti, [](TypeServeurDonnees& s) { s.FichierBase = Base().string(); });
    });
    if (!Controleur().Lancer()) return false;
    if (!tests::LierServeurEssai(Controleur(), Communes()).empty()) return false;
    return true;
  }();
  return pret;
}

// Peak resident bytes of a process (VmHWM).
double PicResident(pid_t pid) {
  std::ifstream f("/proc/" + std::to_string(pid) + "/status");
  std::string ligne;
  while (std::getline(f, ligne))
    if (ligne.rfind("VmHWM:", 0) == 0) return std::stod(ligne.substr(6)) * 1024.0;
  return 0;
}

void Sujet_Demarrage(benchmark::State& etat) {
  if (!Preparer()) return etat.SkipWithError("planning non généré");
  double pic = 0;
  for (auto _ : etat) {
    fs::remove(Pret());
    const pid_t pid = tests::LancerServeurEssai(
        Controleur().GUID, Communes(), Execution(),
        {"--adresse", "127.0.0.1", "--port-tcp", "0", "--fichier-pret", Pret().string()}, Dossier() / "erreurs.txt");
    bool ecrit = false;
    while (!(ecrit = fs::exists(Pret()))) {
      if (waitpid(pid, nullptr, WNOHANG) == pid) break;
      std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    etat.PauseTiming();
    pic = PicResident(pid);
    kill(pid, SIGTERM);
    const int code = Attendre(pid);
    if (!ecrit || code != 0) etat.SkipWithError("le serveur n'est pas arrivé en service");
    etat.ResumeTiming();
  }
  etat.counters["octets_residents"] = pic;
}

void Reference_Demarrage(benchmark::State& etat) {
  if (!Preparer()) return etat.SkipWithError("planning non généré");
  double residents = 0;
  for (auto _ : etat) {
    std::unique_ptr<TBaseXiZK> xi = TBaseXiZK::Construire("Bench", TRef<IGestionUtilisateurConnecte>());
    TProprio<TNetBaseZK> net = CreerProprio<TNetBaseZK>(xi.get());
    benchmark::DoNotOptimize(net->LireFichier(Base().string(), GOF_LectureSeule));
    etat.PauseTiming();
    residents = static_cast<double>(bench::OctetsResidents());
    net.reset();
    xi.reset();
    etat.ResumeTiming();
  }
  etat.counters["octets_residents"] = residents;
}

// The base read by a process of its own: this executable with --lire-base (see main).
void Reference_DemarrageProcessus(benchmark::State& etat) {
  if (!Preparer()) return etat.SkipWithError("planning non généré");
  double pic = 0;
  for (auto _ : etat) {
    const pid_t pid = tests::LancerProgramme("/proc/self/exe", {"--lire-base", Base().string()});
    int statut = 0;
    struct rusage usage {};
    wait4(pid, &statut, 0, &usage);
    if (!WIFEXITED(statut) || WEXITSTATUS(statut) != 0) etat.SkipWithError("la base n'a pas été lue");
    pic = static_cast<double>(usage.ru_maxrss) * 1024.0;
  }
  etat.counters["octets_residents"] = pic;
}

// The child of Reference/DemarrageProcessus: reads the base and answers 0 when it read whole.
int LireBase(const std::string& chemin) {
  std::unique_ptr<TBaseXiZK> xi = TBaseXiZK::Construire("Bench", TRef<IGestionUtilisateurConnecte>());
  TProprio<TNetBaseZK> net = CreerProprio<TNetBaseZK>(xi.get());
  TRef<IResultat> resultat = net->LireFichier(chemin, GOF_LectureSeule);
  return resultat && resultat->EstErreur() ? 1 : 0;
}

}  // namespace

BENCHMARK(Sujet_Demarrage)->Name("Sujet/Demarrage")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(Reference_Demarrage)
    ->Name("Reference/Demarrage")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);
BENCHMARK(Reference_DemarrageProcessus)
    ->Name("Reference/DemarrageProcessus")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);

int main(int argc, char** argv) {
  InitialiserFondation();
  plateforme::EnregistrerThreadPrincipal();
  InitialiserBases();
  InitialiserRequetesPlanning();
  if (argc == 3 && std::string_view(argv[1]) == "--lire-base") {
    const int code = LireBase(argv[2]);
    FinaliserFondation();
    return code;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  Controleur().Arreter();
  std::filesystem::remove_all(Dossier());
  FinaliserFondation();
  return 0;
}
