#include "planning/evaluation/ObjetsBaseServie.h"

#include "planning/evaluation/CacheElevesEnCommun.h"
#include "planning/evaluation/CacheLiens.h"
#include "planning/evaluation/GestionDerniereOperationCours.h"
#include "planning/requetes/EffectifCalcule.h"

namespace korvo {

TObjetsBaseServie CreerObjetsBaseServie(TInvocateurEvenementNetBase* AEvenementsBase, TBaseXiZK& ABaseXiZK,
                                        TGestionnaireInvocateursMultiples* AGestEvenementsAppli) {
  TObjetsBaseServie objets;
  objets.GestionDerniereOperationCours = TGestionDerniereOperationCours::Creer(AEvenementsBase, ABaseXiZK);
  objets.CacheLiens = TCacheLiens::Creer(AEvenementsBase, ABaseXiZK, AGestEvenementsAppli);
  objets.CacheElevesEnCommun = TCacheElevesEnCommun::Creer(AEvenementsBase, ABaseXiZK, AGestEvenementsAppli);
  objets.CacheEffectifCalcule = TCacheEffectifCalcule::Creer(AEvenementsBase, ABaseXiZK);
  return objets;
}

}  // namespace korvo
