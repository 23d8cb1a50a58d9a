// TMachineAEtatsServeurZK: the data server's state machine. Stepped from the idle processing, moved by the events of
// the controller client, of the data server's TCP server and of the list of bases, and by the windows: it finds the
// controller (over UDP or at its address), connects, identifies the planning (its key among the user base's data
// servers, the launch checked against this machine, the launch told to the controller), logs in (pair 1: this data
// server's GUID and its sealed service credential; pair 2: the identification typed in the window, none headless),
// loads the base, serves it, and falls back when the controller or the server goes; without a controller while
// serving, it stops serving after 30 minutes (messages to the connected users at 30 and 5). Every transition is
// traced in "Etats.traces" (trace "EtatsServeur", level from the settings tree) and fired as
// TEvenementChangementEtatMachineAEtatsServeurZK on the application's manager. Main thread only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/GestionnaireInvocateursMultiples.h"
#include "Librairies/LibrairiesKorvo/Traces/TraceSimple.h"
#include "Librairies/ReseauKorvo/EvenementsReseau.h"
#include "ServeurGraphique/Demarrage/EnvironnementMachineAEtatsServeur.h"
#include "ServeurGraphique/Demarrage/I_UtilisateurConnecte.h"
#include "ServeurGraphique/Demarrage/MinuterieDemarrage.h"
#include "bases/I_Serveur.h"
#include "bases/ListeNetBases.h"
#include "serveur/I_MachineAEtatsServeurZK.h"
#include "serveur/I_VerrouillageAdministrationAuthentification.h"
#include "serveur/ImplInformationsMachineAEtats.h"
#include "serveur/MessagerieInterne.h"

