// The server program's test build as the controller's data server, both real processes: killed (SIGKILL) while it
// reads its base, it is started again, launched again at the controller and served, its base file whole; run as a
// systemd service, told ready, its states up to service, and stopped once with its base saved.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "FichiersEssai.h"
#include "ProgrammeServeurEssai.h"
#include "SocketNotificationEssai.h"
#include "serveur/I_MachineAEtatsServeurZK.h"

namespace korvo::tests {
namespace {

using namespace std::chrono_literals;

// Whether the process holds the file open.
bool FichierOuvertPar(pid_t pid, const fs::path& fichier) {
  std::error_code e;
  const fs::path cible = fs::canonical(fichier, e);
  for (const auto& entree : fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd", e)) {
    std::error_code lien;
    if (fs::read_symlink(entree.path(), lien) == cible) return true;
  }
  return false;
}

TEST(ProgrammeServeurControleur, TueEnChargementDeLaBasePuisRelanceEtServi) {
  // A planning large enough for its reading to be caught.
  TProgrammeServeur p("Lycée", 2000);
  const std::set<uint32_t> cours = CoursDuFichier(p.Base());
  ASSERT_FALSE(cours.empty());
  ASSERT_TRUE(p.Commencer(p.Base())) << p.Journal();
  // Loading: the base file open, not yet served.
  bool enChargement = false;
  const auto limite = std::chrono::steady_clock::now() + 60s;
  while (!enChargement && std::chrono::steady_clock::now() < limite && !fs::exists(p.Pret())) {
    enChargement = FichierOuvertPar(p.Pid, p.Base());
    if (!enChargement) std::this_thread::sleep_for(2ms);
  }
  ASSERT_TRUE(enChargement) << p.Journal();
  EXPECT_FALSE(fs::exists(p.Pret()));
  kill(p.Pid, SIGKILL);
  const TFinEnfant fin = AttendreEnfant(p.Pid, 10s);
  p.Pid = 0;
  ASSERT_TRUE(fin.Fini);
  EXPECT_TRUE(WIFSIGNALED(fin.Statut));

  // Started again: launched again at the controller (the killed one let go) and served from the same file.
  ASSERT_TRUE(p.Lancer(p.Base())) << p.Journal();
  EXPECT_EQ(p.Arreter(), 0) << p.Journal();
  EXPECT_EQ(CoursDuFichier(p.Base()), cours);
}

// Under a service manager (NOTIFY_SOCKET, "-svc"): READY=1 once started, then a state's text at each change of the
// machine from the controller's search up to service (the ready file, published once served); a room committed, then
// SIGTERM: one STOPPING=1, a second SIGTERM during the tear-down dropped and told nothing, exit 0, the base saved
// whole with the room (the file as it stood first backed up). Only the program's own messages count, as under the
// manager (the programs it runs inherit the socket).
TEST(ProgrammeServeurControleur, SousSystemdPretEtatsJusquAuServiceEtUnSeulArret) {
  SocketNotification socket;
  TProgrammeServeur p;
  ASSERT_TRUE(p.Lancer(p.Base(), {"--service-essai", "-svc"})) << p.Journal();
  socket.Emetteur(p.Pid);
  const auto statut = [](TypeEtatZkServeur e) { return "STATUS=" + TexteEtatZkServeur(e); };
  // The machine's path from the start to service, each change told by the text of the state reached (several
  // states share a text).
  std::vector<std::string> chemin;
  for (const TypeEtatZkServeur e :
       {EHS_ControleurTrouve, EHS_EnCoursDeConnexion, EHS_ConnecteAuControleur, EHS_ConnexionPrete,
        EHS_ServeurDonneesCharge, EHS_LoginSaisi, EHS_EnCoursDeLogin, EHS_Logue, EHS_EnCoursDeChargementBase,
        EHS_BaseChargee, EHS_EnCoursDActivation, EHS_ServeurActif})
    chemin.push_back(statut(e));
  // The path's lines in its order, others possibly between them (a new attempt).
  const auto suitLeChemin = [&chemin](const std::vector<std::string>& lus) {
    auto suite = lus.begin();
    for (const std::string& ligne : chemin) {
      suite = std::find(suite, lus.end(), ligne);
      if (suite == lus.end()) return false;
      ++suite;
    }
    return true;
  };
  std::vector<std::string> lus;
  // Served: the last state's line follows the ready file at once.
  for (const auto fin = std::chrono::steady_clock::now() + 30s;
       !suitLeChemin(lus) && std::chrono::steady_clock::now() < fin;)
    for (std::string& m : socket.Lire(100ms)) lus.push_back(std::move(m));
  const auto texte = [&lus] { return testing::PrintToString(lus); };
  EXPECT_TRUE(suitLeChemin(lus)) << texte();
  EXPECT_EQ(std::count(lus.begin(), lus.end(), "READY=1"), 1) << texte();
  // READY first (the start ran before the machine), then states only, each the text of a state.
  ASSERT_FALSE(lus.empty());
  EXPECT_EQ(lus.front(), "READY=1") << texte();
  std::vector<std::string> connus;
  for (int e = EHS_SuspendreRecherche; e <= EHS_ServeurActif; ++e)
    if (NomEtatZkServeur(static_cast<TypeEtatZkServeur>(e)).rfind("EHS_?", 0) != 0)
      connus.push_back(statut(static_cast<TypeEtatZkServeur>(e)));
  for (auto it = lus.begin() + 1; it != lus.end(); ++it)
    EXPECT_NE(std::find(connus.begin(), connus.end(), *it), connus.end()) << *it << "\n" << texte();

  // A change committed while served (its command in the file); the file as it stands before the stop (the base was
  // already saved once at its loading, so its ".bak" exists).
  {
    TClientEssai client(p, "client", "SPR", {"--salle", "Salle avant l'arrêt"});
    ASSERT_EQ(client.Attendre(), 0) << client.Sortie() << client.Erreurs();
  }
  const fs::path copie = fs::path(p.Base()).replace_extension(".bak");
  const std::string avantArret = TexteFichier(p.Base());

  // Stopped twice: one STOPPING=1, nothing after it, exit 0.
  kill(p.Pid, SIGTERM);
  ASSERT_TRUE(socket.Attendre("STOPPING=1", 30s, lus)) << texte() << p.Journal();
  kill(p.Pid, SIGTERM);
  const TFinEnfant fin = AttendreEnfant(p.Pid, 60s);
  p.Pid = 0;
  ASSERT_TRUE(fin.Fini) << fin.Message;
  EXPECT_TRUE(WIFEXITED(fin.Statut) && WEXITSTATUS(fin.Statut) == 0) << fin.Statut << "\n" << p.Journal();
  for (const std::string& m : socket.Lire()) lus.push_back(m);
  EXPECT_EQ(std::count(lus.begin(), lus.end(), "STOPPING=1"), 1) << texte();
  EXPECT_EQ(lus.back(), "STOPPING=1") << texte();
  EXPECT_EQ(std::count(lus.begin(), lus.end(), "READY=1"), 1) << texte();
  // The tear-down saved the base: the file as it stood backed up, then written whole with the room.
  EXPECT_TRUE(TexteFichier(copie) == avantArret) << p.Journal();
  EXPECT_FALSE(TexteFichier(p.Base()) == avantArret);
  EXPECT_EQ(SallesDuFichier(p.Base()).count("Salle avant l'arrêt"), 1u) << p.Journal();
}

}  // namespace
}  // namespace korvo::tests
