// What a data server gives its administrators, assembled and registered in the extension registry for the life of
// the object: the application-state controller (its messages stored in the application parameters), the internal
// messaging and its service, the actions on connected users, the state-machine information, and the server
// information service among the application services. Main thread only.
#pragma once

#include "Librairies/LibrairiesKorvo/Parametres/I_PersistanceParametresApplicatif.h"
#include "Librairies/ReseauKorvo/I_SourceUtilisateurs.h"
#include "Librairies/ReseauKorvo/KvServeurDonnees.h"
#include "serveur/ActionUtilisateursConnectesServeur.h"
#include "serveur/ControleurEtatApplication.h"
#include "serveur/ImplInformationsMachineAEtats.h"
#include "serveur/ImplServiceInfosServeur.h"
#include "serveur/MessagerieInterne.h"

namespace korvo {

class TBaseXi;

class TAdministrationServeurDonnees {
 public:
  // `parametres` nil: messages kept in memory only; `source` nil: no administrator may disconnect from the network.
  TAdministrationServeurDonnees(TKvServeurDonnees& serveur, TListeProxiesServicesInvocables& servicesApplicatifs,
                                IPersistanceParametresApplicatif* parametres, ISourceUtilisateurs* source,
                                TGestionnaireInvocateursMultiples& evenementsApplication);
  ~TAdministrationServeurDonnees();
  TAdministrationServeurDonnees(const TAdministrationServeurDonnees&) = delete;
  TAdministrationServeurDonnees& operator=(const TAdministrationServeurDonnees&) = delete;

  // The controller follows the application-state events of the served base (nil: of none).
  void SuivreBase(TBaseXi* base);
  TControleurEtatApplication& Controleur() { return *FControleur; }
  TActionUtilisateursConnectesServeur& Action() { return *FAction; }

 private:
  TRef<TControleurEtatApplication> FControleur;
  TRef<TMessagerieInterne> FMessagerie;
  TRef<TServiceMessagerieInterne> FServiceMessagerie;
  TRef<TActionUtilisateursConnectesServeur> FAction;
  TRef<TInformationsMachineAEtats> FInformations;
  TRef<IServiceInfosServeur> FServiceInfos;
  TBaseXi* FBase = nullptr;
};

// Declares every class that travels with these services (the messages to send, the internal messages and their
// commands, the capture commands); both sides call it once.
void InitialiserAdministrationServeur();

}  // namespace korvo
