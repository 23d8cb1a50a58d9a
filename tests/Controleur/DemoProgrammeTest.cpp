// `make run`'s demonstration on the built programs: scripts/lancer-demo prepares the folder with tools/demo and
// starts the controller and the data server program as `make run` does, until its state machine serves; a client logs
// in and commits a change; SIGTERM stops both, the base saved with the change. A second preparation reuses the
// folder (no new password, the base untouched), and the launcher's verb "ouvrir" on it starts a data server that
// reaches service.
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "FichiersEssai.h"
#include "ProgrammeServeurEssai.h"
#include "bases/Utilisateurs/CleInstallation.h"
#include "planning/schema/ParametresZK_Notation.h"

namespace korvo::tests {
namespace {

using namespace std::chrono_literals;

// A TCP port free now (the controller's, TCP and UDP).
uint16_t PortLibre() {
  const int s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t taille = sizeof a;
  if (s < 0 || bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
      getsockname(s, reinterpret_cast<sockaddr*>(&a), &taille) != 0)
    return 0;
  close(s);
  return ntohs(a.sin_port);
}

// "key value" lines.
std::map<std::string, std::string> Cles(const std::string& texte) {
  std::map<std::string, std::string> cles;
  std::istringstream lignes(texte);
  for (std::string ligne; std::getline(lignes, ligne);)
    if (const size_t espace = ligne.find(' '); espace != std::string::npos)
      cles[ligne.substr(0, espace)] = ligne.substr(espace + 1);
  return cles;
}

// Polls the file every 50 ms until it matches, at most `delai`; the first group of the match (or "" when none).
std::string AttendreDansFichier(const fs::path& fichier, const std::regex& motif, std::chrono::seconds delai,
                                size_t debut = 0) {
  for (const auto fin = std::chrono::steady_clock::now() + delai; std::chrono::steady_clock::now() < fin;) {
    const std::string texte = TexteFichier(fichier);
    std::smatch m;
    if (texte.size() > debut &&
        std::regex_search(texte.cbegin() + static_cast<std::ptrdiff_t>(debut), texte.cend(), m, motif))
      return m.size() > 1 ? m[1].str() : m[0].str();
    std::this_thread::sleep_for(50ms);
  }
  return {};
}

// The notation scale stored in the base file (read under the demonstration's installation key); -1 when unreadable.
int32_t BaremeDuFichier(const fs::path& base, const fs::path& communes) {
  TCleInstallation::DefinirChemin(communes / "Secrets" / "cle-installation");
  int32_t bareme = -1;
  std::ignore =
      LireBaseDuFichier(base, false, [&](TBaseXiZK& xi) { bareme = xi.ParametresNotation->GetBaremeNotation(); });
  TCleInstallation::DefinirChemin({});
  return bareme;
}

// The login's client run to its end with the calls; its output.
std::string ClientDemo(uint16_t port, const std::string& empreinte, const std::string& motDePasse,
                       const std::vector<std::string>& options, const fs::path& dossier, int& statut) {
  std::vector<std::string> arguments{"--hote",      "127.0.0.1", "--port",  std::to_string(port),
                                     "--empreinte", empreinte,   "--login", "SPR"};
  arguments.insert(arguments.end(), options.begin(), options.end());
  const fs::path sortie = dossier / "client.txt";
  std::error_code e;
  fs::remove(sortie, e);
  pid_t pid = 0;
  {
    VariableEnvironnement variable("KORVO_MOT_DE_PASSE", motDePasse);
    pid = LancerProgramme(KORVO_PROGRAMME_CLIENTESSAI, arguments, dossier / "client-erreurs.txt", sortie);
  }
  const TFinEnfant fin = AttendreEnfant(pid, 120s);
  statut = fin.Fini && WIFEXITED(fin.Statut) ? WEXITSTATUS(fin.Statut) : -1;
  return TexteFichier(sortie) + TexteFichier(dossier / "client-erreurs.txt");
}

class DemoProgramme : public ::testing::Test {
 protected:
  fs::path Demo() const { return FDossier.Chemin() / "demo"; }
  fs::path Base() const { return Demo() / "Démo.zek"; }

