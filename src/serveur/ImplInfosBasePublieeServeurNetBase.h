// TImplInfosBasePublieeServeurNetBase: the published base's information kept in step with the stored base of rank 0
// of the list of loaded bases: its file name and its loaded state on every event, its path when its name changes.
// Main thread only: the base's events are raised there.
#pragma once

#include <memory>

#include "bases/ListeNetBases.h"
#include "serveur/ImplInfosBasePublieeServeur.h"

namespace korvo {

class TImplInfosBasePublieeServeurNetBase : public TImplInfosBasePublieeServeur {
  KORVO_CLASSE(TImplInfosBasePublieeServeurNetBase, TImplInfosBasePublieeServeur)
 public:
  TImplInfosBasePublieeServeurNetBase(TGestionnaireInvocateursMultiples& evenements, IListeNetBases* liste);

 private:
  void SurEvenementBase(TNetBase* base, TypeEvenementNetBase evenement);

  std::unique_ptr<TAbonneurEvenementListeNetBase> FAbonne;
};

}  // namespace korvo
