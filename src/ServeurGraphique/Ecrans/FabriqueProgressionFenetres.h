// TFabriqueProgressionFenetres: the served bases' progress factory of a windowed data server: the skinned wait
// windows' instantiator over the registered skin manager, handed to a served base's automatic tasks. Main thread only.
#pragma once

#include "Librairies/DialoguesKorvo/I_GestionSkin.h"
#include "serveur/FabriquesBaseServie.h"

namespace korvo {

class TFabriqueProgressionFenetres : public TObjetInterfacable, public virtual IFabriqueProgressionBaseServie {
  KORVO_CLASSE(TFabriqueProgressionFenetres, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IFabriqueProgressionBaseServie)
 public:
  explicit TFabriqueProgressionFenetres(TRef<IGestionSkin> skin) : TObjetInterfacable(true), FSkin(std::move(skin)) {}
  // A TInstanciateurProgressionSkinnee.
  TRef<IInterface> CreerInstanciateurProgression() override;

 private:
  TRef<IGestionSkin> FSkin;
};

}  // namespace korvo
