#include "ServeurGraphique/Demarrage/ServiceNTKorvo.h"

#include <systemd/sd-daemon.h>

#include <cstdlib>

#include "CommunProduits/ConfigAdmin/ServiceControlManager.h"
#include "Librairies/LibrairiesKorvo/CommutateurService.h"
#include "Librairies/LibrairiesKorvo/I_ParametresServicesNT.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "Librairies/ReseauKorvo/EvenementsReseau.h"
#include "serveur/I_MachineAEtatsServeurZK.h"

namespace korvo {

namespace {

TServiceNTKorvo* gInstance = nullptr;
bool gFinalisationInscrite = false;

void Finaliser() {
  delete gInstance;
  gInstance = nullptr;
}

}  // namespace

TServiceNTKorvo::TServiceNTKorvo(TRef<IParametresServicesNT> parametres, TGestionnaireInvocateursMultiples* evenements)
    : FEstLance(CommutateurService()), FParametres(std::move(parametres)), FEvenements(evenements) {
  const char* socket = std::getenv("NOTIFY_SOCKET");
  FSousGestionnaire = FEstLance && socket && *socket;
  if (FSousGestionnaire && FEvenements)
    InvocateurEvenement<TEvenementChangementEtatMachineAEtatsServeurZK>(*FEvenements)
        ->Ajouter(TMethode<TGestionnaireEvenement<TEvenementChangementEtatMachineAEtatsServeurZK>>(
            this, &TServiceNTKorvo::SurChangementEtat));
}

TServiceNTKorvo::~TServiceNTKorvo() { Desabonner(); }

void TServiceNTKorvo::Desabonner() {
  if (FSousGestionnaire && FEvenements)
    InvocateurEvenement<TEvenementChangementEtatMachineAEtatsServeurZK>(*FEvenements)
        ->Enlever(TMethode<TGestionnaireEvenement<TEvenementChangementEtatMachineAEtatsServeurZK>>(
            this, &TServiceNTKorvo::SurChangementEtat));
  FEvenements = nullptr;
}

void TServiceNTKorvo::ResetParametres() {
  // The tear-down: the application's manager goes before this instance.
  Desabonner();
  FParametres = nullptr;
}

void TServiceNTKorvo::Notifier(const std::string& message) {
  if (!FSousGestionnaire) return;
  // The socket stays set for the next reports: what the programs the service runs may send there (systemctl's
  // ERRNO=) is dropped by the manager, which takes only the main process's messages (NotifyAccess=main).
  const int r = sd_notify(0, message.c_str());
  if (r < 0) JournaliserEchec("Application", "Rapport au gestionnaire de services", "envoi impossible");
}

void TServiceNTKorvo::SignalerPret() {
  if (FPret || FArret) return;
  FPret = true;
  Notifier("READY=1");
}

void TServiceNTKorvo::SignalerEtat(const std::string& texte) {
  if (FArret) return;
  std::string ligne = "STATUS=";
  // One line: the protocol separates its assignments by newlines.
  for (char c : texte) ligne += (c == '\n' || c == '\r') ? ' ' : c;
  Notifier(ligne);
}

void TServiceNTKorvo::SignalerArret() {
  if (FArret) return;
  FArret = true;
  Notifier("STOPPING=1");
}

void TServiceNTKorvo::SurChangementEtat(const TEvenementChangementEtatMachineAEtatsServeurZK& evenement) {
  SignalerEtat(TexteEtatZkServeur(evenement.ANouveau));
}

void TSingletonServiceNTKorvo::Demarrer(TRef<IParametresServicesNT> parametres,
                                        TGestionnaireInvocateursMultiples* evenements) {
  Finaliser();
  gInstance = new TServiceNTKorvo(std::move(parametres), evenements);
  if (gInstance->EstLance() && !gInstance->SousGestionnaire())
    JournaliserEchec("Application", "Mode service", LireChaine(ServiceNTKorvo_RS_HorsGestionnaire),
                     TGraviteEchec::Avertissement);
  if (!gFinalisationInscrite) {
    gFinalisationInscrite = true;
    InscrireFinalisation(&Finaliser);
  }
}

bool TSingletonServiceNTKorvo::EstLance() { return gInstance ? gInstance->EstLance() : CommutateurService(); }

bool TSingletonServiceNTKorvo::EstInstalle() {
  return gInstance && gInstance->Parametres() &&
         TServiceControlManager::ServiceNTEstInstalle(gInstance->Parametres()->GetNomService());
}

uint32_t TSingletonServiceNTKorvo::Etat() {
  if (!gInstance || !gInstance->Parametres()) return EtatServiceInconnu;
  return TServiceControlManager::EtatDuServiceNT(gInstance->Parametres()->GetNomService());
}

void TSingletonServiceNTKorvo::SignalerDemarrageTermine() {
  if (gInstance) gInstance->SignalerPret();
}

void TSingletonServiceNTKorvo::SetStatutArretEnCours() {
  if (gInstance) gInstance->SignalerArret();
}

void TSingletonServiceNTKorvo::SignalerFinApplicationAuServiceControlManager() {
  if (gInstance) gInstance->SignalerArret();
  Finaliser();
}

void TSingletonServiceNTKorvo::ResetParametresServiceNT() {
  if (gInstance) gInstance->ResetParametres();
}

TServiceNTKorvo* TSingletonServiceNTKorvo::Instance() { return gInstance; }

}  // namespace korvo
