// The supplier of auxiliary-base instanciators that the data server's composition root gives to the list of loaded
// bases: every request gets a new TInstanciateurBaseAuxiliaire. Main thread only.
#pragma once

#include "bases/InstanciateurBase.h"

namespace korvo {

class TListeNetBases;

class TFournisseurInstanciateurBaseAuxiliaireZK : public TObjetInterfacable,
                                                  public virtual IFournisseurInstanciateurBaseAuxiliaire {
  KORVO_CLASSE(TFournisseurInstanciateurBaseAuxiliaireZK, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IFournisseurInstanciateurBaseAuxiliaire)
 public:
  TFournisseurInstanciateurBaseAuxiliaireZK() : TObjetInterfacable(true) {}
  TRef<IInstanciateurBase> CreerInstanciateurBaseAuxiliaire() override;

  // Makes a new supplier the list's source of auxiliary instanciators.
  static void Enregistrer(TListeNetBases& liste);
};

}  // namespace korvo
