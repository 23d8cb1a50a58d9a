// InitialiserClientWeb: declares the serialisable classes of the web client's service and registers the factory that
// gives every served planning base its data-entry and tests services (once; called at start, main thread).
#pragma once

#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "serveur/FabriquesBaseServie.h"

namespace korvo {

class TFabriqueServiceClientWeb : public TObjetInterfacable, public virtual IFabriqueServiceClientWeb {
  KORVO_CLASSE(TFabriqueServiceClientWeb, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IFabriqueServiceClientWeb)
 public:
  TFabriqueServiceClientWeb() : TObjetInterfacable(true) {}
  // A TServiceZadadAva in the base's local services (it lives through its proxy there).
  void CreerServiceSaisieWeb(TListeProxiesServicesInvocables* liste, TNetBase* netBase, TBaseXiZK& baseXi) override;
  // A TServiceTests beside it.
  void CreerServiceTests(TListeProxiesServicesInvocables* liste, TNetBase* netBase, TBaseXiZK& baseXi) override;
};

void InitialiserClientWeb();

}  // namespace korvo
