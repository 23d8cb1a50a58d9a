// The port "-PortDebogage" of the administration endpoint: ArreterServeur ends the program as SIGTERM does (the main
// loop terminates once the messages before it have run; the program then takes its base out of service, which saves
// it, and shuts down), after a line of the administration journal naming the session's login. Main thread only.
#pragma once

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "http/soap/TypesSoap.h"
#include "serialisation/DeclarationInvocable.h"

namespace korvo {

KORVO_RS(SWDebogage, ArretServeur, "Arrêt du serveur demandé par %s");

class ISWDebogage : public virtual IInterface {
  KORVO_INTERFACE(ISWDebogage, "{10D5C3DD-37B7-DC1E-AA39-8CC2955A09A8}")
 public:
  virtual void ArreterServeur() = 0;

 protected:
  ~ISWDebogage() = default;
};
KORVO_INVOCABLE(ISWDebogage, (ArreterServeur));

class TSWDebogage : public TObjetInterfacable, public virtual ISWDebogage {
  KORVO_CLASSE(TSWDebogage, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, ISWDebogage)
 public:
  TSWDebogage() : TObjetInterfacable(true) {}
  void ArreterServeur() override;
};

}  // namespace korvo
