// The data-server program (the server program's test build, the data server of a controller running on loopback) on a
// generated planning at scales 1, 10 and 60 (2,000, 20,000 and 120,000 courses, every other count in proportion:
// about 18,000, 180,000 and a million articles): from its start to its ready file (the process started, the controller
// found and logged in to, the copy of the user base received, the planning read, the checks passed, the server
// listening: its state machine in service) against reading the same base file with the storage library in a new process
// (Reference/Demarrage: this executable started again to read the base and exit, the process start and the first touch
// of every page a base needs, which every program pays) and in this process (Reference/LectureEnProcessus: its heap
// already faulted in after the first round). Reports the articles and the resident bytes: the program's peak (VmHWM
// once ready), the reading process's peak, this process's resident bytes while it holds the base read.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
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
// The served base: the copy of the current scale's planning (the record's base file).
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

constexpr int32_t kCoursEchelle1 = 2000;
constexpr int64_t kEchelles[] = {1, 10, 60};

int Attendre(pid_t pid) {
  int statut = 0;
  waitpid(pid, &statut, 0);
  return WIFEXITED(statut) ? WEXITSTATUS(statut) : -1;
}

// Reads a base file as a program that only reads it does; its article count in `articles` when given.
bool LireBase(const std::string& chemin, uint32_t* articles = nullptr) {
  std::unique_ptr<TBaseXiZK> xi = TBaseXiZK::Construire("Bench", TRef<IGestionUtilisateurConnecte>());
  TProprio<TNetBaseZK> net = CreerProprio<TNetBaseZK>(xi.get());
  TRef<IResultat> resultat = net->LireFichier(chemin, GOF_LectureSeule);
  if (articles) {
    *articles = 0;
    for (int32_t i = 0; i < xi->NombreTables(); ++i) *articles += xi->GetTableFromIndex(i)->Xi().Nombre();
  }
  return !(resultat && resultat->EstErreur());
}

// Peak resident bytes of a process (VmHWM).
double PicResident(pid_t pid) {
  std::ifstream f("/proc/" + std::to_string(pid) + "/status");
  std::string ligne;
  while (std::getline(f, ligne))
    if (ligne.rfind("VmHWM:", 0) == 0) return std::stod(ligne.substr(6)) * 1024.0;
  return 0;
}

// Starts the data server and waits for its ready file: its process, left running; 0 when it ended first.
pid_t DemarrerJusquAuPret() {
  fs::remove(Pret());
  const pid_t pid = tests::LancerServeurEssai(
      Controleur().GUID, Communes(), Execution(),
      {"--adresse", "127.0.0.1", "--port-tcp", "0", "--fichier-pret", Pret().string()}, Dossier() / "erreurs.txt");
  while (!fs::exists(Pret())) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) return 0;
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  return pid;
}

// Stops the data server with a termination signal: true when it ended with status 0.
bool Arreter(pid_t pid) {
  if (pid == 0) return false;
  kill(pid, SIGTERM);
  return Attendre(pid) == 0;
}

// The controller and the data server's link to it, made once; then the scale's planning (made by the plannings'
// generator once per scale) copied as the served base when another scale's is there, and served once unmeasured: the
// program's first reading of a generated planning adds its example rows and saves it, which later starts do not.
// Its article count, 0 when something failed.
uint32_t Preparer(int64_t echelle) {
  static const bool controleur = [] {
    fs::create_directories(Dossier());
    // The controller's user base publishes the data server, the served base as its record's base file.
    tests::ModifierProfilsControleur(Controleur(), [](TBaseXiUTI* uti) {
      GetServiceServeurDonnees(uti)->ModifierNomPublie(uti->NumeroServeurDonneesCourant(), "Planning");
      ModifierServeurDonneesCourant(uti, [](TypeServeurDonnees& s) { s.FichierBase = Base().string(); });
    });
    return Controleur().Lancer() && tests::LierServeurEssai(Controleur(), Communes()).empty();
  }();
  static std::map<int64_t, uint32_t> articles;
  static int64_t servie = 0;
  if (!controleur) return 0;
  const fs::path genere = Dossier() / ("Planning" + std::to_string(echelle) + ".zek");
  if (!articles.contains(echelle)) {
    articles[echelle] = 0;
    if (Attendre(tests::LancerProgramme(KORVO_PROGRAMME_GENPLANNING, {"--generer", genere.string(), "--cours",
                                                                      std::to_string(kCoursEchelle1 * echelle)})) !=
            0 ||
        !LireBase(genere.string(), &articles[echelle]))
      articles[echelle] = 0;
  }
  if (articles[echelle] == 0) return 0;
  if (servie != echelle) {
    std::error_code e;
    fs::remove(Base(), e);
    if (!fs::copy_file(genere, Base(), e)) return 0;
    if (!Arreter(DemarrerJusquAuPret())) return 0;
    servie = echelle;
  }
  return articles[echelle];
}

void Sujet_Demarrage(benchmark::State& etat) {
  const uint32_t articles = Preparer(etat.range(0));
  if (articles == 0) return etat.SkipWithError("planning non généré");
  double pic = 0;
  for (auto _ : etat) {
    const pid_t pid = DemarrerJusquAuPret();
    etat.PauseTiming();
    if (pid != 0) pic = PicResident(pid);
    if (!Arreter(pid)) etat.SkipWithError("le serveur n'est pas arrivé en service");
    etat.ResumeTiming();
  }
  etat.counters["articles"] = articles;
  etat.counters["octets_residents"] = pic;
}

// The base read in this process.
void Reference_LectureEnProcessus(benchmark::State& etat) {
  const uint32_t articles = Preparer(etat.range(0));
  if (articles == 0) return etat.SkipWithError("planning non généré");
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
  etat.counters["articles"] = articles;
  etat.counters["octets_residents"] = residents;
}

// The base read by a process of its own: this executable with --lire-base (see main).
void Reference_Demarrage(benchmark::State& etat) {
  const uint32_t articles = Preparer(etat.range(0));
  if (articles == 0) return etat.SkipWithError("planning non généré");
  double pic = 0;
  for (auto _ : etat) {
    const pid_t pid = tests::LancerProgramme("/proc/self/exe", {"--lire-base", Base().string()});
    int statut = 0;
    struct rusage usage {};
    wait4(pid, &statut, 0, &usage);
    if (!WIFEXITED(statut) || WEXITSTATUS(statut) != 0) etat.SkipWithError("la base n'a pas été lue");
    pic = static_cast<double>(usage.ru_maxrss) * 1024.0;
  }
  etat.counters["articles"] = articles;
  etat.counters["octets_residents"] = pic;
}

void Tailles(benchmark::internal::Benchmark* b) {
  b->ArgName("echelle");
  for (int64_t e : kEchelles) b->Arg(e);
  b->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
}

}  // namespace

BENCHMARK(Sujet_Demarrage)->Name("Sujet/Demarrage")->Apply(Tailles);
BENCHMARK(Reference_Demarrage)->Name("Reference/Demarrage")->Apply(Tailles);
BENCHMARK(Reference_LectureEnProcessus)->Name("Reference/LectureEnProcessus")->Apply(Tailles);

int main(int argc, char** argv) {
  InitialiserFondation();
  plateforme::EnregistrerThreadPrincipal();
  InitialiserBases();
  InitialiserRequetesPlanning();
  if (argc == 3 && std::string_view(argv[1]) == "--lire-base") {
    const int code = LireBase(argv[2]) ? 0 : 1;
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
