// Whole bases sent to the data-server program by clientessai processes: the holder of exclusive mode gives it back
// after sending, with or without validated changes (the other planning clients then locked, or only the holder);
// a received base whose external files cannot all be written keeps every file as it was; a truncated base
// disconnects its sender while the served base, its file and the other clients stay as they were.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <regex>
#include <thread>

#include "ProgrammeServeurEssai.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/stockage/NetBaseZK.h"

namespace korvo::tests {
namespace {

void EcrireTexte(const fs::path& chemin, const std::string& texte) {
  fs::create_directories(chemin.parent_path());
  std::ofstream(chemin, std::ios::binary) << texte;
}

std::string LireTexte(const fs::path& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

uint32_t CoursDuFichier(const fs::path& base) {
  std::unique_ptr<TBaseXiZK> xi = TBaseXiZK::Construire("Relue", TRef<IGestionUtilisateurConnecte>());
  TProprio<TNetBaseZK> net = CreerProprio<TNetBaseZK>(xi.get());
  std::ignore = net->LireFichier(base.string(), GOF_LectureSeule);
  return xi->XiCours->Nombre();
}

// A planning client (asking for the published base) that logs in and stays until the test ends it (10 min at most);
// false when it did not log in. Without options it only prints what it receives.
bool ClientPlanning(std::unique_ptr<TClientEssai>& client, const TProgrammeServeur& p, const std::string& nom,
                    const std::string& login, std::vector<std::string> options = {}) {
  options.insert(options.begin(), "--base-publiee");
  options.insert(options.end(), {"--attente", "600000"});
  client = std::make_unique<TClientEssai>(p, nom, login, options);
  return client->AttendreTexte("LOGIN mode");
}

// Whether the list of connected users shows that connection with that lock.
bool Verrou(const std::string& liste, uint32_t connexion, int verrou) {
  return std::regex_search(liste, std::regex("UTILISATEUR connexion=" + std::to_string(connexion) +
                                             " [^\n]* exclusif=0 verrou=" + std::to_string(verrou) + "\n"));
}

std::string Utilisateurs(const TProgrammeServeur& p, const std::string& nom) {
  TClientEssai liste(p, nom, "SPR", {"--utilisateurs"});
  EXPECT_EQ(liste.Attendre(), 0) << liste.Sortie();
  return liste.Sortie();
}

// Given back without validated changes, only the holder must reload; once it is gone the lock is off, and the next
// holder, who validates, leaves every other planning client locked and itself free.
TEST(BaseRecueProgramme, LaLiberationApresEnvoiVerrouilleSelonLaValidation) {
  TProgrammeServeur p;
  const fs::path envoyee = p.Dossier.Chemin() / "Envoyee.zek";
  std::string sortie;
  ASSERT_EQ(p.Executer({"--generer", envoyee.string(), "--cours", "300"}, sortie), 0) << sortie;
  ASSERT_TRUE(p.Lancer(p.Base())) << p.Journal();
  std::unique_ptr<TClientEssai> b, a;
  ASSERT_TRUE(ClientPlanning(b, p, "b", "modif")) << b->Sortie();

  for (const int valide : {0, 1}) {
    const std::string nom = "a" + std::to_string(valide);
    ASSERT_TRUE(ClientPlanning(a, p, nom, "SPR",
                               {"--exclusif", "--envoyer-base", envoyee.string(), "--liberer", std::to_string(valide)}))
        << a->Sortie();
    ASSERT_TRUE(a->AttendreTexte("MODE_EXCLUSIF libere=1")) << a->Sortie() << p.Journal();
    EXPECT_NE(a->Sortie().find("MODE_EXCLUSIF accorde=1"), std::string::npos) << a->Sortie();
    EXPECT_NE(a->Sortie().find("BASE envoyée"), std::string::npos) << a->Sortie();
    const std::string liste = Utilisateurs(p, "liste" + std::to_string(valide));
    EXPECT_TRUE(Verrou(liste, a->Connexion(), valide ? 0 : 1)) << liste;
    EXPECT_TRUE(Verrou(liste, b->Connexion(), valide ? 1 : 0)) << liste;
    const std::string ancien = "connexion=" + std::to_string(a->Connexion()) + " ";
    a.reset();
    // The holder's end seen by the server before the next holder asks.
    for (int essai = 0; essai < 20 && Utilisateurs(p, nom + "-fin").find(ancien) != std::string::npos; ++essai)
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  EXPECT_EQ(b->Sortie().find("DECONNEXION"), std::string::npos) << b->Sortie();
  EXPECT_EQ(p.Arreter(), 0) << p.Journal();
  EXPECT_EQ(CoursDuFichier(p.Base()), CoursDuFichier(envoyee));
}

// The download of the whole served base: the image's size ("image=<n>" of clientessai's line), -1 when it failed.
long long ImageTelechargee(const TProgrammeServeur& p, const std::string& nom) {
  TClientEssai client(p, nom, "SPR", {"--telecharger-base", ""});
  EXPECT_EQ(client.Attendre(), 0) << client.Sortie();
  const std::string texte = client.Sortie();
  const size_t i = texte.find("BASE téléchargée");
  const size_t f = i == std::string::npos ? i : texte.find("image=", i);
  return f == std::string::npos ? -1 : std::stoll(texte.substr(f + 6));
}

TEST(BaseRecueProgramme, FichiersExternesEnEchecEtBaseTronquee) {
  TProgrammeServeur p;
  const fs::path envoyee = p.Dossier.Chemin() / "Envoyee.zek";
  std::string sortie;
  ASSERT_EQ(p.Executer({"--generer", envoyee.string(), "--cours", "300"}, sortie), 0) << sortie;
  const uint32_t coursEnvoyes = CoursDuFichier(envoyee);
  ASSERT_NE(coursEnvoyes, CoursDuFichier(p.Base()));
  const std::string image = LireTexte(envoyee);
  const fs::path tronquee = p.Dossier.Chemin() / "Tronquee.zek";
  EcrireTexte(tronquee, image.substr(0, image.size() / 2));
  const fs::path racine = p.Dossier.Chemin() / "Lycée";
  EcrireTexte(racine / "LettreType" / "ancienne.odt", "ancienne");
  EcrireTexte(p.Dossier.Chemin() / "b.odt", "nouvelle");
  ASSERT_TRUE(p.Lancer(p.Base())) << p.Journal();
  std::unique_ptr<TClientEssai> autre;
  ASSERT_TRUE(ClientPlanning(autre, p, "autre", "modif")) << autre->Sortie();

  // One creation leads out of its genre's root: the base is taken, no external file changes.
  TClientEssai detenteur(p, "detenteur", "SPR",
                         {"--exclusif", "--envoyer-base", envoyee.string(), "--supprimer", "2:ancienne.odt", "--creer",
                          "2:b.odt=" + (p.Dossier.Chemin() / "b.odt").string(), "--creer",
                          "1:../../hors.odt=" + (p.Dossier.Chemin() / "b.odt").string()});
  ASSERT_EQ(detenteur.Attendre(), 0) << detenteur.Sortie() << p.Journal();
  EXPECT_NE(detenteur.Sortie().find("BASE envoyée"), std::string::npos) << detenteur.Sortie();
  EXPECT_EQ(LireTexte(racine / "LettreType" / "ancienne.odt"), "ancienne");
  EXPECT_FALSE(fs::exists(racine / "LettreType" / "b.odt"));
  EXPECT_FALSE(fs::exists(p.Dossier.Chemin() / "hors.odt"));
  EXPECT_FALSE(fs::exists(racine / "hors.odt"));
  const long long recue = ImageTelechargee(p, "recue");
  ASSERT_GT(recue, 0);
  const std::string fichierServi = LireTexte(p.Base());

  // Half a base: its sender disconnected by the administrator; the served base, its file and the other client as
  // they were.
  TClientEssai tronque(p, "tronque", "SPR", {"--exclusif", "--envoyer-base", tronquee.string()});
  EXPECT_NE(tronque.Attendre(), -1) << tronque.Sortie();
  EXPECT_EQ(tronque.Sortie().find("BASE envoyée"), std::string::npos) << tronque.Sortie();
  EXPECT_NE(tronque.Sortie().find("DECONNEXION motif=" + std::to_string(MDA_DeconnexionParAdministrateur)),
            std::string::npos)
      << tronque.Sortie();
  EXPECT_EQ(ImageTelechargee(p, "apres"), recue);
  EXPECT_EQ(LireTexte(p.Base()), fichierServi);
  const std::string liste = Utilisateurs(p, "liste");
  EXPECT_TRUE(Verrou(liste, autre->Connexion(), 0)) << liste;
  EXPECT_EQ(autre->Sortie().find("DECONNEXION"), std::string::npos) << autre->Sortie();
  EXPECT_EQ(p.Arreter(), 0) << p.Journal();
  EXPECT_EQ(CoursDuFichier(p.Base()), coursEnvoyes);
}

}  // namespace
}  // namespace korvo::tests
