// The controller program started as a real process: its ready file and its end on SIGTERM, the logins of data
// servers by their service credential, the supervisor's password taken from the standard input only.
#include <gtest/gtest.h>

#include "ClientControleurEssai.h"
#include "Controleur/Controleur.h"
#include "ProcessusControleur.h"

namespace korvo::tests {
namespace {

using namespace std::chrono_literals;

TEST(ControleurProgramme, PretPuisArretSurSigterm) {
  TControleurLance controleur;
  ASSERT_TRUE(controleur.Lancer());
  EXPECT_NE(controleur.PortTcp, 0);
  EXPECT_NE(controleur.PortUdp, 0);
  EXPECT_NE(controleur.Empreinte, TypeEmpreinteSha256{});
  // The new base's single data server, given a GUID.
  EXPECT_EQ(FormeGuidServeur(controleur.GUID), controleur.GUID);
  EXPECT_EQ(controleur.NomServeur, "MonoServeur");
  // Without a supervisor's password, the controller says that no user may log in.
  EXPECT_NE(controleur.Erreurs().find("aucun login d'utilisateur n'est accepté"), std::string::npos);
  EXPECT_EQ(controleur.Arreter(), 0);
  EXPECT_TRUE(std::filesystem::exists(controleur.DossierDonnees() / kNomFichierProfilsControleur));
  // The same base and certificate at the next start.
  const std::string guid = controleur.GUID;
  const TypeEmpreinteSha256 empreinte = controleur.Empreinte;
  ASSERT_TRUE(controleur.Lancer());
  EXPECT_EQ(controleur.GUID, guid);
  EXPECT_EQ(controleur.Empreinte, empreinte);
  EXPECT_EQ(controleur.Arreter(), 0);
}

TEST(ControleurProgramme, UsageEtJetonsMalFormes) {
  TControleurLance controleur;
  std::string sortie;
  EXPECT_EQ(controleur.Commande({"--port-tcp"}, {}, sortie), 2);
  EXPECT_EQ(controleur.Commande({"--inconnue"}, {}, sortie), 2);
  EXPECT_EQ(controleur.Commande({"--emettre-jeton-serveur", "pas-un-guid"}, {}, sortie), 1);
  EXPECT_TRUE(sortie.empty());
  // An empty password is refused; nothing is read from the command line.
  EXPECT_EQ(controleur.Commande({"--definir-mot-de-passe-superviseur"}, "\n", sortie), 1);
  EXPECT_EQ(controleur.Commande({"--definir-mot-de-passe-superviseur", "secret"}, "", sortie), 2);
}

TEST(ControleurProgramme, LesServeursDeDonneesSeLoguentAvecLeurJeton) {
  InitialiserOrdresControleur();
  TControleurLance controleur;
  ASSERT_TRUE(controleur.Lancer());
  const std::string ancien = controleur.EmettreJeton(controleur.GUID);
  const std::string jeton = controleur.EmettreJeton(controleur.GUID);
  ASSERT_EQ(jeton.size(), 64u);
  EXPECT_NE(ancien, jeton);
  std::string minuscules = jeton;
  for (char& c : minuscules) c = static_cast<char>(std::tolower(c));
  std::string guidMinuscules = controleur.GUID;
  for (char& c : guidMinuscules) c = static_cast<char>(std::tolower(c));
  const std::string autreGuid = TGUID::Nouveau().EnChaine();
  ASSERT_EQ(controleur.EmettreJeton(autreGuid).size(), 64u);

  struct TCas {
    const char* Nom;
    TypePaireCredentiels Paire;
    TypeResultatReponseLogin Attendu;
  };
  const TCas cas[] = {
      {"jeton en vigueur", PaireServeur(controleur.GUID, jeton), LoginOk},
      {"GUID en minuscules", PaireServeur(guidMinuscules, jeton), LoginOk},
      {"jeton révoqué par un nouveau", PaireServeur(controleur.GUID, ancien), LoginRefuse},
      {"jeton d'un autre serveur", PaireServeur(autreGuid, jeton), LoginRefuse},
      {"jeton mal écrit", PaireServeur(controleur.GUID, minuscules), LoginRefuse},
      {"sans jeton", PaireServeur(controleur.GUID, ""), LoginRefuse},
      {"sans rien", {}, LoginRefuse},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TClientControleur serveur(controleur, GP_Serveur);
    ASSERT_TRUE(serveur.AttendrePret());
    EXPECT_EQ(serveur.Loguer(c.Paire, {}), c.Attendu);
    if (c.Attendu == LoginOk) {
      EXPECT_EQ(serveur.Logins.back().Statut, AutoriseModif);
      // The copy of the user base follows the login at once.
      EXPECT_TRUE(AttendreCondition([&] { return !serveur.Ordres.empty(); }, 20s));
      EXPECT_EQ(serveur.Ordres.size(), 1u);
    } else {
      // Refused, still connected, nothing sent.
      AttendreCondition([] { return false; }, 100ms);
      EXPECT_TRUE(serveur.Ordres.empty());
      EXPECT_FALSE(serveur.Deconnecte);
    }
  }
  EXPECT_EQ(controleur.Arreter(), 0);
}

TEST(ControleurProgramme, AucunUtilisateurAvantLeMotDePasseDuSuperviseur) {
  TControleurLance controleur;
  ASSERT_TRUE(controleur.Lancer());
  const TypePaireCredentiels superviseur{CredentielLogin("SPR"), CredentielMotDePasse("Secret-1")};
  {
    TClientControleur client(controleur, GP_Client);
    ASSERT_TRUE(client.AttendrePret());
    EXPECT_EQ(client.Loguer({}, superviseur), MotDePasseIncorrect);
  }
  // Not while the controller holds its base.
  std::string sortie;
  EXPECT_EQ(controleur.Commande({"--definir-mot-de-passe-superviseur"}, "Secret-1\n", sortie), 1);
  EXPECT_EQ(controleur.Arreter(), 0);
  EXPECT_EQ(controleur.Commande({"--definir-mot-de-passe-superviseur"}, "Secret-1\n", sortie), 0);
  // The file keeps a verifier, never the password.
  {
    std::ifstream f(controleur.DossierDonnees() / kNomFichierProfilsControleur, std::ios::binary);
    const std::string octets{std::istreambuf_iterator<char>(f), {}};
    EXPECT_EQ(octets.find("Secret-1"), std::string::npos);
  }
  ASSERT_TRUE(controleur.Lancer());
  // The warning of the first start only.
  const std::string erreurs = controleur.Erreurs();
  const size_t premier = erreurs.find("aucun login d'utilisateur n'est accepté");
  ASSERT_NE(premier, std::string::npos);
  EXPECT_EQ(erreurs.find("aucun login d'utilisateur n'est accepté", premier + 1), std::string::npos);
  TClientControleur client(controleur, GP_Client);
  ASSERT_TRUE(client.AttendrePret());
  EXPECT_EQ(client.Loguer({}, {CredentielLogin("SPR"), CredentielMotDePasse("autre")}), MotDePasseIncorrect);
  EXPECT_EQ(client.Loguer({}, superviseur), LoginOk);
  EXPECT_EQ(controleur.Arreter(), 0);
}

}  // namespace
}  // namespace korvo::tests
