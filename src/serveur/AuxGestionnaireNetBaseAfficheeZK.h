// TAuxGestionParametresCreationBaseZK: the time-grid parameters worker of the planning bases: a new
// TSupParametrageCreationBase, and its edition through the dialog TFicheParametresAutorisations, shown by the
// editor the program gives (none in a program without windows: the edition is then cancelled). Main thread only.
#pragma once

#include <functional>

#include "bases/I_GestionnaireNetBaseAffichee.h"
#include "serveur/EcrParam.h"

namespace korvo {

class TAuxGestionParametresCreationBaseZK : public TObjetInterfacable, public virtual IGestionParametresCreationBase {
  KORVO_CLASSE(TAuxGestionParametresCreationBaseZK, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IGestionParametresCreationBase)
 public:
  // Shows the dialog model and lets the user act on it until it closes (Valider or Annuler).
  using TEditeur = std::function<void(TFicheParametresAutorisations&)>;
  explicit TAuxGestionParametresCreationBaseZK(TEditeur editeur = {})
      : TObjetInterfacable(true), FEditeur(std::move(editeur)) {}

  TRef<IInterface> CreerParametres() override;
  // False when cancelled, without an editor, or for parameters of another class; after "Valider" the edited values
  // are copied back.
  bool EditerParametres(IInterface* parametres) override;

 private:
  TEditeur FEditeur;
};

}  // namespace korvo
