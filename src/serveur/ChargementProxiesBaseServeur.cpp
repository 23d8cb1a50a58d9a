#include "serveur/ChargementProxiesBaseServeur.h"

namespace korvo {

TListeProxiesServicesApplicatifServeur::TListeProxiesServicesApplicatifServeur()
    : TListeProxiesServicesInvocables(kIdentifiantListeServicesApplicatifs),
      FGestionProxies(CreerRef<TServiceGestionProxies>(this, nullptr)) {
  AjouterProxyGestionProxies(*this, FGestionProxies.get());
}

}  // namespace korvo
