// ISWDebogage.ArreterServeur against the data-server program run as a real process: a SOAP client of another make
// stops it within a console session; the program ends as on SIGTERM (status 0, the base saved with a change a client
// made before) and its administration journal names the session's login.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "Librairies/ReseauKorvo/ContexteTls.h"
#include "ProgrammeServeurEssai.h"

namespace korvo::tests {
namespace {

std::string Executer(const std::string& commande) {
  std::string sortie;
  if (FILE* f = ::popen(commande.c_str(), "r")) {
    char tampon[4096];
    while (size_t n = std::fread(tampon, 1, sizeof tampon, f)) sortie.append(tampon, n);
    ::pclose(f);
  }
  return sortie;
}

std::string LireFichier(const fs::path& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

TEST(ArretConsoleProgramme, ArreterServeurCommeSIGTERM) {
  if (Executer("/usr/bin/python3 -c 'import requests, zeep; print(1)' 2>/dev/null") != "1\n")
    GTEST_SKIP() << "python3-zeep or python3-requests absent from /usr/bin/python3";
  TProgrammeServeur p;
  ASSERT_TRUE(p.Lancer(p.Base(), {"--port-console", "0", "--service-essai"})) << p.Journal();
  const std::string pret = LireFichier(p.Pret());
  const size_t ligne = pret.find("\nconsole ");
  ASSERT_NE(ligne, std::string::npos) << pret;
  const int port = std::stoi(pret.substr(ligne + 9));
  // A change in the base before the stop.
  {
    TClientEssai client(p, "client", "SPR", {"--salle", "Salle avant l'arrêt"});
    ASSERT_EQ(client.Attendre(), 0) << client.Sortie() << client.Erreurs();
  }
  // The file as it stands before the stop (the base was saved once as it came into service, so its ".bak" exists).
  const fs::path copie = fs::path(p.Base()).replace_extension(".bak");
  const std::string avantArret = LireFichier(p.Base());

  setenv("KORVO_MOT_DE_PASSE", kMotDePasse, 1);
  const std::string sortie = Executer(
      "/usr/bin/python3 '" KORVO_DOSSIER_TESTS "/arret_zeep_programme.py' 'https://127.0.0.1:" + std::to_string(port) +
      "/zk/administration/serveur' '" + (p.DossierDonnees() / kNomFichierCertificatServeur).string() + "' 2>&1");
  unsetenv("KORVO_MOT_DE_PASSE");
  EXPECT_NE(sortie.find("connexion=303\n"), std::string::npos) << sortie;
  // The answer is composed before the loop ends: it reaches the client.
  EXPECT_NE(sortie.find("arret=ok\n"), std::string::npos) << sortie;

  // The program ends by itself, as on SIGTERM.
  const TFinEnfant fin = AttendreEnfant(p.Pid, std::chrono::seconds(60));
  ASSERT_TRUE(fin.Fini) << p.Journal();
  p.Pid = 0;
  EXPECT_TRUE(WIFEXITED(fin.Statut) && WEXITSTATUS(fin.Statut) == 0) << fin.Statut << "\n" << p.Journal();
  // The stop saved the base through the server's workers (the file as it stood first backed up), the change in it.
  EXPECT_TRUE(LireFichier(copie) == avantArret) << p.Journal();
  EXPECT_FALSE(LireFichier(p.Base()) == avantArret);
  EXPECT_EQ(SallesDuFichier(p.Base()).count("Salle avant l'arrêt"), 1u);
  // The administration journal names who stopped it.
  const std::string journal = LireFichier(p.DossierDonnees() / "JournauxAdmin" / "JournalAdmin.xml");
  EXPECT_NE(journal.find("Arrêt du serveur demandé par SPR"), std::string::npos) << journal;
}

}  // namespace
}  // namespace korvo::tests
