// TInstanciateurGestionNetBaseAfficheeServeur: the data server's assembly of a displayed-base manager: the backup-copy
// and copy workers, save-as, save (its own file backed up first), closing, opening and creation of
// AuxGestionnaireNetBaseAfficheeServeur.h, over the front end of the call. Main thread only.
#pragma once

#include "bases/InstanciateurGestionNetBaseAffichee.h"
#include "serveur/AuxGestionnaireNetBaseAfficheeServeur.h"

namespace korvo {

class TInstanciateurGestionNetBaseAfficheeServeur : public TInstanciateurGestionNetBaseAffichee {
  KORVO_CLASSE(TInstanciateurGestionNetBaseAfficheeServeur, TInstanciateurGestionNetBaseAffichee)
 public:
  using TInstanciateurGestionNetBaseAffichee::TInstanciateurGestionNetBaseAffichee;

  // The clock of the emergency copies' names (nil: the system's); for tests.
  void SetHorloge(TAuxEnregistrementFichier::THorloge horloge) { FHorloge = std::move(horloge); }

 protected:
  void ComposerGestionnaire(TGestionnaireNetBaseAffichee& gestionnaire) override;

 private:
  TAuxEnregistrementFichier::THorloge FHorloge;
};

}  // namespace korvo
