// TServiceNTKorvo and its process-wide holder TSingletonServiceNTKorvo: the data server run as a systemd service
// (the switch "svc" after '-' or '/', any case). Under systemd (NOTIFY_SOCKET set) the service reports to its manager
// through the notify protocol: READY=1 once the start ran, STATUS= the state machine's text at each change,
// STOPPING=1 once when the stop begins. The stop control is SIGTERM, which the main loop's signal handling already
// turns into the end of the loop: there is no dispatcher thread. "-svc" without NOTIFY_SOCKET runs as a plain headless
// data server (one journal line, no report). Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"

namespace korvo {

class IParametresServicesNT;
class TGestionnaireInvocateursMultiples;
struct TEvenementChangementEtatMachineAEtatsServeurZK;

KORVO_RS(ServiceNTKorvo, HorsGestionnaire,
         "Lancé avec -svc hors du gestionnaire de services : le serveur de données fonctionne sans rapport d'état.");

class TServiceNTKorvo : public TObjet {
  KORVO_CLASSE(TServiceNTKorvo, TObjet)
 public:
  // The switch looked up once; the state-machine changes followed on `evenements` when given (not owned).
  TServiceNTKorvo(TRef<IParametresServicesNT> parametres, TGestionnaireInvocateursMultiples* evenements);
  ~TServiceNTKorvo() override;

  bool EstLance() const { return FEstLance; }
  // Whether reports reach a service manager (as a service, with NOTIFY_SOCKET).
  bool SousGestionnaire() const { return FSousGestionnaire; }
  IParametresServicesNT* Parametres() const { return FParametres.get(); }

  // READY=1, once.
  void SignalerPret();
  // STATUS=<texte>.
  void SignalerEtat(const std::string& texte);
  // STOPPING=1, once; nothing after.
  void SignalerArret();
  // The parameters released and the state-machine changes no longer followed.
  void ResetParametres();

 private:
  void SurChangementEtat(const TEvenementChangementEtatMachineAEtatsServeurZK& evenement);
  void Notifier(const std::string& message);
  void Desabonner();

  bool FEstLance;
  bool FSousGestionnaire = false;
  bool FPret = false;
  bool FArret = false;
  TRef<IParametresServicesNT> FParametres;
  TGestionnaireInvocateursMultiples* FEvenements;
};

class TSingletonServiceNTKorvo : public TClasseFinalisable {
 public:
  // Creates the instance (a second call replaces it); as a service outside systemd writes one journal line. Called
  // once by the data server's composition root; `evenements` must outlive the instance or be released by
  // ResetParametresServiceNT first.
  static void Demarrer(TRef<IParametresServicesNT> parametres, TGestionnaireInvocateursMultiples* evenements = nullptr);
  // The instance's switch; without one the lookup done on the spot.
  static bool EstLance();
  // Whether the unit of the instance's service name is installed; false without an instance.
  static bool EstInstalle();
  // The unit's state (TServiceControlManager::EtatDuServiceNT); 0 without an instance.
  static uint32_t Etat();
  // READY=1 once the start ran.
  static void SignalerDemarrageTermine();
  // STOPPING=1, once (the tear-down's first step).
  static void SetStatutArretEnCours();
  // The end of the application: the instance freed (the process's exit tells systemd the rest).
  static void SignalerFinApplicationAuServiceControlManager();
  static void ResetParametresServiceNT();
  static TServiceNTKorvo* Instance();
};

}  // namespace korvo
