// The data-server program under the load of chargeclients processes: every client sees the same broadcasts, one per
// commit in the order of the rooms' numbers, its own before its answer; hostile clients beside clients that commit
// (never reading, reading slowly, floods of requests and of commands, unreadable orders, forged notifications) are
// dropped or refused with their journal line while every call of the others is acknowledged and the server's memory
// stays within a bound of the run without them.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <map>
#include <regex>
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

// A chargeclients process against the program; its standard output in `sortie`.
pid_t LancerCharge(TProgrammeServeur& p, std::vector<std::string> options, const fs::path& sortie) {
  std::vector<std::string> arguments{
      "--port", std::to_string(p.Port), "--empreinte", TexteEmpreinteSha256(p.Empreinte), "--login", "SPR"};
  arguments.insert(arguments.end(), options.begin(), options.end());
  setenv("KORVO_MOT_DE_PASSE", kMotDePasse, 1);
  const pid_t pid =
      LancerProgramme(KORVO_PROGRAMME_CHARGECLIENTS, arguments, fs::path(sortie).replace_extension(".erreurs"), sortie);
  unsetenv("KORVO_MOT_DE_PASSE");
  return pid;
}

int Statut(pid_t pid, std::chrono::seconds delai = std::chrono::seconds(180)) {
  const TFinEnfant fin = AttendreEnfant(pid, delai);
  return fin.Fini && WIFEXITED(fin.Statut) ? WEXITSTATUS(fin.Statut) : -1;
}

std::vector<std::string> Lignes(const fs::path& chemin) {
  std::vector<std::string> lignes;
  std::ifstream f(chemin);
  for (std::string ligne; std::getline(f, ligne);) lignes.push_back(ligne);
  return lignes;
}

// 20 clients in one process commit 10 rooms each: every client logs the same 200 broadcasts (the same bytes), one
// room each, in the order of the rooms' numbers in the file; a client's own room reaches it before its answer; the
// statistics count the fan-out.
TEST(ChargeClientsProgramme, ToutClientRecoitLesMemesDiffusionsDansLOrdreDesCommits) {
  constexpr int kClients = 20, kAppels = 10;
  TProgrammeServeur p;
  const fs::path statistiques = p.Dossier.Chemin() / "statistiques.txt";
  ASSERT_TRUE(p.Lancer(p.Base(), {"--service-essai", "--fichier-statistiques", statistiques.string()})) << p.Journal();
  const fs::path sortie = p.Dossier.Chemin() / "charge.txt";
  const pid_t charge = LancerCharge(
      p, {"--clients", std::to_string(kClients), "--appels", std::to_string(kAppels), "--diffusions"}, sortie);
  EXPECT_EQ(Statut(charge), 0) << p.Journal();
  EXPECT_EQ(p.Arreter(), 0) << p.Journal();
  const std::map<std::string, uint32_t> fichier = SallesDuFichier(p.Base());
  // The rooms of this load in commit order (their numbers).
  std::map<uint32_t, std::string> parNumero;
  const std::regex nomCharge("c[0-9]+-[0-9]+");
  for (const auto& [nom, numero] : fichier)
    if (std::regex_match(nom, nomCharge)) parNumero[numero] = nom;
  std::vector<std::string> ordre;
  for (const auto& [numero, nom] : parNumero) ordre.push_back(nom);
  ASSERT_EQ(ordre.size(), size_t{kClients * kAppels});
  std::map<int, std::vector<std::string>> diffusees;
  std::map<int, int> rangs;                       // every broadcast a client received, rooms of this load or not
  std::map<std::string, std::string> empreintes;  // room → the bytes' fingerprint
  std::map<int, std::set<std::string>> vuesAvantReponse;
  size_t acquittees = 0;
  for (const std::string& ligne : Lignes(sortie)) {
    std::istringstream l(ligne);
    std::string mot, troisieme, quatrieme, salle;
    int client = 0;
    l >> mot >> client >> troisieme >> quatrieme;
    if (mot == "DIFFUSION") {
      std::vector<std::string> salles;
      while (l >> salle) salles.push_back(salle);
      EXPECT_EQ(std::stoi(troisieme), ++rangs[client]) << ligne;
      // Other commits of the base (none of this load's rooms) may be broadcast too.
      if (salles.empty()) continue;
      ASSERT_EQ(salles.size(), 1u) << ligne;
      diffusees[client].push_back(salles[0]);
      vuesAvantReponse[client].insert(salles[0]);
      auto [it, nouvelle] = empreintes.emplace(salles[0], quatrieme);
      EXPECT_EQ(it->second, quatrieme) << ligne;
    } else if (mot == "SALLE") {
      ++acquittees;
      EXPECT_TRUE(vuesAvantReponse[client].contains(quatrieme)) << ligne;
    }
  }
  EXPECT_EQ(acquittees, size_t{kClients * kAppels});
  ASSERT_EQ(diffusees.size(), size_t{kClients});
  for (const auto& [client, salles] : diffusees) {
    // The first place where a client's broadcasts part from the file's order, when they do.
    size_t i = 0;
    while (i < salles.size() && i < ordre.size() && salles[i] == ordre[i]) ++i;
    EXPECT_TRUE(i == salles.size() && i == ordre.size())
        << "client " << client << " : " << salles.size() << " diffusion(s), " << ordre.size()
        << " salle(s), écart au rang " << i << " : " << (i < salles.size() ? salles[i] : "-") << " au lieu de "
        << (i < ordre.size() ? ordre[i] : "-");
  }
  // The fan-out in the statistics: every commit's broadcast reached the 20 clients.
  std::map<std::string, std::string> valeurs;
  for (const std::string& ligne : Lignes(statistiques))
    if (const size_t egal = ligne.find('='); egal != std::string::npos)
      valeurs[ligne.substr(0, egal)] = ligne.substr(egal + 1);
  ASSERT_TRUE(valeurs.contains("diffusions"));
  EXPECT_GE(std::stoll(valeurs["diffusions"]), kClients * kAppels);
  EXPECT_GE(std::stoll(valeurs["diffusion_destinataires"]), kClients * kClients * kAppels);
  EXPECT_GT(std::stod(valeurs["diffusion_us_max"]), 0);
  EXPECT_LE(std::stod(valeurs["diffusion_us_moyenne"]), std::stod(valeurs["diffusion_us_max"]));
}

