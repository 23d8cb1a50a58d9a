// The served base's skeleton manager, counting its rebuilds, with the standard data cutter.
#pragma once

#include "bases/NetBase.h"
#include "bases/moteur/ImplGestionSqueletteNetBase.h"

namespace korvo::tests {

class TGestionSqueletteEssai : public TGestionSqueletteNetBase {
  KORVO_CLASSE(TGestionSqueletteEssai, TGestionSqueletteNetBase)
 public:
  explicit TGestionSqueletteEssai(TNetBase* base)
      : TGestionSqueletteNetBase(base, TRef<IDecoupeurDonneesBrutes>(CreerRef<TDecoupeurDonneesBrutesStandard>())) {}

  void ReconstruireSquelette() override {
    ++Reconstructions;
    TGestionSqueletteNetBase::ReconstruireSquelette();
  }
  int32_t Reconstructions = 0;
};

}  // namespace korvo::tests
