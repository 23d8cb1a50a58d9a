#include "http/console/SWPublicationServeur.h"

#include "http/console/OuvrierServiceAdministration.h"

namespace korvo {

void TSWPublicationServeur::ArreterMiseEnService(const TContexteArretMiseEnService& AContexte) {
  OuvrierServiceAdministration<IAuxSWPublicationServeur>()->ArreterMiseEnService(AContexte.ForcerArret);
}

void TSWPublicationServeur::MettreEnService(const TContexteMiseEnService&) {
  OuvrierServiceAdministration<IAuxSWPublicationServeur>()->MettreEnService();
}

void TSWPublicationServeur::InitialiserParametres() {
  OuvrierServiceAdministration<IAuxSWPublicationServeur>()->InitialiserParametres();
}

TInfosPublication TSWPublicationServeur::GetParametresPublication() {
  return OuvrierServiceAdministration<IAuxSWPublicationServeur>()->GetParametresPublication();
}

void TSWPublicationServeur::SetParametresPublication(const TInfosPublication& AParam) {
  OuvrierServiceAdministration<IAuxSWPublicationServeur>()->SetParametresPublication(AParam);
}

void TSWPublicationServeur::DeconnecterClient(const TInfosDeconnexionClient& AParam) {
  OuvrierServiceAdministration<IAuxSWPublicationServeur>()->DeconnecterClient(AParam);
}

}  // namespace korvo
