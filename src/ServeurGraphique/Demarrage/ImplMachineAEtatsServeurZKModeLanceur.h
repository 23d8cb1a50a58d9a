// TMachineAEtatsServeurZkModeLanceur: the launcher's state machine, on the data server's states. Stepped from the
// idle processing and moved by the controller client's events: it finds the controller (over UDP or at its
// address), connects, asks for the identification (the window; without a display the pair given beforehand),
// logs in and stops at EHS_SansBase with the user connected. A lost link connects and logs in again with the same
// pair, without the window; a suspend request stops the search and the next login needs the window again. Every
// transition is traced in "Etats.traces" (trace "EtatsServeur") and fired as
// TEvenementChangementEtatMachineAEtatsServeurZK on the application's manager. Main thread only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "Librairies/LibrairiesKorvo/GestionnaireInvocateursMultiples.h"
#include "Librairies/LibrairiesKorvo/Traces/TraceSimple.h"
#include "Librairies/ReseauKorvo/EvenementsReseau.h"
#include "ServeurGraphique/Demarrage/EnvironnementMachineAEtatsServeur.h"
#include "ServeurGraphique/Demarrage/I_UtilisateurConnecte.h"
#include "serveur/I_MachineAEtatsServeurZK.h"
#include "serveur/I_VerrouillageAdministrationAuthentification.h"
#include "serveur/ImplInformationsMachineAEtats.h"

namespace korvo {

class TMachineAEtatsServeurZkModeLanceur : public TObjetInterfacable, public virtual IMachineAEtatsServeurZK {
  KORVO_CLASSE(TMachineAEtatsServeurZkModeLanceur, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IMachineAEtatsServeurZK)
 public:
  // What the machine works with; every reference outlives it. Optional: the application's manager (no event), the
  // connected user and the lock (nobody connected, no lock), `NumeroUtilisateurDeLogin` (then nobody is found).
  struct TDependances {
    TGestionnaireInvocateursMultiples* Application = nullptr;
    IClientControleurMachine* Client = nullptr;
    IInformationsMachineAEtats* Informations = nullptr;
    IInterfaceMachineAEtats* Interface = nullptr;
    IUtilisateurConnecte* UtilisateurConnecte = nullptr;
    IVerrouillageAdministrationAuthentification* Verrouillage = nullptr;
    // The user of a login in the user base's copy; 0 when none.
    std::function<uint32_t(const TypeLoginChiffre&)> NumeroUtilisateurDeLogin;
    // The trace's file (CheminTraceEtats of the working folder); empty: no file.
    std::filesystem::path FichierTrace;
  };

  // State EHS_DeconnecteDuControleur, trace opened at the settings tree's level. Without a display the
  // identification is the pair stored beforehand (the command line's): the machine starts as already logged.
  explicit TMachineAEtatsServeurZkModeLanceur(const TDependances& dependances, bool libererAZero = true);
  ~TMachineAEtatsServeurZkModeLanceur() override;

  // ---- IMachineAEtatsServeurZK ----
  // The launcher has no timed state.
  bool InformationsArret(int32_t& minutesRestantes) override;
  TypeEtatZkServeur GetEtat() override { return FEtat; }
  void SetEtat(TypeEtatZkServeur etat) override;
  uint8_t GetPhase() override { return 0; }
  bool GetDejaLogue() override { return FDejaLogue; }
  void SetDejaLogue(bool valeur) override { FDejaLogue = valeur; }
  void SetSuspendreDemande(bool valeur) override { FSuspendreDemande = valeur; }
  bool GetSuspendreDemande() override { return FSuspendreDemande; }
  void Activer() override;
  void Desactiver() override;
  void Etape(bool& fini) override;
  std::string TexteEtat() override { return TexteEtatZkServeur(FEtat); }
  // The launcher serves nothing.
  TypeEtatServeur GetEtatServeur() override { return ES_Arrete; }

  bool EstActive() const { return FActif; }
  TTraceSimple& Trace() { return *FTrace; }

  // ---- Handlers (public for the callers that drive them in tests) ----
  void SurActivationUdpClient(const TEvenementChangementActivationUdp& evenement);
  void SurActivationTcpClient(const TEvenementChangementActivationTcp& evenement);
  void SurConnexionServeur(const TEvenementConnexionServeur& evenement);
  void SurDeconnexionServeur(const TEvenementDeconnexionServeur& evenement);
  // The controller link's reactions: ready for a login, the login's answer, a controller of another version.
  void SurCommunicationPrete(const TEvenementCommunicationTcpPrete& evenement);
  void SurReponseLogin(const TEvenementReponseLogin& evenement);
  void SurVersionIncompatible(const TEvenementVersionServeurIncompatible& evenement);

 private:
  void Agir(TypeEtatZkServeur etat);
  void Logue();
  void Abonner(bool abonner);

  TDependances FDep;
  std::unique_ptr<TTraceSimple> FTrace;
  TypeEtatZkServeur FEtat = EHS_DeconnecteDuControleur;
  bool FActif = false;
  bool FEnCours = false;
  bool FDejaLogue = false;
  bool FSuspendreDemande = false;
};

}  // namespace korvo
