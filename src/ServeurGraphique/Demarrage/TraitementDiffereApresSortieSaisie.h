// TTraitementDiffereApresSortieSaisieEtFermetureFiches: a deferred processing that waits until no data entry is in
// progress and the entry forms are closed. The windows module tells whether they are (SetSaisieOuFichesEnCours);
// without it nothing is in progress. Main thread only.
#pragma once

#include <functional>

#include "serveur/I_GestionTraitementDiffere.h"

namespace korvo {

// Whether a data entry is in progress or an entry form is open; none: never.
void SetSaisieOuFichesEnCours(std::function<bool()> requete);
bool SaisieOuFichesEnCours();

class TTraitementDiffereApresSortieSaisieEtFermetureFiches : public TTraitementDiffere {
  KORVO_CLASSE(TTraitementDiffereApresSortieSaisieEtFermetureFiches, TTraitementDiffere)
 protected:
  bool TraitementPret() override { return !SaisieOuFichesEnCours(); }
};

}  // namespace korvo
