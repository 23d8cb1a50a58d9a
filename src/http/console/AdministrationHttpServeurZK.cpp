#include "http/console/AdministrationHttpServeurZK.h"

#include "http/console/SWAntiVirus.h"
#include "http/console/SWArchivageSauvegarde.h"
#include "http/console/SWDebogage.h"
#include "http/console/SWEtatServeur.h"
#include "http/console/SWGestionFichierBase.h"
#include "http/console/SWGestionFichierBaseZK.h"
#include "http/console/SWGestionUtilisateurs.h"
#include "http/console/SWHistoriqueAdministration.h"
#include "http/console/SWInfosServeurDonnees.h"
#include "http/console/SWParametresSecurite.h"
#include "http/console/SWPublicationServeur.h"
#include "http/console/SWSurveillanceServeur.h"
#include "http/console/TraitementRequeteAdministrationADistance.h"
#include "http/console/TraitementRequeteUploadBase.h"
#include "serveur/ImplAuxSWGestionFichierBase.h"

namespace korvo {

TAdministrationHttpServeurZK::TAdministrationHttpServeurZK(
    const std::string& ARacineServeur, std::unique_ptr<TDeclarationFichiersHttp> ADeclarationFichiers,
    IListeFournisseurLogStatistiques* AListeFournisseursLog,
    std::unique_ptr<TGestionnaireTraductionHttp> AGestionnaireTraductions, const std::string& ANomRessourceWsdl,
    const std::string& ANomWsdl, const std::string& ACheminLogConsoleEvenements,
    const std::string& ACheminLogConsoleTraces, const std::string& ACheminLogConsoleTracesICS,
    std::shared_ptr<TContexteTls> AContexteTls, std::unique_ptr<TAuthentificationConsole> AAuthentification)
    : TAdministrationADistanceHttp(ARacineServeur, std::move(ADeclarationFichiers), AListeFournisseursLog,
                                   std::move(AGestionnaireTraductions), ANomRessourceWsdl, ANomWsdl,
                                   ACheminLogConsoleEvenements, ACheminLogConsoleTraces, ACheminLogConsoleTracesICS,
                                   std::move(AContexteTls), std::move(AAuthentification)) {
  // The base's construction ran its own handlers; the routes of this server come after them.
  AjouterTraitementsServeur();
}

void TAdministrationHttpServeurZK::CreerTraitements() {
  TAdministrationADistanceHttp::CreerTraitements();
  AjouterTraitementsServeur();
}

void TAdministrationHttpServeurZK::AjouterTraitementsServeur() {
  auto accueil = std::make_unique<TTraitementRequeteAdministrationADistance>(
      LireChaine(AdministrationHttpServeurZK_RS_TitreConsole), 0, DeclarationFichiers(), GestionnaireTraductions());
  accueil->DefinirAuthentification(&Authentification());
  Aiguilleur()->AjouterLien(GRH_Get, "index.html", Proteger(std::move(accueil)));
  Aiguilleur()->AjouterLien(GRH_Post, "uploadfichier", Proteger(std::make_unique<TTraitementRequeteUploadBase>()));
}

void EnregistrerPortsAdministrationServeur(TRegistreSoap& registre, uint16_t aOptions) {
  // In the order of the port names.
  registre.EnregistrerPort<ISWAntiVirus, TSWAntiVirus>(kEspaceInterfacesAdminServeur, "-PortAntiVirus", aOptions);
  registre.EnregistrerPort<ISWArchivageSauvegarde, TSWArchivageSauvegarde>(kEspaceInterfacesAdminServeur,
                                                                           "-PortArchivageSauvegarde", aOptions);
  registre.EnregistrerPort<ISWDebogage, TSWDebogage>(kEspaceInterfacesAdminServeur, "-PortDebogage", aOptions);
  registre.EnregistrerPort<ISWEtatServeur, TSWEtatServeur>(kEspaceInterfacesAdminServeur, "-PortEtatServeur", aOptions);
  registre.EnregistrerPort<ISWGestionFichierBase, TSWGestionFichierBase>(kEspaceInterfacesAdminServeur,
                                                                         "-PortGestionFichierBase", aOptions);
  registre.EnregistrerException<REFichierDejaExistant>();
  registre.EnregistrerException<REFichierDejaExistantAvecDate>();
  registre.EnregistrerPort<ISWGestionFichierBaseZK, TSWGestionFichierBaseZK>(kEspaceInterfacesAdminServeur,
                                                                             "-PortGestionFichierBaseZK", aOptions);
  registre.EnregistrerPort<ISWGestionUtilisateurs, TSWGestionUtilisateurs>(kEspaceInterfacesAdminServeur,
                                                                           "-PortGestionUtilisateurs", aOptions);
  registre.EnregistrerException<REMotDePasseNonValide>();
  registre.EnregistrerPort<ISWHistoriqueAdministration, TSWHistoriqueAdministration>(
      kEspaceInterfacesAdminServeur, "-PortHistoriqueAdministration", aOptions);
  registre.EnregistrerPort<ISWInfosServeurDonnees, TSWInfosServeurDonnees>(kEspaceInterfacesAdminServeur,
                                                                           "-PortInfosServeurDonnees", aOptions);
  registre.EnregistrerPort<ISWParametresConnexionServiceNTClient, TSWParametresConnexionServiceNTClient>(
      kEspaceInterfacesAdminServeur, "-PortParametresConnexionServiceNTClient", aOptions);
  registre.EnregistrerPort<ISWParametresSecurite, TSWParametresSecurite>(kEspaceInterfacesAdminServeur,
                                                                         "-PortParametresSecurite", aOptions);
  registre.EnregistrerPort<ISWPublicationServeur, TSWPublicationServeur>(kEspaceInterfacesAdminServeur,
                                                                         "-PortPublicationServeur", aOptions);
  registre.EnregistrerException<REDesactivationImpossibleClientsConnectes>();
  registre.EnregistrerException<REMiseEnServiceImpossibleMdpSPRNonValide>();
  registre.EnregistrerPort<ISWSurveillanceServeur, TSWAdminSurveillance>(kEspaceInterfacesAdminServeur,
                                                                         "-PortSurveillanceServeur", aOptions);
}

void TAdministrationHttpServeurZK::EnregistrerServicesSoap(uint16_t aOptions) {
  RegistreSoap().Vider();
  EnregistrerPortsAdministrationServeur(RegistreSoap(), aOptions);
}

}  // namespace korvo
