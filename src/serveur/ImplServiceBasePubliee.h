// TServiceBasePublieeDonnees: the data server's published-base service, among its application services: a client
// asks it for the network identifier of the base the server publishes ("Base publiée introuvable" while none is).
// Main thread only, like the calls it serves.
#pragma once

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/ReseauKorvo/ProxiesDistants.h"
#include "bases/ListeNetBases.h"

namespace korvo {

KORVO_RS(ImplServiceBasePubliee, BasePublieeIntrouvable, "Base publiée introuvable");

class TServiceBasePublieeDonnees : public TServiceBasePubliee {
  KORVO_CLASSE(TServiceBasePublieeDonnees, TServiceBasePubliee)
 public:
  // The list of loaded bases (its default instanciator publishes the base).
  explicit TServiceBasePublieeDonnees(IListeNetBases* liste) : TServiceBasePubliee(TGUID()), FListe(liste) {}
  TGUID IdentifiantReseauBasePubliee() override;

 private:
  TRef<IListeNetBases> FListe;
};

// Creates the service in the application services' list (its generic proxy registered there) and answers it.
TRef<IServiceBasePubliee> InscrireServiceBasePubliee(TListeProxiesServicesInvocables& liste, IListeNetBases* bases);

}  // namespace korvo
