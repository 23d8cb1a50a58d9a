#include "http/console/AdministrationHttpServeurZK.h"

#include "http/console/TraitementRequeteAdministrationADistance.h"
#include "http/console/TraitementRequeteUploadBase.h"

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

void TAdministrationHttpServeurZK::EnregistrerServicesSoap(uint16_t aOptions) {
  RegistreSoap().Vider();
  static_cast<void>(aOptions);
}

}  // namespace korvo