// --depart: the clients log in, the process says PRETS and makes no call until the start file exists; then every call.
TEST(ChargeClientsProgramme, AttendLeFichierDeDepartAvantDAppeler) {
  TProgrammeServeur p;
  ASSERT_TRUE(p.Lancer(p.Base(), {"--service-essai"})) << p.Journal();
  const fs::path sortie = p.Dossier.Chemin() / "charge.txt", depart = p.Dossier.Chemin() / "depart";
  pid_t charge = LancerCharge(p, {"--clients", "2", "--appels", "3", "--depart", depart.string()}, sortie);
  auto lignes = [&sortie](const std::string& mot) {
    size_t n = 0;
    for (const std::string& ligne : Lignes(sortie)) n += ligne.rfind(mot, 0) == 0;
    return n;
  };
  ASSERT_TRUE(AttendreProgrammePret(
      charge, [&] { return lignes("PRETS 2") == 1; }, std::chrono::seconds(60)))
      << p.Journal();
  // Logged in and waiting: no call while the file is missing.
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  EXPECT_EQ(lignes("SALLE"), 0u);
  int statut = 0;
  EXPECT_EQ(waitpid(charge, &statut, WNOHANG), 0);
  { std::ofstream signal(depart); }
  EXPECT_EQ(Statut(charge), 0) << p.Journal();
  EXPECT_EQ(lignes("SALLE"), 6u);
  EXPECT_EQ(p.Arreter(), 0) << p.Journal();
}

// The peak resident memory of a process (VmHWM), in KiB.
long long MemoireMaximale(pid_t pid) {
  std::ifstream f("/proc/" + std::to_string(pid) + "/status");
  for (std::string ligne; std::getline(f, ligne);)
    if (ligne.rfind("VmHWM:", 0) == 0) return std::stoll(ligne.substr(6));
  return -1;
}

// One run: 50 clients commit 4 rooms each while `hostiles` hostile clients of `mode` (none when empty) do their worst
// from 127.0.0.2 (with `finAvecLaCharge`, those the server need not drop stop once the others are done); the server's
// journal, the hostile clients' lines, the committing clients' acknowledged calls and the server's peak memory.
struct TRunHostile {
  std::string Journal;
  std::vector<std::string> Hostiles;
  size_t Acquittes = 0;
  int StatutCharge = -1, StatutServeur = -1;
  long long MemoireKio = 0;
};

