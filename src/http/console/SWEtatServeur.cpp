#include "http/console/SWEtatServeur.h"

#include "http/console/OuvrierServiceAdministration.h"

namespace korvo {

TInfosEtatServeur TSWEtatServeur::GetInfosEtatServeur() {
  return OuvrierServiceAdministration<IAuxSWEtatServeur>()->GetInfosEtatServeur();
}

TArrayOfInfosClientConnecte TSWEtatServeur::GetClientsConnectes() {
  return OuvrierServiceAdministration<IAuxSWEtatServeur>()->GetClientsConnectes();
}

TInfosVersion TSWEtatServeur::GetInfosVersion() {
  return OuvrierServiceAdministration<IAuxSWEtatServeur>()->GetInfosVersion();
}

}  // namespace korvo
