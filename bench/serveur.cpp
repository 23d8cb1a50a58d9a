// Commits of many clients through the data-server program: the server program's test build as a child, the data
// server of a controller on loopback (started once, it holds the user base), on a generated planning (its data on the
// build tree's disk), clients as chargeclients processes of at most 50 clients, each client creating
// rooms one call after the other's answer. Commits per second from the first call to the last answer (all processes),
// with group commit on (Sujet) and off (Reference: each commit flushed alone), at 1, 50 and 200 clients, and with
// 2 ms added to each flush at 50 clients. Counters: flushes per commit, commits per flush, p50 and p99 latency of a
// call (the worst of the processes). Hostile clients: the same 50 clients beside one hostile chargeclients process (its
// mode by number, from another loopback address, the output cap lowered to 1 MiB, a frame in progress dropped after
// 3 s) against the run without it with the same settings, every process logged in before the calls and the hostile
// behaviour start together; each hostile run gives its p99 over the run without hostile clients of the same execution
// (p99_rapport, target ≤ 2).
// Fan-out: one client commits while n − 1 others only listen, all asking for the published base; the server's time
// from a durable commit's broadcast to the last recipient's bytes handed to the kernel, per recipient, at 200
// recipients against 1 (rapport_par_destinataire, target ≤ 2).
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "DossierDisque.h"
#include "Librairies/LibrairiesKorvo/Fondation.h"
#include "Librairies/ReseauKorvo/ContexteTls.h"
#include "ProcessusEnfant.h"
#include "ServeurEssaiControleur.h"
#include "bases/Bases.h"
#include "bases/Utilisateurs/CleInstallation.h"
#include "bases/Utilisateurs/XiBaseUtilisateurs.h"
#include "platform/ThreadPrincipal.h"
#include "serveur/BaseUtilisateursLocale.h"

