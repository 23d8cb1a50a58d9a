// The data-server program's administration with clientessai processes: the connected users and their counts, a
// disconnection by the administrator (refused to another user), the messages kept for the super-user across a
// restart and handed out once, the administrator's message and a broadcast received by the clients, and a window
// capture written on the server's side.

#include <gtest/gtest.h>

#include <memory>
#include <regex>

#include "Librairies/LibrairiesKorvo/Xml/DocumentXml.h"
#include "Librairies/LibrairiesKorvo/Xml/XMLUtils.h"
#include "ProgrammeServeurEssai.h"

namespace korvo::tests {
namespace {

// A client that logs in and listens until the test ends it (10 min at most); false when it did not log in.
bool Ecouter(std::unique_ptr<TClientEssai>& client, const TProgrammeServeur& p, const std::string& nom,
             const std::string& login, std::vector<std::string> options = {}) {
  options.insert(options.end(), {"--ecouter", "--attente", "600000"});
  client = std::make_unique<TClientEssai>(p, nom, login, options);
  return client->AttendreTexte("LOGIN mode");
}

TEST(ServeurDonneesAdministration, UtilisateursConnectesEtDeconnexionParLAdministrateur) {
  TProgrammeServeur p;
  ASSERT_TRUE(p.Lancer(p.Base(), kServiceEssai)) << p.Journal();
  std::unique_ptr<TClientEssai> pb, pc;
  ASSERT_TRUE(Ecouter(pb, p, "b", "modif")) << pb->Sortie();
  ASSERT_TRUE(Ecouter(pc, p, "c", "consult")) << pc->Sortie();
  TClientEssai& b = *pb;
  TClientEssai& c = *pc;
  const uint32_t connexionB = b.Connexion();
  ASSERT_NE(connexionB, 0u);

  TClientEssai liste(p, "liste", "SPR", {"--utilisateurs"});
  ASSERT_EQ(liste.Attendre(), 0) << liste.Sortie() << p.Journal();
  const std::string texte = liste.Sortie();
  EXPECT_NE(texte.find("SERVEUR exclusif=0 utilisateurs=3"), std::string::npos) << texte;
  EXPECT_NE(texte.find("UTILISATEUR connexion=" + std::to_string(connexionB) + " parent=" + std::to_string(connexionB) +
                       " identite=\"modif - "),
            std::string::npos)
      << texte;
  EXPECT_NE(texte.find("identite=\"consult - "), std::string::npos) << texte;
  EXPECT_NE(texte.find("exclusif=0 verrou=0"), std::string::npos) << texte;
  EXPECT_TRUE(std::regex_search(texte, std::regex("poste=\"[^\"]+ : [0-9]+\""))) << texte;
  EXPECT_NE(texte.find("NOMBRE directs=3 via_relais=0 relais=0"), std::string::npos) << texte;

  // C is no administrator: refused, B still connected.
  TClientEssai refus(p, "refus", "consult", {"--deconnecter", std::to_string(connexionB)});
  EXPECT_EQ(refus.Attendre(), 1) << refus.Sortie();
  EXPECT_NE(refus.Sortie().find("DECONNECTER en échec"), std::string::npos) << refus.Sortie();
  EXPECT_EQ(b.Sortie().find("DECONNEXION motif"), std::string::npos) << b.Sortie();

  TClientEssai admin(p, "admin", "SPR", {"--deconnecter", std::to_string(connexionB)});
  EXPECT_EQ(admin.Attendre(), 0) << admin.Sortie();
  EXPECT_TRUE(b.AttendreTexte("DECONNEXION motif=" + std::to_string(MDA_DeconnexionParAdministrateur))) << b.Sortie();
  EXPECT_EQ(c.Sortie().find("DECONNEXION motif"), std::string::npos) << c.Sortie();
  EXPECT_EQ(p.Arreter(), 0) << p.Journal();
}

std::string Parametres(const TProgrammeServeur& p) {
  std::ifstream f(p.FichierParametres());
  return {std::istreambuf_iterator<char>(f), {}};
}

TEST(ServeurDonneesAdministration, MessagesDuSuperUtilisateurConservesEtRemisUneFois) {
  TProgrammeServeur p;
  ASSERT_TRUE(p.Lancer(p.Base(), kServiceEssai)) << p.Journal();
  for (int i = 0; i < 2; ++i) {
    TClientEssai publie(p, "publie" + std::to_string(i), "SPR", {"--publier", "3,Lycée.zek"});
    ASSERT_EQ(publie.Attendre(), 0) << publie.Sortie();
  }
  const std::string avant = Parametres(p);
  const std::regex cle("<CLE>Lycée\\.zek\\|00_[0-9a-f]{8}</CLE>");
  EXPECT_EQ(std::distance(std::sregex_iterator(avant.begin(), avant.end(), cle), std::sregex_iterator()), 1) << avant;
  EXPECT_EQ(p.Arreter(), 0) << p.Journal();

  // After a restart the message is still there, handed out once, then gone from the file.
  ASSERT_TRUE(p.Lancer(p.Base(), kServiceEssai)) << p.Journal();
  TClientEssai autre(p, "autre", "modif", {"--collecter"});
  ASSERT_EQ(autre.Attendre(), 0) << autre.Sortie();
  EXPECT_NE(autre.Sortie().find("MESSAGES 0"), std::string::npos) << autre.Sortie();
  TClientEssai collecte(p, "collecte", "SPR", {"--collecter"});
  ASSERT_EQ(collecte.Attendre(), 0) << collecte.Sortie();
  EXPECT_NE(collecte.Sortie().find("MESSAGES 1\nMESSAGE_COLLECTE \"Echec de la sauvegarde de Lycée.zek\""),
            std::string::npos)
      << collecte.Sortie();
  EXPECT_EQ(Parametres(p).find("<MESSAGES"), std::string::npos) << Parametres(p);
  TClientEssai encore(p, "encore", "SPR", {"--collecter"});
  ASSERT_EQ(encore.Attendre(), 0) << encore.Sortie();
  EXPECT_NE(encore.Sortie().find("MESSAGES 0"), std::string::npos) << encore.Sortie();
  EXPECT_EQ(p.Arreter(), 0) << p.Journal();
}

// A holds exclusive mode: the list shows it for A's connection and for the server; B's request and the stop of the
// service are refused.
TEST(ServeurDonneesAdministration, UtilisateursConnectesEnModeExclusif) {
  TProgrammeServeur p;
  ASSERT_TRUE(p.Lancer(p.Base(), kServiceEssai)) << p.Journal();
  std::unique_ptr<TClientEssai> a;
  ASSERT_TRUE(Ecouter(a, p, "a", "modif", {"--exclusif"})) << a->Sortie();
  ASSERT_TRUE(a->AttendreTexte("MODE_EXCLUSIF accorde=1")) << a->Sortie() << a->Erreurs();
  TClientEssai b(p, "b", "consult", {"--exclusif"});
  EXPECT_EQ(b.Attendre(), 0) << b.Sortie();
  EXPECT_NE(b.Sortie().find("MODE_EXCLUSIF accorde=0"), std::string::npos) << b.Sortie();

  TClientEssai liste(p, "liste", "SPR", {"--utilisateurs"});
  ASSERT_EQ(liste.Attendre(), 0) << liste.Sortie() << p.Journal();
  const std::string texte = liste.Sortie();
  EXPECT_NE(texte.find("SERVEUR exclusif=1 utilisateurs=2"), std::string::npos) << texte;
  EXPECT_TRUE(std::regex_search(
      texte, std::regex("UTILISATEUR connexion=" + std::to_string(a->Connexion()) + " [^\n]* exclusif=1 verrou=0")))
      << texte;
  EXPECT_TRUE(std::regex_search(texte, std::regex("identite=\"SPR - [^\n]* exclusif=0 verrou=0"))) << texte;
  // The stop is refused while A holds exclusive mode: the program ends with the refusal's text.
  EXPECT_EQ(p.Arreter(), 1) << p.Journal();
  EXPECT_NE(p.Journal().find("Il est impossible d'arrêter la mise en service"), std::string::npos) << p.Journal();
}

TEST(ServeurDonneesAdministration, MessageAUnClientEtDiffusion) {
  TProgrammeServeur p;
  ASSERT_TRUE(p.Lancer(p.Base(), kServiceEssai)) << p.Journal();
  std::unique_ptr<TClientEssai> pb, pc;
  ASSERT_TRUE(Ecouter(pb, p, "b", "modif")) << pb->Sortie();
  ASSERT_TRUE(Ecouter(pc, p, "c", "consult")) << pc->Sortie();
  TClientEssai& b = *pb;
  TClientEssai& c = *pc;

  TClientEssai message(p, "message", "SPR", {"--message-a", std::to_string(c.Connexion()) + ",Bonjour à C"});
  ASSERT_EQ(message.Attendre(), 0) << message.Sortie();
  EXPECT_TRUE(c.AttendreTexte("MESSAGE titre=\"Message du Serveur\" delai=0 texte=\"Bonjour à C\"")) << c.Sortie();

  TClientEssai diffusion(p, "diffusion", "SPR", {"--diffuser", "1,15,Coupure prévue"});
  ASSERT_EQ(diffusion.Attendre(), 0) << diffusion.Sortie() << diffusion.Erreurs();
  for (TClientEssai* client : {&b, &c}) {
    ASSERT_TRUE(client->AttendreTexte("DIFFUSION genre=1 emetteur=")) << client->Sortie();
    EXPECT_NE(client->Sortie().find("donnee=15 heure="), std::string::npos) << client->Sortie();
    EXPECT_NE(client->Sortie().find("utilisateur=0/0/\"\" texte=\"Coupure prévue\""), std::string::npos)
        << client->Sortie();
    EXPECT_NE(client->Sortie().find("MESSAGE titre=\"Message du serveur\" delai=10000 texte=\"Le serveur a perdu la "
                                    "connexion avec le contrôleur. S'il ne réussit pas à rétablir la communication "
                                    "d'ici 15 min"),
              std::string::npos)
        << client->Sortie();
  }
  // Both clients got the same bytes: the same sending time.
  auto heure = [](const std::string& s) {
    const size_t d = s.find("heure=");
    return s.substr(d, s.find(' ', d) - d);
  };
  EXPECT_EQ(heure(b.Sortie()), heure(c.Sortie()));
  EXPECT_EQ(p.Arreter(), 0) << p.Journal();
}

TEST(ServeurDonneesAdministration, CaptureDesFenetresDUnClient) {
  TProgrammeServeur p;
  // The server's temporary folder is the test's.
  const fs::path temporaire = p.Dossier / "tmp";
  fs::create_directories(temporaire);
  fs::permissions(temporaire, fs::perms::owner_all, fs::perm_options::replace);
  const char* ancien = std::getenv("TMPDIR");
  const std::string sauve = ancien ? ancien : "";
  setenv("TMPDIR", temporaire.c_str(), 1);
  const bool lance = p.Lancer(p.Base(), kServiceEssai);
  if (ancien)
    setenv("TMPDIR", sauve.c_str(), 1);
  else
    unsetenv("TMPDIR");
  ASSERT_TRUE(lance) << p.Journal();
  std::unique_ptr<TClientEssai> c;
  ASSERT_TRUE(Ecouter(c, p, "c", "consult", {"--fenetre", std::string(300, 'T'), "--fenetre", "Emploi du temps"}))
      << c->Sortie();
  TClientEssai capture(p, "capture", "SPR", {"--capturer", std::to_string(c->Connexion())});
  ASSERT_EQ(capture.Attendre(), 0) << capture.Sortie();

  // The answer is written by the server into a fresh folder of its temporary folder's "CapturesClients".
  fs::path infos;
  const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (infos.empty() && std::chrono::steady_clock::now() < fin) {
    std::error_code e;
    for (const auto& racine : fs::recursive_directory_iterator(temporaire, e))
      if (racine.path().filename() == "Infos.txt") infos = racine.path();
    if (infos.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  ASSERT_FALSE(infos.empty()) << p.Journal();
  EXPECT_EQ(infos.parent_path().parent_path().filename(), "CapturesClients");
  std::ifstream f(infos, std::ios::binary);
  const std::string texte{std::istreambuf_iterator<char>(f), {}};
  EXPECT_EQ(texte,
            "\xEF\xBB\xBF"
            "Handle : 100 Titre : \"" +
                std::string(255, 'T') +
                "\" Classe : \"TFormClientEssai\" Position : (0,0)-(1,1), \r\n"
                "Handle : 101 Titre : \"Emploi du temps\" Classe : \"TFormClientEssai\" Position : (0,0)-(1,1), "
                "\r\n");
  for (const char* nom : {"100_PrintWindow.jpg", "101_PrintWindow.jpg"}) {
    std::ifstream image(infos.parent_path() / nom, std::ios::binary);
    const std::string octets{std::istreambuf_iterator<char>(image), {}};
    EXPECT_EQ(octets.size(), 58u) << nom;
    EXPECT_EQ(octets.substr(0, 2), "BM") << nom;
  }
  EXPECT_EQ(p.Arreter(), 0) << p.Journal();
}

}  // namespace
}  // namespace korvo::tests
