// The users list as the import dialogs see it: a listener that counts its refreshes.
#pragma once

#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "ServeurGraphique/ImportUtilisateurs/Ecrans/Actualisable.h"

namespace korvo::tests {

class TEcouteurEssai : public TObjetInterfacable, public virtual IActualisable {
  KORVO_CLASSE(TEcouteurEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IActualisable)
 public:
  TEcouteurEssai() : TObjetInterfacable(true) {}
  void Actualiser() override { ++Appels; }
  int Appels = 0;
};

}  // namespace korvo::tests
