// TAdministrationHttpServeurZK: the data server's console: the site of TAdministrationADistanceHttp with the start
// page "index.html" and the base upload "uploadfichier".
#pragma once

#include "http/console/AdministrationADistanceHttp.h"

namespace korvo {

KORVO_RS(AdministrationHttpServeurZK, TitreConsole, "Console d'Administration du serveur ZK");

// The administration ports of this console (backups and archives, debugging, state, users, journal, data-server
// information, publication, surveillance) and their remotable exceptions, registered with the invocation options
// (32: rpc/encoded, 34: rpc/literal).
void EnregistrerPortsAdministrationServeur(TRegistreSoap& registre, uint16_t aOptions);

class TAdministrationHttpServeurZK : public TAdministrationADistanceHttp {
  KORVO_CLASSE(TAdministrationHttpServeurZK, TAdministrationADistanceHttp)
 public:
  TAdministrationHttpServeurZK(
      const std::string& ARacineServeur, std::unique_ptr<TDeclarationFichiersHttp> ADeclarationFichiers,
      IListeFournisseurLogStatistiques* AListeFournisseursLog,
      std::unique_ptr<TGestionnaireTraductionHttp> AGestionnaireTraductions, const std::string& ANomRessourceWsdl,
      const std::string& ANomWsdl, const std::string& ACheminLogConsoleEvenements,
      const std::string& ACheminLogConsoleTraces, const std::string& ACheminLogConsoleTracesICS,
      std::shared_ptr<TContexteTls> AContexteTls, std::unique_ptr<TAuthentificationConsole> AAuthentification);

 protected:
  void CreerTraitements() override;
  // Registers the administration ports (32: rpc/encoded, 34: rpc/literal).
  void EnregistrerServicesSoap(uint16_t aOptions) override;

 private:
  void AjouterTraitementsServeur();
};

}  // namespace korvo
