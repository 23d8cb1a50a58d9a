// TFabriqueTachesBaseServie: gives each served planning base its automatic tasks (TImplTachesAutoZK, following the
// registered server, controller and settings model) and its two closing tasks (IFabriqueTachesBaseServie). Main
// thread only.
#pragma once

#include "serveur/FabriquesBaseServie.h"

namespace korvo {

class TFabriqueTachesBaseServie : public TObjetInterfacable, public virtual IFabriqueTachesBaseServie {
  KORVO_CLASSE(TFabriqueTachesBaseServie, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IFabriqueTachesBaseServie)
 public:
  using TObjetInterfacable::TObjetInterfacable;
  // The weekly closing of the past weeks and the daily closing of the ended grading periods.
  void CreerTachesClotureAutomatique(TNetBase* netBase, TBaseXiZK& baseXi) override;
  // The automatic tasks of the published base (rank 0).
  void CreerTachesAuto(TNetBase* netBase, TBaseXiZK& baseXi, TRef<IInterface> progression) override;
};

}  // namespace korvo