namespace {

using namespace korvo;
namespace fs = std::filesystem;

constexpr const char* kMotDePasse = "mot-de-passe-bench";
constexpr int kClientsParProcessus = 50;

const fs::path& Dossier() {
  static const fs::path dossier = bench::DossierSurDisque("bench_serveur");
  return dossier;
}
fs::path Base() { return Dossier() / "Planning.zek"; }
// The program's common data folder and run-time folder.
fs::path Communes() { return Dossier() / "communes"; }
fs::path Execution() { return Dossier() / "execution"; }
// The controller, started once for the run.
tests::TControleurLance& Controleur() {
  static tests::TControleurLance controleur;
  return controleur;
}

int Attendre(pid_t pid) {
  const tests::TFinEnfant fin = tests::AttendreEnfant(pid, std::chrono::minutes(10));
  return fin.Fini && WIFEXITED(fin.Statut) ? WEXITSTATUS(fin.Statut) : -1;
}

// The generated planning (by the plannings' generator), the controller whose user base publishes its data server with
// the planning as its record's base file, and the data server's link to it, made once.
bool Preparer() {
  static const bool pret = [] {
    if (Attendre(
            tests::LancerProgramme(KORVO_PROGRAMME_GENPLANNING, {"--generer", Base().string(), "--cours", "500"})) != 0)
      return false;
    tests::ModifierProfilsControleur(Controleur(), [](TBaseXiUTI* uti) {
      TypeMotDePasseChiffre verificateur;
      verificateur.AffecterVerificateur(kMotDePasse);
      GetServiceUtilisateur(uti)->ModifierMotDePasse(uti->Utilisateurs()->NumeroSuperviseur(), verificateur);
      GetServiceServeurDonnees(uti)->ModifierNomPublie(uti->NumeroServeurDonneesCourant(), "Planning");
      ModifierServeurDonneesCourant(uti, [](TypeServeurDonnees& s) { s.FichierBase = Base().string(); });
    });
    return Controleur().Lancer() && tests::LierServeurEssai(Controleur(), Communes()).empty();
  }();
  return pret;
}

// The "cle=valeur" words of a file (statistics lines, the clients' BILAN line).
std::map<std::string, std::string> LireCleValeur(const fs::path& chemin) {
  std::map<std::string, std::string> valeurs;
  std::ifstream f(chemin);
  std::string mot;
  while (f >> mot)
    if (const size_t p = mot.find('='); p != std::string::npos) valeurs[mot.substr(0, p)] = mot.substr(p + 1);
  return valeurs;
}

// One run: the server, the clients' processes, their totals. False when something did not end well.
struct TMesure {
  double CommitsParSeconde = 0, ForcagesParCommit = 0, CommitsParForcage = 0, P50 = 0, P99 = 0;
  // The statistics file of the server.
  std::map<std::string, std::string> Statistiques;
};
const char* const kModesHostiles[] = {"muet",      "lent",         "requetes", "commandes",
                                      "malformes", "notification", "negatif",  "trame"};

// `hostiles`: the settings of the runs with hostile clients (the output cap at 1 MiB, a frame in progress dropped
// after 3 s), `hostile` the mode of this one.
// `ecouteurs` (0 or more): clients that make no call and wait for a broadcast of each of the others' calls, logged
// in before the calls begin; every client then asks for the published base, the calling ones too.
bool Mesurer(int clients, bool groupe, int retardMs, int appels, TMesure& m, bool hostiles = false,
             const std::string& hostile = {}, int ecouteurs = -1) {
  const fs::path pret = Dossier() / "pret.txt", statistiques = Dossier() / "statistiques.txt";
  fs::remove(pret);
  fs::remove(statistiques);
  std::vector<std::string> arguments{"--adresse",
                                     "127.0.0.1",
                                     "--port-tcp",
                                     "0",
                                     "--fichier-pret",
                                     pret.string(),
                                     "--service-essai",
                                     "--fichier-statistiques",
                                     statistiques.string(),
                                     "--retard-forcage-ms",
                                     std::to_string(retardMs)};
  if (!groupe) arguments.push_back("--sans-commit-groupe");
  if (hostiles) arguments.insert(arguments.end(), {"--taille-max-sortie", "1048576", "--delai-trame-ms", "3000"});
  const pid_t serveur = tests::LancerServeurEssai(Controleur().GUID, Communes(), Execution(), arguments);
  std::map<std::string, std::string> infos;
  const auto limite = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  // The ready file: "port", "empreinte", "pid" lines.
  while (infos.size() < 3 && std::chrono::steady_clock::now() < limite) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::ifstream f(pret);
    infos.clear();
    std::string cle, valeur;
    while (f >> cle >> valeur) infos[cle] = valeur;
  }
  if (infos.size() < 3) {
    kill(serveur, SIGKILL);
    Attendre(serveur);
    return false;
  }
  setenv("KORVO_MOT_DE_PASSE", kMotDePasse, 1);
  // The runs beside a hostile client and their baseline: every process logs in, then all start together when the
  // start file appears (the honest clients' logins take seconds: a hostile client started with them would be done
  // before their first call).
  const fs::path depart = Dossier() / "depart";
  fs::remove(depart);
  std::vector<fs::path> aDemarrer;
  pid_t pidHostile = 0;
  if (!hostile.empty()) {
    aDemarrer.push_back(Dossier() / "hostile.txt");
    fs::remove(aDemarrer.back());
    pidHostile = tests::LancerProgramme(KORVO_PROGRAMME_CHARGECLIENTS,
                                        {"--port", infos["port"], "--empreinte", infos["empreinte"], "--login", "SPR",
                                         "--clients", hostile == "malformes" ? "3" : "1", "--appels", "0", "--hostile",
                                         hostile, "--source", "127.0.0.2", "--duree", "5", "--depart", depart.string()},
                                        "/dev/null", aDemarrer.back());
  }
  std::vector<pid_t> processus;
  std::vector<fs::path> bilans;
  bool bien = true;
  // Waits until the file holds "PRETS" (two minutes at most).
  auto attendrePrets = [&bien](const fs::path& sortie) {
    const auto attente = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    for (std::string texte; texte.find("PRETS") == std::string::npos;) {
      if (std::chrono::steady_clock::now() > attente) {
        bien = false;
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      std::ifstream f(sortie);
      texte.assign(std::istreambuf_iterator<char>(f), {});
    }
  };
  for (int premier = 0; premier < ecouteurs; premier += kClientsParProcessus) {
    const fs::path prets = Dossier() / ("ecouteurs-" + std::to_string(premier) + ".txt");
    fs::remove(prets);
    processus.push_back(tests::LancerProgramme(
        KORVO_PROGRAMME_CHARGECLIENTS,
        {"--port", infos["port"], "--empreinte", infos["empreinte"], "--login", "SPR", "--clients",
         std::to_string(std::min(kClientsParProcessus, ecouteurs - premier)), "--appels", "0", "--premier",
         std::to_string(100000 + premier), "--ecouter", std::to_string(clients * appels), "--duree", "600"},
        "/dev/null", prets));
    // Every listener logged in before the calls.
    attendrePrets(prets);
  }
  for (int premier = 0; premier < clients; premier += kClientsParProcessus) {
    bilans.push_back(Dossier() / ("bilan-" + std::to_string(premier) + ".txt"));
    fs::remove(bilans.back());
    std::vector<std::string> options{"--port",      infos["port"],
                                     "--empreinte", infos["empreinte"],
                                     "--login",     "SPR",
                                     "--clients",   std::to_string(std::min(kClientsParProcessus, clients - premier)),
                                     "--appels",    std::to_string(appels),
                                     "--premier",   std::to_string(premier),
                                     "--prefixe",   "b" + std::to_string(getpid()) + "-"};
    if (ecouteurs >= 0) options.push_back("--base-publiee");
    fs::path sortie = "/dev/null";
    if (hostiles) {
      sortie = aDemarrer.emplace_back(Dossier() / ("sortie-" + std::to_string(premier) + ".txt"));
      fs::remove(sortie);
      options.insert(options.end(), {"--depart", depart.string()});
    }
    processus.push_back(tests::LancerProgramme(KORVO_PROGRAMME_CHARGECLIENTS, options, bilans.back(), sortie));
  }
  unsetenv("KORVO_MOT_DE_PASSE");
  for (const fs::path& sortie : aDemarrer) attendrePrets(sortie);
  if (hostiles) {
    // Made even when a process did not log in, so that the others do not wait for it.
    std::ofstream signal(depart);
  }
  for (pid_t pid : processus) bien = Attendre(pid) == 0 && bien;
  if (pidHostile) Attendre(pidHostile);
  kill(serveur, SIGTERM);
  bien = Attendre(serveur) == 0 && bien;
  long long debut = LLONG_MAX, fin = 0, total = 0;
  for (const fs::path& bilan : bilans) {
    auto b = LireCleValeur(bilan);
    if (!b.contains("appels")) return false;
    total += std::stoll(b["appels"]);
    debut = std::min(debut, std::stoll(b["debut_us"]));
    fin = std::max(fin, std::stoll(b["fin_us"]));
    m.P50 = std::max(m.P50, std::stod(b["p50_us"]));
    m.P99 = std::max(m.P99, std::stod(b["p99_us"]));
  }
  auto s = LireCleValeur(statistiques);
  m.Statistiques = s;
  m.CommitsParSeconde = fin > debut ? static_cast<double>(total) * 1e6 / static_cast<double>(fin - debut) : 0;
  if (groupe && s.contains("ecritures") && total > 0) {
    m.ForcagesParCommit = std::stod(s["ecritures"]) / static_cast<double>(total);
    m.CommitsParForcage = std::stod(s["commits_par_ecriture"]);
  } else {
    m.ForcagesParCommit = 1;
    m.CommitsParForcage = 1;
  }
  return bien;
}

void Commits(benchmark::State& etat, bool groupe) {
  if (!Preparer()) return etat.SkipWithError("planning non généré");
  const int clients = static_cast<int>(etat.range(0)), retard = static_cast<int>(etat.range(1));
  TMesure m;
  for (auto _ : etat)
    if (!Mesurer(clients, groupe, retard, clients == 1 ? 200 : 40, m)) etat.SkipWithError("charge en échec");
  etat.counters["commits_par_seconde"] = m.CommitsParSeconde;
  etat.counters["forcages_par_commit"] = m.ForcagesParCommit;
  etat.counters["commits_par_forcage"] = m.CommitsParForcage;
  etat.counters["p50_us"] = m.P50;
  etat.counters["p99_us"] = m.P99;
}

void Sujet_Commits(benchmark::State& etat) { Commits(etat, true); }
void Reference_Commits(benchmark::State& etat) { Commits(etat, false); }

// The baseline's p99 of this execution, for the hostile runs' ratio (0 until it ran).
double gP99SansHostile = 0;

// 50 clients with group commit beside a hostile process (range 0: its mode, -1: none, the baseline).
void Hostile(benchmark::State& etat) {
  if (!Preparer()) return etat.SkipWithError("planning non généré");
  const int64_t mode = etat.range(0);
  const std::string hostile = mode < 0 ? std::string() : kModesHostiles[mode];
  etat.SetLabel(mode < 0 ? "sans" : hostile);
  TMesure m;
  for (auto _ : etat)
    if (!Mesurer(50, true, 0, 40, m, true, hostile)) etat.SkipWithError("charge en échec");
  etat.counters["commits_par_seconde"] = m.CommitsParSeconde;
  etat.counters["p50_us"] = m.P50;
  etat.counters["p99_us"] = m.P99;
  if (mode < 0)
    gP99SansHostile = m.P99;
  else if (gP99SansHostile > 0)
    etat.counters["p99_rapport"] = m.P99 / gP99SansHostile;
}

// The fan-out with one recipient, for the ratio of the runs with more (0 until it ran).
double gDiffusionUnDestinataire = 0;

// One client commits 200 rooms while range(0) − 1 others listen: the server's fan-out of each commit's broadcast.
void Diffusion(benchmark::State& etat) {
  if (!Preparer()) return etat.SkipWithError("planning non généré");
  const int destinataires = static_cast<int>(etat.range(0));
  TMesure m;
  for (auto _ : etat)
    if (!Mesurer(1, true, 0, 200, m, false, {}, destinataires - 1)) etat.SkipWithError("charge en échec");
  auto valeur = [&m](const char* cle) { return m.Statistiques.contains(cle) ? std::stod(m.Statistiques[cle]) : 0.0; };
  const double diffusions = valeur("diffusions");
  const double parDestinataire = valeur("diffusion_us_par_destinataire");
  etat.counters["diffusions"] = diffusions;
  etat.counters["destinataires_moyen"] = diffusions > 0 ? valeur("diffusion_destinataires") / diffusions : 0;
  etat.counters["diffusion_us_moyenne"] = valeur("diffusion_us_moyenne");
  etat.counters["diffusion_us_max"] = valeur("diffusion_us_max");
  etat.counters["us_par_destinataire"] = parDestinataire;
  if (destinataires == 1)
    gDiffusionUnDestinataire = parDestinataire;
  else if (gDiffusionUnDestinataire > 0)
    etat.counters["rapport_par_destinataire"] = parDestinataire / gDiffusionUnDestinataire;
}

}  // namespace

BENCHMARK(Sujet_Commits)
    ->Name("Sujet/CommitGroupe")
    ->Args({1, 0})
    ->Args({50, 0})
    ->Args({200, 0})
    ->Args({50, 2})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK(Reference_Commits)
    ->Name("Reference/CommitSynchrone")
    ->Args({1, 0})
    ->Args({50, 0})
    ->Args({200, 0})
    ->Args({50, 2})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

BENCHMARK(Hostile)->Name("Reference/SansHostile")->Arg(-1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(Hostile)
    ->Name("Sujet/AvecHostile")
    ->DenseRange(0, static_cast<int>(std::size(kModesHostiles)) - 1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

BENCHMARK(Diffusion)->Name("Reference/Diffusion")->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(Diffusion)->Name("Sujet/Diffusion")->Arg(200)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

int main(int argc, char** argv) {
  InitialiserFondation();
  plateforme::EnregistrerThreadPrincipal();
  InitialiserBases();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  Controleur().Arreter();
  std::filesystem::remove_all(Dossier());
  FinaliserFondation();
  return 0;
}
