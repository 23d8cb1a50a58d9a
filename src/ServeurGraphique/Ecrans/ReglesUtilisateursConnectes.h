// The connected-users list's content, without Qt: a row's identity and cell texts (machine, user, base, mode,
// connection state, duration), its hints, which rows may be disconnected, the disconnection's confirmation and the
// context menu's item, and the message check. Main thread only (the frame owns its table).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "serveur/TableAffUtilisateursConnectes.h"

namespace korvo {

KORVO_RS(UtilisateursConnectes, Relais, "Relais");
KORVO_RS(UtilisateursConnectes, RelaisAucune, "Relais (aucune connexion)");
KORVO_RS(UtilisateursConnectes, RelaisUne, "Relais (1 connexion)");
KORVO_RS(UtilisateursConnectes, RelaisPlusieurs, "Relais (%d connexions)");
KORVO_RS(UtilisateursConnectes, NonDisponible, "Non disponible");
KORVO_RS(UtilisateursConnectes, Annee, "Année %s");
KORVO_RS(UtilisateursConnectes, Archive, "Archive du %s");
KORVO_RS(UtilisateursConnectes, Sauvegarde, "Sauvegarde du %s");
KORVO_RS(UtilisateursConnectes, Administratif, "Administratif");
KORVO_RS(UtilisateursConnectes, Enseignant, "Enseignant");
KORVO_RS(UtilisateursConnectes, VieScolaire, "Vie scolaire");
KORVO_RS(UtilisateursConnectes, ChoixBase, "Choix d'une base");
KORVO_RS(UtilisateursConnectes, Connecte, "Connecté");
KORVO_RS(UtilisateursConnectes, Chargement, "Chargement base en cours...");
KORVO_RS(UtilisateursConnectes, Exclusif, "Connecté en mode exclusif");
KORVO_RS(UtilisateursConnectes, ConsultationTemporaire, "En consultation temporaire");
KORVO_RS(UtilisateursConnectes, Jour, "%0:d jour");
KORVO_RS(UtilisateursConnectes, Jours, "%0:d jours");
KORVO_RS(UtilisateursConnectes, HintVersion, "Version %s");
KORVO_RS(UtilisateursConnectes, HintVerrou, "L'état de la connexion de ce client empêche le passage en mode exclusif");
KORVO_RS(UtilisateursConnectes, ConfirmerUtilisateur, "Voulez-vous vraiment déconnecter l'utilisateur");
KORVO_RS(UtilisateursConnectes, ConfirmerHttp, "Voulez-vous vraiment déconnecter le Serveur HTTP ?");
KORVO_RS(UtilisateursConnectes, ConfirmerRelais, "Voulez-vous vraiment déconnecter le Relais ?");
KORVO_RS(UtilisateursConnectes, ConfirmerServiceWeb, "Voulez-vous vraiment déconnecter le Service Web ?");
KORVO_RS(UtilisateursConnectes, ConfirmerPlusieurs, "Voulez-vous vraiment déconnecter les utilisateurs sélectionnés ?");
KORVO_RS(UtilisateursConnectes, Deconnecter, "Déconnecter ");
KORVO_RS(UtilisateursConnectes, DeconnecterLe, "le ");
KORVO_RS(UtilisateursConnectes, DeconnecterUtilisateur, "l'utilisateur ");
KORVO_RS(UtilisateursConnectes, DeconnecterPlusieurs, "Déconnecter les utilisateurs sélectionnés");
KORVO_RS(UtilisateursConnectes, CapturerFenetres, "Récupérer les infos des fenêtres ouvertes");

// The longest message sent to connected users, in characters.
inline constexpr int32_t kLongueurMaxMessageUtilisateurs = 255;

// "Relais" for a relay; the application's short name + ".net" for a web-client server; else StrIdentite.
std::string IdentiteUtilisateurConnecte(const TypeAffUtilisateurConnecte& ALigne, const std::string& ANomCourt);
// A row carried by another connection (a relay's): drawn in italics, its texts indented by two blanks.
bool LigneRelayee(const TypeAffUtilisateurConnecte& ALigne);
// The cells. ANombreEnfants: the connections a relay carries.
std::string TexteNomUtilisateur(const TypeAffUtilisateurConnecte& ALigne, const std::string& ANomCourt,
                                int32_t ANombreEnfants);
std::string TexteBaseUtilisateur(const TypeAffUtilisateurConnecte& ALigne);
std::string TexteModeUtilisateur(const TypeAffUtilisateurConnecte& ALigne);
// The base being received: its fraction (0 to 1), else a negative value.
double FractionChargement(const TypeAffUtilisateurConnecte& ALigne);
std::string TexteEtatConnexion(const TypeAffUtilisateurConnecte& ALigne, bool AServeurModeExclusif);
// "-" without connection time; the whole days then the rest as a time of day, for a connected status; else empty.
std::string TexteDureeConnexion(const TypeAffUtilisateurConnecte& ALigne, TDateTime AMaintenant);
std::string HintModeUtilisateur(const TypeAffUtilisateurConnecte& ALigne);
std::string HintEtatConnexion(const TypeAffUtilisateurConnecte& ALigne);

// A TCP connection other than the own one, with a connected status, while disconnection is allowed.
bool PeutDeconnecter(const TypeAffUtilisateurConnecte& ALigne, bool AAutorisee, uint32_t AConnexionPropre);
// The confirmation asked before disconnecting the selected rows; empty when nothing is to be done (one row that may
// not be disconnected, or of another kind).
std::string ConfirmationDeconnexion(const std::vector<TypeAffUtilisateurConnecte>& ASelection, bool AAutorisee,
                                    uint32_t AConnexionPropre, const std::string& ANomCourt);
// The rows disconnected once confirmed, from the last selected to the first.
std::vector<uint32_t> ConnexionsADeconnecter(const std::vector<TypeAffUtilisateurConnecte>& ASelection, bool AAutorisee,
                                             uint32_t AConnexionPropre);

struct TElementMenuDeconnexion {
  std::string Libelle;
  bool Actif = false;
};
// The context menu's disconnection item for the selection (not empty).
TElementMenuDeconnexion ElementMenuDeconnexion(const std::vector<TypeAffUtilisateurConnecte>& ASelection,
                                               uint32_t AConnexionPropre, const std::string& ANomCourt);

// A message fit to send: plain text (no control character but line breaks and tabs), not empty, at most
// kLongueurMaxMessageUtilisateurs characters.
bool MessageUtilisateursValide(const std::string& ATexte);

}  // namespace korvo
