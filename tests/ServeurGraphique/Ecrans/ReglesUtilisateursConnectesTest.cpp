// The connected-users list's content without a window: identities and cells by kind of row (UDP machine, relay and
// its connections, web-client server, client loading its base or in exclusive mode), the duration, the hints, who
// may be disconnected, the confirmations and the menu item, the message check.
#include "ServeurGraphique/Ecrans/ReglesUtilisateursConnectes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvo {
namespace {

TypeAffUtilisateurConnecte Ligne(uint32_t ident, uint8_t genre, uint8_t statut = AutoriseModif) {
  TypeAffUtilisateurConnecte l;
  l.IdentConnexion = l.IdentConnexionParent = ident;
  l.GenreClient = genre;
  l.Statut = statut;
  l.Poste = "PC-" + std::to_string(ident);
  l.StrIdentite = "DUPONT";
  l.StrBase = "Lycée 2026";
  l.GenreBaseDemandee = GBD_BasePubliee;
  l.HeureConnexion = EncoderDateHeure(2026, 12, 20, 8, 0, 0, 0);
  return l;
}

TEST(ReglesUtilisateursConnectes, CellulesParGenreDeLigne) {
  TypeAffUtilisateurConnecte udp = Ligne(1, GP_Client);
  udp.Protocole = static_cast<uint8_t>(TypeDefinitionProtocole::UDP);
  TypeAffUtilisateurConnecte relais = Ligne(2, GP_Relais);
  TypeAffUtilisateurConnecte relaye = Ligne(3, GP_Client, AutoriseConsult);
  relaye.IdentConnexionParent = 2;
  relaye.GenreUtilisateur = 1;
  TypeAffUtilisateurConnecte http = Ligne(4, GP_ServeurHttp);
  TypeAffUtilisateurConnecte charge = Ligne(5, GP_Client);
  charge.TailleRecu = 25;
  charge.TailleTotale = 100;
  charge.GenreUtilisateur = 2;
  TypeAffUtilisateurConnecte exclusif = Ligne(6, GP_Client);
  exclusif.ModeExclusif = true;
  exclusif.StrIdentite.clear();
  exclusif.GenreBaseDemandee = GBD_BaseArchive;
  TypeAffUtilisateurConnecte attente = Ligne(7, GP_Client, NonAutorise);
  attente.StrBase.clear();

  const struct {
    const char* nom;
    const TypeAffUtilisateurConnecte& ligne;
    int32_t enfants;
    const char *util, *base, *mode, *etat;
  } cas[] = {
      {"udp", udp, 0, "DUPONT", "-", "-", "Choix d'une base"},
      {"relais", relais, 2, "Relais (2 connexions)", "-", "-", "Connecté"},
      {"relayé", relaye, 0, "  DUPONT", "Lycée 2026", "Enseignant", "  Connecté en consultation"},
      {"http", http, 0, "ZK.net", "Lycée 2026", "-", "Connecté"},
      {"chargement", charge, 0, "DUPONT", "Lycée 2026", "Vie scolaire", "Chargement base en cours..."},
      {"exclusif", exclusif, 0, "Non disponible", "Archive du Lycée 2026", "Administratif",
       "Connecté en mode exclusif"},
      {"en attente", attente, 0, "DUPONT", "Non disponible", "Administratif", "Connexion en cours"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(TexteNomUtilisateur(c.ligne, "ZK", c.enfants), c.util);
    EXPECT_EQ(TexteBaseUtilisateur(c.ligne), c.base);
    EXPECT_EQ(TexteModeUtilisateur(c.ligne), c.mode);
    EXPECT_EQ(TexteEtatConnexion(c.ligne, false), c.etat);
  }
  EXPECT_EQ(TexteNomUtilisateur(relais, "ZK", 0), "Relais (aucune connexion)");
  EXPECT_EQ(TexteNomUtilisateur(relais, "ZK", 1), "Relais (1 connexion)");
  EXPECT_TRUE(LigneRelayee(relaye));
  EXPECT_FALSE(LigneRelayee(relais));
  EXPECT_DOUBLE_EQ(FractionChargement(charge), 0.25);
  EXPECT_LT(FractionChargement(exclusif), 0);
  // A server in exclusive mode: the other modifying clients consult for a while.
  EXPECT_EQ(TexteEtatConnexion(Ligne(8, GP_Client), true), "En consultation temporaire");
  TypeAffUtilisateurConnecte annee = Ligne(9, GP_Client);
  annee.GenreBaseDemandee = GBD_BaseAnneePrecedente;
  EXPECT_EQ(TexteBaseUtilisateur(annee), "Année Lycée 2026");
  annee.GenreBaseDemandee = GBD_BaseSauvegarde;
  EXPECT_EQ(TexteBaseUtilisateur(annee), "Sauvegarde du Lycée 2026");
}

TEST(ReglesUtilisateursConnectes, DureesEtHints) {
  TypeAffUtilisateurConnecte l = Ligne(1, GP_Client);
  const TDateTime debut = l.HeureConnexion;
  EXPECT_EQ(TexteDureeConnexion(l, debut + 1 + 2.0 / 24), "1 jour02:00:00");
  EXPECT_EQ(TexteDureeConnexion(l, debut + 3 + 0.5 / 24), "3 jours00:30:00");
  EXPECT_EQ(TexteDureeConnexion(l, debut + 75.0 / 86400), "00:01:15");
  l.Statut = DemandeModif;
  EXPECT_EQ(TexteDureeConnexion(l, debut + 1), "");
  l.HeureConnexion = TDateTime{};
  EXPECT_EQ(TexteDureeConnexion(l, debut), "-");

  EXPECT_EQ(HintModeUtilisateur(l), "");
  l.Version = {26, 1, 3};
  EXPECT_EQ(HintModeUtilisateur(l), "Version 26.1.3");
  EXPECT_EQ(HintEtatConnexion(l), "");
  l.ModeExclusifVerrouille = true;
  EXPECT_EQ(HintEtatConnexion(l), "L'état de la connexion de ce client empêche le passage en mode exclusif");
}

TEST(ReglesUtilisateursConnectes, DeconnexionsEtMenu) {
  const TypeAffUtilisateurConnecte propre = Ligne(10, GP_Client);
  TypeAffUtilisateurConnecte udp = Ligne(11, GP_Client);
  udp.Protocole = static_cast<uint8_t>(TypeDefinitionProtocole::UDP);
  const TypeAffUtilisateurConnecte autre = Ligne(12, GP_Client);
  const TypeAffUtilisateurConnecte relais = Ligne(13, GP_Relais);
  const TypeAffUtilisateurConnecte http = Ligne(14, GP_ServeurHttp);
  const TypeAffUtilisateurConnecte web = Ligne(15, GP_ServiceWeb);
  const TypeAffUtilisateurConnecte enCours = Ligne(16, GP_Client, DemandeModif);
  const TypeAffUtilisateurConnecte controleur = Ligne(17, GP_Controleur);

  // The own connection: nothing asked, a disabled item.
  EXPECT_EQ(ConfirmationDeconnexion({propre}, true, 10, "ZK"), "");
  EXPECT_FALSE(ElementMenuDeconnexion({propre}, 10, "ZK").Actif);
  EXPECT_EQ(ElementMenuDeconnexion({propre}, 10, "ZK").Libelle, "Déconnecter l'utilisateur DUPONT");
  // Nor a UDP machine, a connection not yet connected, another kind, or when not allowed.
  for (const auto& l : {udp, enCours, controleur}) EXPECT_EQ(ConfirmationDeconnexion({l}, true, 10, "ZK"), "");
  EXPECT_FALSE(ElementMenuDeconnexion({udp}, 10, "ZK").Actif);
  EXPECT_EQ(ConfirmationDeconnexion({autre}, false, 10, "ZK"), "");

  EXPECT_EQ(ConfirmationDeconnexion({autre}, true, 10, "ZK"),
            "Voulez-vous vraiment déconnecter l'utilisateur 'DUPONT' ?");
  EXPECT_EQ(ConfirmationDeconnexion({http}, true, 10, "ZK"), "Voulez-vous vraiment déconnecter le Serveur HTTP ?");
  EXPECT_EQ(ConfirmationDeconnexion({relais}, true, 10, "ZK"), "Voulez-vous vraiment déconnecter le Relais ?");
  EXPECT_EQ(ConfirmationDeconnexion({web}, true, 10, "ZK"), "Voulez-vous vraiment déconnecter le Service Web ?");
  EXPECT_EQ(ElementMenuDeconnexion({relais}, 10, "ZK").Libelle, "Déconnecter le Relais");
  EXPECT_EQ(ElementMenuDeconnexion({http}, 10, "ZK").Libelle, "Déconnecter ZK.net");

  // Several rows with the own one: one confirmation, the others from the last to the first.
  const std::vector<TypeAffUtilisateurConnecte> plusieurs{autre, propre, udp, relais};
  EXPECT_EQ(ConfirmationDeconnexion(plusieurs, true, 10, "ZK"),
            "Voulez-vous vraiment déconnecter les utilisateurs sélectionnés ?");
  EXPECT_EQ(ConnexionsADeconnecter(plusieurs, true, 10), (std::vector<uint32_t>{13, 12}));
  EXPECT_TRUE(ConnexionsADeconnecter(plusieurs, false, 10).empty());
  const TElementMenuDeconnexion menu = ElementMenuDeconnexion(plusieurs, 10, "ZK");
  EXPECT_EQ(menu.Libelle, "Déconnecter les utilisateurs sélectionnés");
  EXPECT_TRUE(menu.Actif);
}

TEST(ReglesUtilisateursConnectes, Messages) {
  EXPECT_TRUE(MessageUtilisateursValide("Fermeture à 18 h.\r\nMerci"));
  EXPECT_TRUE(MessageUtilisateursValide(std::string(255, 'a')));
  EXPECT_FALSE(MessageUtilisateursValide(std::string(256, 'a')));
  // Characters, not bytes.
  std::string accents;
  for (int i = 0; i < 255; ++i) accents += "é";
  EXPECT_TRUE(MessageUtilisateursValide(accents));
  EXPECT_FALSE(MessageUtilisateursValide(""));
  EXPECT_FALSE(MessageUtilisateursValide(std::string("a\0b", 3)));
  EXPECT_FALSE(MessageUtilisateursValide("a\x1b[2Jb"));
}

}  // namespace
}  // namespace korvo
