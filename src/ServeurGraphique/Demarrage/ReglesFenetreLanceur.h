// What the launcher's main window shows, without Qt: its working area by the machine's state and the lock (the
// settings frame, the list of plannings or the locked-server panel), the gauge, the buttons' captions and states,
// the title, the menus' captions and states, whether closing needs the access check, and the texts and delays of
// the controller's events (socket errors with their question, disconnections by the controller, login answers,
// incompatible versions, an unreadable exchange format). The window applies them. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/ReseauKorvo/EvenementsReseau.h"
#include "bases/TypesServeur.h"
#include "serveur/I_MachineAEtatsServeurZK.h"

namespace korvo {

KORVO_RS(ReglesFenetreLanceur, SeConnecter, "Se connecter");
KORVO_RS(ReglesFenetreLanceur, SeDeconnecter, "Se déconnecter");
KORVO_RS(ReglesFenetreLanceur, ArreterConnexion, "Arrêter la connexion au contrôleur");
KORVO_RS(ReglesFenetreLanceur, ArreterRecherche, "Arrêter la recherche du contrôleur");
KORVO_RS(ReglesFenetreLanceur, RelancerConnexion, "Relancer la connexion au contrôleur");
KORVO_RS(ReglesFenetreLanceur, ActiverMajAuto, "Activer la mise à jour automatique");
KORVO_RS(ReglesFenetreLanceur, DesactiverMajAuto, "Désactiver la mise à jour automatique");
KORVO_RS(ReglesFenetreLanceur, Serveur, "Serveur");
KORVO_RS(ReglesFenetreLanceur, Produit, "Zekora");
KORVO_RS(ReglesFenetreLanceur, Connecte, "connecté");
KORVO_RS(ReglesFenetreLanceur, ServeurVerrouille, "Serveur verrouillé");
KORVO_RS(ReglesFenetreLanceur, ConnexionInterrompue, "Connexion interrompue");
KORVO_RS(ReglesFenetreLanceur, ConnexionImpossible, "Connexion impossible");
KORVO_RS(ReglesFenetreLanceur, ErreurReseau, "Erreur réseau");
KORVO_RS(ReglesFenetreLanceur, PlusAccessible,
         "Le serveur n'est plus accessible (erreur n° %d).\r\nVérifiez :\r\n- le fonctionnement du réseau\r\n- le "
         "fonctionnement du serveur");
KORVO_RS(ReglesFenetreLanceur, Introuvable,
         "Le serveur est introuvable (erreur n° %d).\r\nVérifiez :\r\n- les paramètres de connexion\r\n- l'état du "
         "serveur\r\n- la configuration du  réseau");
KORVO_RS(ReglesFenetreLanceur, Reessayer, "Voulez-vous réessayer ?");
KORVO_RS(ReglesFenetreLanceur, InterrompueParAdministrateur,
         "Votre connexion a été interrompue par l'administrateur système.");
KORVO_RS(ReglesFenetreLanceur, AccesSuspendu,
         "Vous avez dépassé le nombre de mauvaises identifications autorisées. Votre accès au Contrôleur est "
         "momentanément suspendu.\r\nVeuillez patienter avant de vous reconnecter.");
KORVO_RS(ReglesFenetreLanceur, TitreAccesSuspendu, "Accès au Contrôleur suspendu !");
KORVO_RS(ReglesFenetreLanceur, SuperviseurConnecte, "Le superviseur est déjà connecté sur un autre poste.");
KORVO_RS(ReglesFenetreLanceur, EchecIdentification, "Échec lors de l'identification");
KORVO_RS(ReglesFenetreLanceur, CausesIdentification,
         "Causes possibles : \r\n- identifiant invalide\r\n- mot de passe incorrect\r\n- autorisations insuffisantes");
KORVO_RS(ReglesFenetreLanceur, ServiceMalEnregistre,
         "Le Login ou le mot de passe enregistrés pour ce service sont erronés. Après login veuillez réenregistrer le "
         "Service !");
KORVO_RS(ReglesFenetreLanceur, VerifierParametres, "Veuillez vérifier vos paramètres de connexion.");
KORVO_RS(ReglesFenetreLanceur, ConnexionAutreApplication, "Vous ne pouvez pas vous connecter à %s");
KORVO_RS(ReglesFenetreLanceur, VersionsIncompatibles,
         "Les versions de %s et %s sont incompatibles : veuillez vérifier vos installations.");
KORVO_RS(ReglesFenetreLanceur, ControleurIncompatible, "Le contrôleur choisi n'est pas compatible avec un %s.");

// The question's and messages' delays (ms).
inline constexpr int32_t kDelaiQuestionErreurSocketMs = 10000;
inline constexpr int32_t kDelaiMessageControleurMs = 10000;
inline constexpr int32_t kDelaiMessageCourtMs = 5000;
// The deferred refresh (ms).
inline constexpr int32_t kDelaiRafraichissementLanceurMs = 500;

enum class TypeZoneFenetreLanceur : uint8_t { Parametres, Liste, Verrouillee };

// What the window reads to refresh itself.
struct TEntreesFenetreLanceur {
  TypeEtatZkServeur Etat = EHS_DeconnecteDuControleur;
  bool Verrouille = false;
  // The TCP connection to the controller is up; the client's UDP or TCP side is active (searching or connecting).
  bool TcpConnecte = false;
  bool ClientActif = false;
  // The application information's drive flag (the update items are shown with it).
  bool Lecteur = false;
  bool MajAutomatique = false;
};

struct TEtatFenetreLanceur {
  TypeZoneFenetreLanceur Zone = TypeZoneFenetreLanceur::Parametres;
  bool JaugeVisible = false;
  bool BtnControleurActif = false;
  std::string LibelleConnecter;
  // Black once the controller is searched or connected; the skin's colour before.
  bool TitreNoir = false;
  std::string Titre;
  std::string LibelleRecherche;
  bool MotDePasseActif = false;
  bool ProfilsActifs = false;
  bool MiseAJourVisible = false;
  bool MiseAJourActive = false;
  std::string LibelleMajAuto;
};

TEtatFenetreLanceur EtatFenetreLanceur(const TEntreesFenetreLanceur& entrees);
// The window's caption: the version text for titles, then " - <user> connecté" when one is connected.
std::string BarreTitreLanceur(const std::string& texteVersion, const std::string& utilisateur);
// Closing needs the access check while the machine is in 7 to 23.
bool FermetureAvecControleAcces(TypeEtatZkServeur etat);

struct TMessageFenetreLanceur {
  std::string Titre;
  std::string Texte;
  int32_t DelaiMs = 0;
};

// The socket error's question (title, text with the question, 10 s); no question for a kind without text.
bool QuestionErreurSocket(TypeGenreErreurSocket genre, int32_t code, TMessageFenetreLanceur& question);
// The answer No (7) suspends the search; any other answer, or none (time out), connects again.
TypeEtatZkServeur EtatApresErreurSocket(int32_t reponse);
// The login answer's message; false for an answer that has none.
bool MessageReponseLogin(uint8_t code, bool service, TMessageFenetreLanceur& message);
// Another application when the record's name differs from the product's, whatever the case.
TMessageFenetreLanceur MessageVersionIncompatible(const std::string& applicationControleur, const std::string& produit,
                                                  const std::string& versionControleur,
                                                  const std::string& versionProgramme);
// A disconnection by the controller: the administrator's (5 s) or the exclusion's (10 s, and the search is
// suspended: `suspendre`); false for a stop of the controller's function (no message).
bool MessageDeconnexionApplicatif(TypeModeDeconnexionApplicatif mode, TMessageFenetreLanceur& message, bool& suspendre);
TMessageFenetreLanceur MessageMauvaisFormat(const std::string& texteVersion);

}  // namespace korvo
