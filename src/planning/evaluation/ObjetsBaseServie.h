// The objects of a planning base the data server serves, created in their fixed order: the manager of the last
// operation on courses, the links cache, the students-in-common cache, then the computed head counts. The base
// registers and frees them (in the reverse order of their creation).
#pragma once

#include "Librairies/LibrairiesKorvo/GestionnaireInvocateursMultiples.h"
#include "bases/NetBase.h"

namespace korvo {

class TBaseXiZK;
class TCacheEffectifCalcule;
class TCacheElevesEnCommun;
class TCacheLiens;
class TGestionDerniereOperationCours;

struct TObjetsBaseServie {
  TGestionDerniereOperationCours* GestionDerniereOperationCours = nullptr;
  TCacheLiens* CacheLiens = nullptr;
  TCacheElevesEnCommun* CacheElevesEnCommun = nullptr;
  TCacheEffectifCalcule* CacheEffectifCalcule = nullptr;
};

// Main thread only. AEvenementsBase: the stored base's events (null for a base held in memory only);
// AGestEvenementsAppli: the application's event-invoker manager (exclusive-mode changes; may be null). When a
// creation fails, the objects already created stay registered in the base, which frees them.
TObjetsBaseServie CreerObjetsBaseServie(TInvocateurEvenementNetBase* AEvenementsBase, TBaseXiZK& ABaseXiZK,
                                        TGestionnaireInvocateursMultiples* AGestEvenementsAppli);

}  // namespace korvo