TRunHostile Executer(const std::string& mode, int hostiles, const std::vector<std::string>& reglages,
                     const std::string& prefixe, bool finAvecLaCharge) {
  TRunHostile r;
  TProgrammeServeur p;
  std::vector<std::string> arguments{"--service-essai"};
  arguments.insert(arguments.end(), reglages.begin(), reglages.end());
  if (!p.Lancer(p.Base(), arguments)) {
    ADD_FAILURE() << p.Journal();
    return r;
  }
  const fs::path sortie = p.Dossier.Chemin() / "charge.txt", hostile = p.Dossier.Chemin() / "hostile.txt",
                 fin = p.Dossier.Chemin() / "fin-hostiles";
  pid_t pidHostile = 0;
  // Until the server drops them, 20 s at most; those it may keep, for as long as the others commit.
  if (!mode.empty()) {
    std::vector<std::string> options{
        "--clients", std::to_string(hostiles), "--appels", "0", "--hostile", mode, "--source", "127.0.0.2", "--duree",
        "20"};
    if (finAvecLaCharge) options.insert(options.end(), {"--fin", fin.string()});
    pidHostile = LancerCharge(p, options, hostile);
  }
  const pid_t charge = LancerCharge(p, {"--clients", "50", "--appels", "4", "--prefixe", prefixe}, sortie);
  r.StatutCharge = Statut(charge);
  { std::ofstream signal(fin); }
  if (pidHostile) EXPECT_EQ(Statut(pidHostile), 0) << mode;
  r.MemoireKio = MemoireMaximale(p.Pid);
  r.StatutServeur = p.Arreter();
  r.Journal = p.Journal();
  for (const std::string& ligne : Lignes(sortie)) r.Acquittes += ligne.rfind("SALLE ", 0) == 0;
  for (const std::string& ligne : Lignes(hostile))
    if (ligne.rfind("HOSTILE ", 0) == 0) r.Hostiles.push_back(ligne);
  return r;
}

size_t Occurrences(const std::string& texte, const std::string& motif) {
  size_t n = 0;
  for (size_t i = texte.find(motif); i != std::string::npos; i = texte.find(motif, i + 1)) ++n;
  return n;
}

// The peak memory the server may reach in these runs (the sanitizer build): what a hostile client makes it hold is
// bounded by the output cap and the 64 orders waiting per connection, far below this.
constexpr long long kMemoireMaxKio = 1536 * 1024;

struct TCasHostile {
  const char* Mode;
  int Hostiles;
  std::vector<std::string> Reglages;
  const char* Ligne;        // the server's journal line of the offence
  size_t Lignes;            // at least this many
  int Deconnectes;          // every hostile client dropped by the server (1), none (0), either (-1: refused or dropped)
  const char* Compte = "";  // in each hostile client's line
};

class ClientsHostiles : public testing::TestWithParam<TCasHostile> {};

TEST_P(ClientsHostiles, AcoteDeClientsQuiCommittent) {
  const TCasHostile& c = GetParam();
  const TRunHostile r = Executer(c.Mode, c.Hostiles, c.Reglages, std::string("h") + c.Mode, c.Deconnectes != 1);
  EXPECT_EQ(r.StatutCharge, 0) << r.Journal;
  EXPECT_EQ(r.Acquittes, 200u);
  EXPECT_EQ(r.StatutServeur, 0) << r.Journal;
  ASSERT_EQ(r.Hostiles.size(), static_cast<size_t>(c.Hostiles));
  for (const std::string& ligne : r.Hostiles) {
    if (c.Deconnectes >= 0)
      EXPECT_NE(ligne.find(std::string(c.Deconnectes ? "deconnecte=1" : "deconnecte=0")), std::string::npos) << ligne;
    EXPECT_NE(ligne.find(c.Compte), std::string::npos) << ligne;
  }
  EXPECT_GE(Occurrences(r.Journal, c.Ligne), c.Lignes) << r.Journal;
  EXPECT_LT(r.MemoireKio, kMemoireMaxKio);
  std::printf("[ hostile ] %s : %s, mémoire maximale %lld Kio\n", c.Mode,
              r.Hostiles.empty() ? "" : r.Hostiles.front().c_str(), r.MemoireKio);
}