namespace korvo {

KORVO_RS(MachineAEtatsServeurZK, PremiereLigneTrace, "Traces des changements d'état :");
KORVO_RS(MachineAEtatsServeurZK, Passage, "Passage de %s à %s");
KORVO_RS(MachineAEtatsServeurZK, LancementImpossible, "Lancement du Serveur impossible");
KORVO_RS(MachineAEtatsServeurZK, ParametresIncomplets, "Les paramètres d'accès sont incomplets.");
KORVO_RS(MachineAEtatsServeurZK, ServeurInexistant, "Ce dernier n'existe plus sur le contrôleur.");
KORVO_RS(MachineAEtatsServeurZK, DejaLance, "Le planning %s a déjà été lancé.");
KORVO_RS(MachineAEtatsServeurZK, ErreurBaseXi, "Erreur interne : pb base xi !");
KORVO_RS(MachineAEtatsServeurZK, NomDifferent,
         "Le lancement depuis ce poste aura pour effet de réinitialiser le nom du poste associé (ancien nom = \"%s\", "
         "nouveau nom = \"%s\").");
KORVO_RS(MachineAEtatsServeurZK, AdressesDifferentes,
         "Le lancement depuis ce poste aura pour effet de réinitialiser l'adresse IP du poste associé (ancienne valeur "
         "= \"%s\", nouvelle valeur = \"%s\").");
KORVO_RS(MachineAEtatsServeurZK, NomEtAdressesDifferents,
         "Le lancement depuis ce poste aura pour effet de réinitialiser le nom et l'adresse IP du poste associé "
         "(ancien nom = \"%s\", nouveau nom = \"%s\" et ancienne IP = \"%s\", nouvelle IP = \"%s\").");
KORVO_RS(MachineAEtatsServeurZK, AutrePoste,
         "Lors de son dernier lancement ce planning était associé à un autre poste.");
KORVO_RS(MachineAEtatsServeurZK, ConfirmezLancement, "Confirmez-vous le lancement ?");
KORVO_RS(MachineAEtatsServeurZK, AdresseEcouteIndisponible,
         "L'adresse IP d'écoute définie pour ce planning n'est pas disponible depuis ce poste.\r\nChoisissez une "
         "adresse d'écoute valide pour ce poste avant de confirmer le lancement.");
KORVO_RS(MachineAEtatsServeurZK, EcouteImpossible,
         "Impossible d'écouter sur l'adresse IP %s (elle ne correspond pas à ce poste).");
KORVO_RS(MachineAEtatsServeurZK, ConfirmezReinitialisationAdresse,
         "Confirmez-vous le lancement en réinitialisant cette adresse ?");
KORVO_RS(MachineAEtatsServeurZK, BaseSurLecteurReseau,
         "Un service Windows a été créé pour ce planning. Il est donc impossible de servir une base qui est sur un "
         "lecteur réseau.");

// The delay of the self-closing confirmations and messages (ms).
inline constexpr int32_t kDelaiConfirmationMachine = 10000;
// The stop countdown: one tick a minute, 30 minutes, a second message at 5.
inline constexpr int32_t kIntervalleArretMs = 60000;
inline constexpr int32_t kMinutesAvantArret = 30;
inline constexpr int32_t kMinutesRappelArret = 5;
// After a connection to the controller that failed, the next attempt (ms).
inline constexpr int32_t kDelaiNouvelleConnexionMs = 5000;

// "<folder>/Debug/Etats.traces".
std::filesystem::path CheminTraceEtats(const std::filesystem::path& dossierTravail);

// The outcome of the launch check: accepted, or refused with its message.
struct TResultatVerificationLancement {
  bool Accepte = true;
  std::string Message;
};

class TMachineAEtatsServeurZK : public TObjetInterfacable, public virtual IMachineAEtatsServeurZK {
  KORVO_CLASSE(TMachineAEtatsServeurZK, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IMachineAEtatsServeurZK)
 public:
  // What the machine works with; every reference outlives it. The optional ones may be nil: `messagerie` (then the
  // registered IMessagerieInterne), `listeBases` (no subscription to the end of readings), the lock and the
  // connected user (no lock), `minuterie` (then the main loop's timers).
  struct TDependances {
    TGestionnaireInvocateursMultiples* Application = nullptr;
    IClientControleurMachine* Client = nullptr;
    IServeur* Serveur = nullptr;
    IInformationsMachineAEtats* Informations = nullptr;
    IInterfaceMachineAEtats* Interface = nullptr;
    IContexteMachineAEtats* Contexte = nullptr;
    IMessagerieInterne* Messagerie = nullptr;
    IListeNetBases* ListeBases = nullptr;
    IUtilisateurConnecte* UtilisateurConnecte = nullptr;
    IVerrouillageAdministrationAuthentification* Verrouillage = nullptr;
    IMinuterieDemarrage* Minuterie = nullptr;
    // The trace's file (CheminTraceEtats of the working folder).
    std::filesystem::path FichierTrace;
  };

  // State EHS_DeconnecteDuControleur, timer stopped, trace opened at the settings tree's level. Without a display
  // the machine starts logged in.
  explicit TMachineAEtatsServeurZK(const TDependances& dependances, bool libererAZero = true);
  ~TMachineAEtatsServeurZK() override;

  // ---- IMachineAEtatsServeurZK ----
  bool InformationsArret(int32_t& minutesRestantes) override;
  TypeEtatZkServeur GetEtat() override { return FEtat; }
  void SetEtat(TypeEtatZkServeur etat) override;
  uint8_t GetPhase() override { return PhaseEtatZkServeur(FEtat); }
  bool GetDejaLogue() override { return FDejaLogue; }
  void SetDejaLogue(bool valeur) override { FDejaLogue = valeur; }
  void SetSuspendreDemande(bool valeur) override { FSuspendreDemande = valeur; }
  bool GetSuspendreDemande() override { return FSuspendreDemande; }
  void Activer() override;
  void Desactiver() override;
  void Etape(bool& fini) override;
  std::string TexteEtat() override { return TexteEtatZkServeur(FEtat); }
  TypeEtatServeur GetEtatServeur() override { return EtatServeurDeEtatZk(FEtat); }

