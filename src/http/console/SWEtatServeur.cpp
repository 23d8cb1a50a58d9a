#include "http/console/SWEtatServeur.h"

#include "http/soap/TypesSoap.h"

namespace korvo {

TInfosEtatServeur TSWEtatServeur::GetInfosEtatServeur() {
  return ComposantRequis<IAuxSWEtatServeur>()->GetInfosEtatServeur();
}

TArrayOfInfosClientConnecte TSWEtatServeur::GetClientsConnectes() {
  return ComposantRequis<IAuxSWEtatServeur>()->GetClientsConnectes();
}

TInfosVersion TSWEtatServeur::GetInfosVersion() { return ComposantRequis<IAuxSWEtatServeur>()->GetInfosVersion(); }

}  // namespace korvo
