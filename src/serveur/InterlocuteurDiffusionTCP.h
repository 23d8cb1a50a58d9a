// TInterlocuteurDiffusionTCP: the data server's interlocutor of kind 1, every TCP client chosen by the send options
// (the narrowest addressing bit wins, logged clients by default), serving the proxy list of the server's application
// services. Main thread only.
#pragma once

#include "Librairies/ReseauKorvo/Interlocuteurs.h"

namespace korvo {

class TInterlocuteurDiffusionTCP : public TInterlocuteurDiffusion {
  KORVO_CLASSE(TInterlocuteurDiffusionTCP, TInterlocuteurDiffusion)
 public:
  // Sends with the asynchronous behaviour; `liste` (not owned) is served until another replaces it.
  TInterlocuteurDiffusionTCP(ICommuniquantReseau* serveur, TListeProxiesServicesInvocables* liste);
};

}  // namespace korvo
