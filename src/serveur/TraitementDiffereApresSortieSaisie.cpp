#include "serveur/TraitementDiffereApresSortieSaisie.h"

#include "serveur/FenetresProcessus.h"

namespace korvo {

TTraitementDiffereApresSortieSaisieEtFermetureFiches::TTraitementDiffereApresSortieSaisieEtFermetureFiches(
    IFenetreProcessus* AGarder)
    : FGarder(AGarder) {
  FermerFenetresEtSaisie(FGarder);
}

bool TTraitementDiffereApresSortieSaisieEtFermetureFiches::TraitementPret() { return !FermerFenetresEtSaisie(FGarder); }

}  // namespace korvo
