// The data-server program under 200 clients, four chargeclients processes of 50: 100 calls each, all acknowledged,
// the base holding them in each client's order and every client's broadcasts in the order of the rooms' numbers; and
// SIGKILL at random moments of that load, five rounds on the same base. These take minutes in the sanitizer build:
// label "charge", out of the default run (ctest --preset charge, or build/dev/tests/tests_charge).

#include <signal.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include "ProcessusEnfant.h"
#include "ProgrammeServeurEssai.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/stockage/NetBaseZK.h"

namespace korvo::tests {
namespace {

constexpr int kProcessus = 4, kClientsParProcessus = 50, kAppels = 100;

// The chargeclients processes of a load, process k's rooms named "<tour>p<k>c<client>-<rang>".
struct TCharge {
  std::vector<pid_t> Pids;
  std::vector<fs::path> Sorties;
  std::vector<std::string> Prefixes;
};

TCharge LancerCharge(TProgrammeServeur& p, const std::string& tour, const std::vector<std::string>& options) {
  TCharge charge;
  setenv("KORVO_MOT_DE_PASSE", kMotDePasse, 1);
  for (int k = 0; k < kProcessus; ++k) {
    charge.Prefixes.push_back(tour + "p" + std::to_string(k) + "c");
    charge.Sorties.push_back(p.Dossier.Chemin() / (charge.Prefixes.back() + ".txt"));
    std::vector<std::string> arguments{"--port",      std::to_string(p.Port),
                                       "--empreinte", TexteEmpreinteSha256(p.Empreinte),
                                       "--login",     "SPR",
                                       "--clients",   std::to_string(kClientsParProcessus),
                                       "--appels",    std::to_string(kAppels),
                                       "--premier",   std::to_string(k * kClientsParProcessus),
                                       "--prefixe",   charge.Prefixes.back()};
    arguments.insert(arguments.end(), options.begin(), options.end());
    charge.Pids.push_back(LancerProgramme(KORVO_PROGRAMME_CHARGECLIENTS, arguments,
                                          fs::path(charge.Sorties.back()).replace_extension(".erreurs"),
                                          charge.Sorties.back()));
  }
  unsetenv("KORVO_MOT_DE_PASSE");
  return charge;
}

int Statut(pid_t pid, std::chrono::minutes delai) {
  const TFinEnfant fin = AttendreEnfant(pid, delai);
  return fin.Fini && WIFEXITED(fin.Statut) ? WEXITSTATUS(fin.Statut) : -1;
}

int ArreterServeur(TProgrammeServeur& p) {
  kill(p.Pid, SIGTERM);
  const int statut = Statut(p.Pid, std::chrono::minutes(5));
  p.Pid = 0;
  return statut;
}

// "<prefixe><client>-<rang>" → client and rank.
std::pair<int, int> ClientEtRang(const std::string& nom, const std::string& prefixe) {
  const size_t tiret = nom.find('-', prefixe.size());
  return {std::stoi(nom.substr(prefixe.size(), tiret - prefixe.size())), std::stoi(nom.substr(tiret + 1))};
}

// 20,000 calls: every one acknowledged; after SIGTERM the base holds them all, each client's in its order; every
// client logs the broadcasts of its process's rooms in the order of their numbers, one room each, the same bytes for
// every client, its own room before its answer.
TEST(ChargeDeuxCentsClients, CentAppelsChacunTousAcquittesEtDiffusesDansLOrdreDesCommits) {
  TProgrammeServeur p;
  ASSERT_TRUE(p.Lancer(p.Base(), {"--service-essai"})) << p.Journal();
  const TCharge charge = LancerCharge(p, "", {"--diffusions", "--duree", "600"});
  for (pid_t pid : charge.Pids) EXPECT_EQ(Statut(pid, std::chrono::minutes(20)), 0) << p.Journal();
  ASSERT_EQ(ArreterServeur(p), 0) << p.Journal();
  const std::map<std::string, uint32_t> fichier = SallesDuFichier(p.Base());
  for (int k = 0; k < kProcessus; ++k) {
    const std::string& prefixe = charge.Prefixes[k];
    SCOPED_TRACE("processus " + std::to_string(k));
    // This process's rooms in commit order, and each one's place in it.
    std::map<uint32_t, std::string> parNumero;
    for (const auto& [nom, numero] : fichier)
      if (nom.rfind(prefixe, 0) == 0) parNumero[numero] = nom;
    std::vector<std::string> ordre;
    std::map<std::string, size_t> place;
    std::map<int, int> rangPrecedent;
    for (const auto& [numero, nom] : parNumero) {
      place[nom] = ordre.size();
      ordre.push_back(nom);
      // Each client's rooms in its order.
      const auto [client, rang] = ClientEtRang(nom, prefixe);
      EXPECT_EQ(rang, rangPrecedent[client] + 1) << nom;
      rangPrecedent[client] = rang;
    }
    ASSERT_EQ(ordre.size(), size_t{kClientsParProcessus * kAppels});
    // Per client, how far along `ordre` its broadcasts went; the first departure is enough to tell.
    std::map<int, size_t> recues;
    std::map<int, std::string> ecart;
    std::map<std::string, std::string> empreintes;
    size_t acquittees = 0, tardives = 0;
    std::ifstream f(charge.Sorties[k]);
    for (std::string ligne; std::getline(f, ligne);) {
      std::istringstream l(ligne);
      std::string mot, troisieme, quatrieme, salle;
      int client = 0;
      l >> mot >> client >> troisieme >> quatrieme;
      if (mot == "DIFFUSION") {
        if (!(l >> salle)) continue;  // another commit of the base
        std::string encore;
        EXPECT_FALSE(l >> encore) << ligne;
        size_t& i = recues[client];
        if (ecart.contains(client)) continue;
        if (i >= ordre.size() || ordre[i] != salle)
          ecart[client] = ligne + " au lieu de " + (i < ordre.size() ? ordre[i] : "-");
        ++i;
        const auto [it, nouvelle] = empreintes.emplace(salle, quatrieme);
        if (!nouvelle && it->second != quatrieme) ADD_FAILURE() << ligne << " : " << it->second;
      } else if (mot == "SALLE") {
        ++acquittees;
        const auto it = place.find(quatrieme);
        if (it == place.end())
          ADD_FAILURE() << ligne << " : absente du fichier";
        else if (it->second >= recues[client])
          ++tardives;
      }
    }
    EXPECT_EQ(acquittees, size_t{kClientsParProcessus * kAppels});
    EXPECT_EQ(tardives, 0u) << "réponses reçues avant la diffusion de leur salle";
    EXPECT_EQ(recues.size(), size_t{kClientsParProcessus});
    for (const auto& [client, n] : recues) EXPECT_EQ(n, ordre.size()) << "client " << client;
    for (const auto& [client, texte] : ecart) ADD_FAILURE() << "client " << client << " : " << texte;
  }
}

// SIGKILL at a random moment of the 200 clients' load, five rounds on the same base: every room a client was told
// about is in the file, of each client's rooms nothing beyond those and the one in flight, and the base reads.
TEST(ChargeDeuxCentsClients, TueCinqFoisEnPleineChargeSurLaMemeBase) {
  TProgrammeServeur p;
  std::mt19937 hasard(200);
  std::set<std::string> acquittees;
  for (int tour = 0; tour < 5; ++tour) {
    SCOPED_TRACE("tour " + std::to_string(tour));
    ASSERT_TRUE(p.Lancer(p.Base(), {"--service-essai"})) << p.Journal();
    const TCharge charge = LancerCharge(p, "t" + std::to_string(tour), {});
    // Once answers come to every process, a moment later.
    const auto limite = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    auto tousRepondus = [&charge] {
      for (const fs::path& sortie : charge.Sorties) {
        std::error_code e;
        if (const uintmax_t t = fs::file_size(sortie, e); e || t < 200) return false;
      }
      return true;
    };
    while (!tousRepondus() && std::chrono::steady_clock::now() < limite)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(50, 2000)(hasard)));
    kill(p.Pid, SIGKILL);
    std::ignore = AttendreEnfant(p.Pid, std::chrono::seconds(30));
    p.Pid = 0;
    for (pid_t pid : charge.Pids) std::ignore = AttendreEnfant(pid, std::chrono::minutes(2));
    // Per client of this round, the last rank it was told about.
    std::map<std::string, int> dernier;  // "<prefixe><client>" → rank
    size_t nouvelles = 0;
    for (int k = 0; k < kProcessus; ++k) {
      std::ifstream f(charge.Sorties[k]);
      for (std::string ligne; std::getline(f, ligne);) {
        std::istringstream l(ligne);
        std::string mot, nom;
        int client = 0, rang = 0;
        if (!(l >> mot >> client >> rang >> nom) || mot != "SALLE") continue;
        int& precedent = dernier[charge.Prefixes[k] + std::to_string(client)];
        EXPECT_EQ(rang, precedent + 1) << ligne;
        precedent = rang;
        acquittees.insert(nom);
        ++nouvelles;
      }
    }
    EXPECT_GT(nouvelles, 0u);
    // Read, then saved: the program refuses to serve a base whose replayed commands left it modified.
    const std::map<std::string, uint32_t> fichier = SallesDuFichier(p.Base(), true);
    ASSERT_FALSE(fichier.empty()) << "la base ne se lit pas";
    size_t absentes = 0;
    for (const std::string& salle : acquittees)
      if (!fichier.contains(salle)) ++absentes, ADD_FAILURE() << "absente : " << salle;
    EXPECT_EQ(absentes, 0u);
    for (const auto& [nom, numero] : fichier)
      for (const std::string& prefixe : charge.Prefixes)
        if (nom.rfind(prefixe, 0) == 0) {
          const auto [client, rang] = ClientEtRang(nom, prefixe);
          EXPECT_LE(rang, dernier[prefixe + std::to_string(client)] + 1) << nom;
        }
  }
}

}  // namespace
}  // namespace korvo::tests