  bool EstActive() const { return FActif; }
  TTraceSimple& Trace() { return *FTrace; }

  // The commands of the connection to the controller (the settings window's button, the console): `suspendreDemande`
  // cleared, then EHS_DeconnecteDuControleur to connect, EHS_SuspendreRecherche to disconnect.
  void CommandeConnecter();
  void CommandeDeconnecter();
  // The settings window's button "Se connecter" / "Se déconnecter": while the controller client's TCP side is
  // active, only once `authentifier` (the main window's administrator authentication) succeeds; then
  // `suspendreDemande` cleared and EHS_SuspendreRecherche when the client is active (UDP or TCP), else
  // EHS_DeconnecteDuControleur. Whether it acted.
  bool BasculerConnexion(const std::function<bool()>& authentifier);

  // The launch check on this machine (public for the tests that drive it).
  TResultatVerificationLancement VerifierLancement(uint32_t numeroServeurDonnees);

  // ---- Handlers (public for the callers that drive them in tests) ----
  void SurActivationTcpClient(const TEvenementChangementActivationTcp& evenement);
  void SurConnexionServeur(const TEvenementConnexionServeur& evenement);
  void SurDeconnexionServeur(const TEvenementDeconnexionServeur& evenement);
  void SurCommunicationPrete(const TEvenementCommunicationTcpPrete& evenement);
  void SurReponseLogin(const TEvenementReponseLogin& evenement);
  void SurVersionIncompatible(const TEvenementVersionServeurIncompatible& evenement);
  void SurMauvaisFormat(const TEvenementMauvaisFormatEchangeDonnees& evenement);
  // A connection that could not be made is tried again after kDelaiNouvelleConnexionMs (back to
  // EHS_DeconnecteDuControleur), so that a controller started later is found.
  void SurErreurSocket(const TEvenementErreurSocketTCP& evenement);
  void SurActivationTcpServeur(const TEvenementChangementActivationTcp& evenement);
  // The end of a base's reading (the base loaded or not).
  void SurFinLectureBase(bool chargee);
  // One tick of the stop countdown.
  void SurMinuterieArret();

 private:
  void Agir(TypeEtatZkServeur etat);
  void IdentifierPlanning();
  void Logue();
  void ChargerBase(const std::string& fichier);
  void FermerBase();
  void ServirBase();
  void DemarrerMinuterieArret();
  void ArreterMinuterieArret();
  void EnvoyerMessage(uint8_t genre, int32_t minutes);
  void DesactiverServeurTcp();
  bool StopperEtape();
  IMessagerieInterne* Messagerie() const;
  template <class E>
  void Abonner(TGestionnaireInvocateursMultiples& gestionnaire, void (TMachineAEtatsServeurZK::*methode)(const E&),
               bool abonner);

  TDependances FDep;
  std::unique_ptr<TTraceSimple> FTrace;
  std::unique_ptr<IMinuterieDemarrage> FMinuterieBoucle;
  IMinuterieDemarrage* FMinuterie;
  std::unique_ptr<TAbonneurEvenementListeNetBase> FAbonneListeBases;
  TypeEtatZkServeur FEtat = EHS_DeconnecteDuControleur;
  bool FActif = false;
  bool FEnCours = false;
  bool FDejaLogue = false;
  bool FSuspendreDemande = false;
  // A critical stop or an early exit ended the step.
  bool FSortieAnticipee = false;
  // A reading ended on a base not yet marked loaded.
  bool FFinLectureAVerifier = false;
  uint32_t FNumeroServeurDonnees = 0;
  int32_t FMinutesRestantes = kMinutesAvantArret;
  uint64_t FIdMinuterie = 0;
  uint64_t FIdNouvelleConnexion = 0;
};

}  // namespace korvo
