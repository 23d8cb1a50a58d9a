// TControleurServiceNT (registered as IControleurServiceNT, which keeps it alive) and TControleurServiceNTServeurTCP:
// the check that refuses to put the data server in service from a desktop while the system unit of this data server
// is installed (start the service instead). Subscribed to the TCP server's query before activation from creation to
// release. Main thread only.
#pragma once

#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"

namespace korvo {

class TGestionnaireInvocateursMultiples;
struct TEvenementQueryActivation;

class IControleurServiceNT : public virtual IInterface {
  KORVO_INTERFACE(IControleurServiceNT, "{2AA86E34-22C6-4664-9112-33C25D33616E}")
 protected:
  ~IControleurServiceNT() = default;
};

class TControleurServiceNT : public TObjetInterfacable, public virtual IControleurServiceNT {
  KORVO_CLASSE(TControleurServiceNT, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IControleurServiceNT)
 public:
  TControleurServiceNT() : TObjetInterfacable(true) {}
};

class TControleurServiceNTServeurTCP : public TControleurServiceNT {
  KORVO_CLASSE(TControleurServiceNTServeurTCP, TControleurServiceNT)
 public:
  // `evenements`: the TCP server's multicast manager (not owned; outlives this object).
  explicit TControleurServiceNTServeurTCP(TGestionnaireInvocateursMultiples& evenements);
  ~TControleurServiceNTServeurTCP() override;

  // Raises EErreurMiseEnServiceServiceNTPresent when not run as a service and the unit is installed.
  void VerifierActivation(const TEvenementQueryActivation& evenement);

 private:
  TGestionnaireInvocateursMultiples& FEvenements;
};

}  // namespace korvo