  DossierTemporaire FDossier;
  VariableEnvironnement FDemo{"KORVO_DOSSIER_DEMO", Demo().string()};
  VariableEnvironnement FPortControleur{"PORT_CONTROLEUR", std::to_string(PortLibre())};
  // Headless, as a terminal without a display runs it.
  VariableEnvironnement FDisplay{"DISPLAY", ""};
  VariableEnvironnement FWayland{"WAYLAND_DISPLAY", ""};
};

TEST_F(DemoProgramme, MakeRunServiPuisArreteBaseEnregistreeEtLanceurOuvre) {
  // As `make run` starts it, on any free ports for the data server and its console.
  const fs::path sortie = FDossier.Chemin() / "lancer.txt", erreurs = FDossier.Chemin() / "lancer-erreurs.txt";
  pid_t script =
      LancerProgramme("/bin/bash", {KORVO_SCRIPT_LANCER_DEMO, KORVO_DOSSIER_CONSTRUCTION, "0", "0"}, erreurs, sortie);
  ASSERT_GT(script, 0);
  const auto journal = [&] { return TexteFichier(sortie) + TexteFichier(erreurs); };
  const std::string port =
      AttendreDansFichier(sortie, std::regex("en service sur 127\\.0\\.0\\.1:([0-9]+)"), std::chrono::seconds(240));
  ASSERT_FALSE(port.empty()) << journal();
  const std::string texte = TexteFichier(sortie);
  std::smatch m;
  ASSERT_TRUE(std::regex_search(texte, m, std::regex("Empreinte du certificat : ([0-9A-Fa-f:]+)"))) << texte;
  const std::string empreinte = m[1];
  EXPECT_TRUE(std::regex_search(texte, std::regex("--port " + port + " --empreinte " + empreinte + " --login SPR")))
      << texte;
  EXPECT_TRUE(std::regex_search(texte, std::regex("Console d'administration : https://127\\.0\\.0\\.1:[1-9][0-9]*/")))
      << texte;
  // The password printed once, generated.
  const std::string lignes = TexteFichier(erreurs);
  ASSERT_TRUE(std::regex_search(lignes, m, std::regex("mot de passe \\(affiché cette seule fois\\) : (\\S+)")))
      << lignes;
  const std::string motDePasse = m[1];
  EXPECT_EQ(motDePasse.size(), 16u);

  // A client logs in on the served base and commits a change.
  int statut = -1;
  std::string client = ClientDemo(static_cast<uint16_t>(std::stoi(port)), empreinte, motDePasse,
                                  {"--base", "Démo", "--appel", "bareme=27"}, FDossier.Chemin(), statut);
  EXPECT_EQ(statut, 0) << client << journal();
  EXPECT_NE(client.find("APPEL bareme=27 ok"), std::string::npos) << client;

  // SIGTERM as Ctrl-C: the data server stopped first, then the controller; the base saved with the change.
  kill(script, SIGTERM);
  const TFinEnfant fin = AttendreEnfant(script, 180s);
  ASSERT_TRUE(fin.Fini) << fin.Message << journal();
  EXPECT_TRUE(WIFEXITED(fin.Statut) && WEXITSTATUS(fin.Statut) == 0) << fin.Statut << journal();
  EXPECT_EQ(BaremeDuFichier(Base(), Demo() / "communes"), 27) << journal();

  // Prepared again (a fixed port now, for the next start): reused, no password printed, the base untouched.
  const std::string avant = TexteFichier(Base());
  const std::string portControleur = std::getenv("PORT_CONTROLEUR");
  const uint16_t portServeur = PortLibre();
  std::map<std::string, std::string> cles;
  {
    const fs::path e = FDossier.Chemin() / "demo-erreurs.txt", o = FDossier.Chemin() / "demo.txt";
    const TFinEnfant f = AttendreEnfant(LancerProgramme(
        KORVO_PROGRAMME_DEMO,
        {"--port-tcp", std::to_string(portServeur), "--port-console", "0", "--port-controleur", portControleur}, e, o));
    ASSERT_TRUE(f.Fini && WIFEXITED(f.Statut) && WEXITSTATUS(f.Statut) == 0) << TexteFichier(e);
    EXPECT_EQ(TexteFichier(e).find("mot de passe"), std::string::npos) << TexteFichier(e);
    cles = Cles(TexteFichier(o));
  }
  EXPECT_TRUE(TexteFichier(Base()) == avant);
  ASSERT_EQ(cles.count("dossier-serveur"), 1u);
  EXPECT_EQ(cles["empreinte"], empreinte);
  // The data server's link settings: private, the credential sealed, no password.
  const fs::path lien = fs::path(cles["dossier-serveur"]) / NomFichierParametresLienControleur;
  EXPECT_EQ(fs::status(lien).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(TexteFichier(lien).find(motDePasse), std::string::npos);
  EXPECT_NE(TexteFichier(lien).find("guid " + cles["guid"]), std::string::npos);

  // The launcher's "ouvrir" on the demonstration, the controller started as `make run` starts it: the data server it
  // starts reaches service and serves the base.
  VariableEnvironnement communes("KORVO_DOSSIER_DONNEES_COMMUNES", (Demo() / "communes").string());
  VariableEnvironnement execution("KORVO_DOSSIER_EXECUTION", (Demo() / "execution").string());
  VariableEnvironnement configuration("KORVO_DOSSIER_CONFIGURATION", (Demo() / "configuration").string());
  VariableEnvironnement machine("KORVO_DOSSIER_CONFIGURATION_MACHINE", (Demo() / "machine").string());
  VariableEnvironnement donnees("KORVO_DOSSIER_DONNEES", (Demo() / "utilisateur").string());
  const fs::path pret = FDossier.Chemin() / "controleur.pret";
  pid_t controleur =
      LancerProgramme(KORVO_PROGRAMME_CONTROLEUR,
                      {"--dossier", (Demo() / "controleur").string(), "--adresse", "127.0.0.1", "--port-tcp",
                       portControleur, "--port-udp", portControleur, "--fichier-pret", pret.string()},
                      FDossier.Chemin() / "controleur-erreurs.txt");
  ASSERT_TRUE(AttendreProgrammePret(
      controleur, [&] { return fs::exists(pret); }, 30s));
  const fs::path trace = fs::path(cles["dossier-serveur"]) / "Debug" / "Etats.traces";
  const size_t debut = TexteFichier(trace).size();
  std::string ouvert;
  // The planning is the base's single data server: its system name kept, the launcher's verbs reach it by its
  // published name.
  ASSERT_EQ(cles["planning"], "MonoServeur");
  std::string liste;
  ASSERT_EQ(ExecuterControleur({"LANCEUR", "lister", "--login", "SPR"}, motDePasse + "\n", liste,
                               KORVO_PROGRAMME_ZEKORA_SERVEUR),
            0)
      << liste << TexteFichier(FDossier.Chemin() / "controleur-erreurs.txt");
  EXPECT_EQ(liste.rfind("MonoServeur\tPlanning fermé\tDémo\tDémo.zek\t", 0), 0u) << liste;
  EXPECT_EQ(ExecuterControleur({"LANCEUR", "ouvrir", "Démo", "--login", "SPR"}, motDePasse + "\n", ouvert,
                               KORVO_PROGRAMME_ZEKORA_SERVEUR),
            0)
      << ouvert << TexteFichier(FDossier.Chemin() / "controleur-erreurs.txt");
  EXPECT_EQ(ouvert, "Planning \"MonoServeur\" ouvert.\n");
  EXPECT_FALSE(AttendreDansFichier(trace, std::regex(" à EHS_ServeurActif"), 240s, debut).empty())
      << TexteFichier(trace);
  client = ClientDemo(portServeur, empreinte, motDePasse, {"--base", "Démo", "--appel", "bareme=28"}, FDossier.Chemin(),
                      statut);
  EXPECT_EQ(statut, 0) << client;
  EXPECT_NE(client.find("APPEL bareme=28 ok"), std::string::npos) << client;
  // The data server the launcher started (in a session of its own), then the controller.
  pid_t serveur = 0;
  for (const auto& entree : fs::directory_iterator("/proc")) {
    const std::string ligne = TexteFichier(entree.path() / "cmdline");
    if (ligne.find("-Serveur") != std::string::npos && ligne.find(cles["guid"]) != std::string::npos)
      serveur = static_cast<pid_t>(std::stol(entree.path().filename().string()));
  }
  ASSERT_GT(serveur, 0);
  kill(serveur, SIGTERM);
  for (int i = 0; i < 1200 && kill(serveur, 0) == 0; ++i) std::this_thread::sleep_for(100ms);
  EXPECT_NE(kill(serveur, 0), 0);
  kill(controleur, SIGTERM);
  EXPECT_TRUE(AttendreEnfant(controleur, 30s).Fini);
  EXPECT_EQ(BaremeDuFichier(Base(), Demo() / "communes"), 28);
}

}  // namespace
}  // namespace korvo::tests
