#include "serveur/InterlocuteurDiffusionTCP.h"

namespace korvo {

TInterlocuteurDiffusionTCP::TInterlocuteurDiffusionTCP(ICommuniquantReseau* serveur,
                                                       TListeProxiesServicesInvocables* liste)
    : TInterlocuteurDiffusion(serveur) {
  InscrireListeProxies(liste);
}

}  // namespace korvo
