// TInstanciateurGestionNetBaseAfficheeServeurZK: the data server's displayed-base assembly for planning bases: the
// server's workers, the time-grid parameters worker and the grid conversion (IFonctionNBAConvertirGrilleHoraire).
// Main thread only.
#pragma once

#include "serveur/AuxGestionnaireNetBaseAfficheeZK.h"
#include "serveur/InstanciateurGestionNetBaseAfficheeServeur.h"

namespace korvo {

class TInstanciateurGestionNetBaseAfficheeServeurZK : public TInstanciateurGestionNetBaseAfficheeServeur {
  KORVO_CLASSE(TInstanciateurGestionNetBaseAfficheeServeurZK, TInstanciateurGestionNetBaseAfficheeServeur)
 public:
  using TInstanciateurGestionNetBaseAfficheeServeur::TInstanciateurGestionNetBaseAfficheeServeur;

  // The editor of the grid-parameters dialog (none: every edition is cancelled).
  void SetEditeurParametres(TAuxGestionParametresCreationBaseZK::TEditeur editeur) {
    FEditeurParametres = std::move(editeur);
  }

 protected:
  void ComposerGestionnaire(TGestionnaireNetBaseAffichee& gestionnaire) override;

 private:
  TAuxGestionParametresCreationBaseZK::TEditeur FEditeurParametres;
};

}  // namespace korvo
