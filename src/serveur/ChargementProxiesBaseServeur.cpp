#include "serveur/ChargementProxiesBaseServeur.h"

namespace korvo {

TListeProxiesServicesApplicatifServeur::TListeProxiesServicesApplicatifServeur()
    : TListeProxiesServicesInvocables(kIdentifiantListeServicesApplicatifs),
      FGestionProxies(Creer<TServiceGestionProxies>(this, nullptr)) {
  AjouterProxyGestionProxies(*this, FGestionProxies.get());
}

}  // namespace korvo