INSTANTIATE_TEST_SUITE_P(
    ChargeClientsProgramme, ClientsHostiles,
    testing::Values(
        TCasHostile{"", 0, {}, "", 0, 0},
        TCasHostile{"muet", 1, {"--taille-max-sortie", "1048576"}, "le client ne lit pas ses données", 1, 1},
        TCasHostile{"lent", 1, {"--taille-max-sortie", "1048576"}, "le client ne lit pas ses données", 1, 1},
        TCasHostile{"requetes", 1, {}, "trop d'ordres en attente", 1, -1},
        TCasHostile{"commandes", 1, {}, "trop d'ordres en attente", 1, -1},
        TCasHostile{"malformes", 3, {}, "échange de données invalide", 1, 1},
        TCasHostile{"notification", 1, {}, "refusé de ce côté", 1, 1},
        TCasHostile{
            "negatif", 1, {}, "Échec de l'ordre TCommandeDemanderFlux", 4, 0, "reponses=1 refus=0 exceptions=4"},
        // A frame's body one byte per second: dropped once the frame's delay passes, with its line.
        TCasHostile{"trame", 1, {"--delai-trame-ms", "3000"}, "trame commencée et non terminée en 3 s", 1, 1}),
    [](const testing::TestParamInfo<TCasHostile>& info) {
      return std::string(*info.param.Mode ? info.param.Mode : "aucun");
    });

// 1,000 connections from another loopback address begin a TLS handshake (a ClientHello's first bytes) and abandon it
// while 50 clients commit: the server closes every one of them (at accept once their address is black-listed, else
// when the handshake's delay passes), and every call of the others is acknowledged.
TEST(ChargeClientsProgramme, MilleSecurisationsAbandonnees) {
  TProgrammeServeur p;
  ASSERT_TRUE(p.Lancer(p.Base(), {"--service-essai"})) << p.Journal();
  const fs::path sortie = p.Dossier.Chemin() / "charge.txt";
  const pid_t charge = LancerCharge(p, {"--clients", "50", "--appels", "4"}, sortie);
  const uint8_t debutClientHello[] = {0x16, 0x03, 0x01, 0x02, 0x00, 0x01, 0x00, 0x01, 0xFC, 0x03, 0x03};
  std::vector<int> abandonnees;
  for (int i = 0; i < 1000; ++i) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(fd, 0);
    sockaddr_in source{}, cible{};
    source.sin_family = cible.sin_family = AF_INET;
    source.sin_addr.s_addr = htonl(0x7F000003);
    cible.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    cible.sin_port = htons(p.Port);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&source), sizeof source), 0) << std::strerror(errno);
    ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&cible), sizeof cible), 0) << std::strerror(errno);
    // Refused at accept, the connection may already be closed: the send's outcome does not matter.
    std::ignore = ::send(fd, debutClientHello, sizeof debutClientHello, MSG_NOSIGNAL);
    abandonnees.push_back(fd);
  }
  // Every one closed by the server (end of stream or reset) within the handshake's delay and a margin.
  std::vector<bool> fermees(abandonnees.size(), false);
  size_t n = 0;
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (n < abandonnees.size() && std::chrono::steady_clock::now() < limite) {
    for (size_t i = 0; i < abandonnees.size(); ++i) {
      if (fermees[i]) continue;
      pollfd attente{abandonnees[i], POLLIN, 0};
      char octet;
      if (::poll(&attente, 1, 0) == 1 && ::recv(abandonnees[i], &octet, 1, MSG_DONTWAIT) <= 0) {
        fermees[i] = true;
        ++n;
      }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  EXPECT_EQ(n, abandonnees.size());
  EXPECT_EQ(Statut(charge), 0) << p.Journal();
  const long long memoire = MemoireMaximale(p.Pid);
  for (int fd : abandonnees) ::close(fd);
  EXPECT_EQ(p.Arreter(), 0) << p.Journal();
  size_t acquittes = 0;
  for (const std::string& ligne : Lignes(sortie)) acquittes += ligne.rfind("SALLE ", 0) == 0;
  EXPECT_EQ(acquittes, 200u);
  EXPECT_LT(memoire, kMemoireMaxKio);
}

}  // namespace
}  // namespace korvo::tests
