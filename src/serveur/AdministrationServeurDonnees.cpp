#include "serveur/AdministrationServeurDonnees.h"

#include "Librairies/LibrairiesKorvo/Idiomes/UneSeuleFois.h"
#include "serveur/CommandeCaptureFenetre.h"
#include "serveur/ListeMessagesParDestinataire.h"
#include "tables/BaseXi.h"

namespace korvo {

namespace {
const TGUID kExtensions[] = {IControleurEtatApplication::IID, IMessagerieInterne::IID, IServiceMessagerieInterne::IID,
                             IActionAffichageUtilisateurConnecte::IID, IInformationsMachineAEtats::IID};
}  // namespace

TAdministrationServeurDonnees::TAdministrationServeurDonnees(TKvServeurDonnees& serveur,
                                                             TListeProxiesServicesInvocables& servicesApplicatifs,
                                                             IPersistanceParametresApplicatif* parametres,
                                                             ISourceUtilisateurs* source,
                                                             TGestionnaireInvocateursMultiples& evenementsApplication)
    : FControleur(CreerRef<TControleurEtatApplication>(static_cast<IServeur*>(&serveur), source)),
      FMessagerie(CreerRef<TMessagerieInterne>()),
      FServiceMessagerie(CreerRef<TServiceMessagerieInterne>(static_cast<ICommuniquantReseau*>(&serveur))),
      FAction(Creer<TActionUtilisateursConnectesServeur>(static_cast<IServeur*>(&serveur), true, &evenementsApplication)
                  .release()),
      FInformations(CreerRef<TInformationsMachineAEtats>()) {
  InitialiserAdministrationServeur();
  FControleur->InitialiserPersistance(parametres);
  TSingletonDictionnaireExtensions::AjouterExtension(IControleurEtatApplication::IID,
                                                     static_cast<IControleurEtatApplication*>(FControleur.get()));
  TSingletonDictionnaireExtensions::AjouterExtension(IMessagerieInterne::IID,
                                                     static_cast<IMessagerieInterne*>(FMessagerie.get()));
  TSingletonDictionnaireExtensions::AjouterExtension(IServiceMessagerieInterne::IID,
                                                     static_cast<IServiceMessagerieInterne*>(FServiceMessagerie.get()));
  TSingletonDictionnaireExtensions::AjouterExtension(IActionAffichageUtilisateurConnecte::IID,
                                                     static_cast<IActionAffichageUtilisateurConnecte*>(FAction.get()));
  TSingletonDictionnaireExtensions::AjouterExtension(IInformationsMachineAEtats::IID,
                                                     static_cast<IInformationsMachineAEtats*>(FInformations.get()));
  FServiceInfos = InscrireServiceInfosServeur(servicesApplicatifs, static_cast<IServeur*>(&serveur), source);
}

TAdministrationServeurDonnees::~TAdministrationServeurDonnees() {
  SuivreBase(nullptr);
  for (const TGUID& guid : kExtensions) TSingletonDictionnaireExtensions::SupprimerExtension(guid);
}

void TAdministrationServeurDonnees::SuivreBase(TBaseXi* base) {
  if (FBase) FControleur->Desabonner(&FBase->Publisher());
  FBase = base;
  if (FBase) FControleur->Abonner(&FBase->Publisher());
}

void InitialiserAdministrationServeur() {
  UneSeuleFois([] {
    InitialiserListeMessagesParDestinataire();
    InitialiserMessagerieInterne();
    InitialiserCommandesCaptureFenetre();
  });
}

}  // namespace korvo
