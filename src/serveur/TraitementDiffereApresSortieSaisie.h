// TTraitementDiffereApresSortieSaisieEtFermetureFiches: a deferred processing that waits until no data entry is in
// progress and no window is open but the one kept (nil: the main form). Its creation runs one closing pass (forms
// cancelled and hidden, other windows asked to close, the entry in progress ended); each later readiness test runs
// another. Main thread only.
#pragma once

#include "serveur/I_GestionTraitementDiffere.h"

namespace korvo {

class IFenetreProcessus;

class TTraitementDiffereApresSortieSaisieEtFermetureFiches : public TTraitementDiffere {
  KORVO_CLASSE(TTraitementDiffereApresSortieSaisieEtFermetureFiches, TTraitementDiffere)
 public:
  explicit TTraitementDiffereApresSortieSaisieEtFermetureFiches(IFenetreProcessus* AGarder = nullptr);

 protected:
  bool TraitementPret() override;

 private:
  IFenetreProcessus* FGarder;
};

}  // namespace korvo
