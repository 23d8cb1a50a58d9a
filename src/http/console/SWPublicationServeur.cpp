#include "http/console/SWPublicationServeur.h"

#include "http/soap/TypesSoap.h"

namespace korvo {

void TSWPublicationServeur::ArreterMiseEnService(const TContexteArretMiseEnService& AContexte) {
  ComposantRequis<IAuxSWPublicationServeur>()->ArreterMiseEnService(AContexte.ForcerArret);
}

void TSWPublicationServeur::MettreEnService(const TContexteMiseEnService&) {
  ComposantRequis<IAuxSWPublicationServeur>()->MettreEnService();
}

void TSWPublicationServeur::InitialiserParametres() {
  ComposantRequis<IAuxSWPublicationServeur>()->InitialiserParametres();
}

TInfosPublication TSWPublicationServeur::GetParametresPublication() {
  return ComposantRequis<IAuxSWPublicationServeur>()->GetParametresPublication();
}

void TSWPublicationServeur::SetParametresPublication(const TInfosPublication& AParam) {
  ComposantRequis<IAuxSWPublicationServeur>()->SetParametresPublication(AParam);
}

void TSWPublicationServeur::DeconnecterClient(const TInfosDeconnexionClient& AParam) {
  ComposantRequis<IAuxSWPublicationServeur>()->DeconnecterClient(AParam);
}

}  // namespace korvo
