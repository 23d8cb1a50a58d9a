// IContainerListeSelec: the host of a selection list, told of selection changes, validations, modifications, edits
// and the size the list wants. Main thread only.
#pragma once

#include <cstdint>

#include "Librairies/ComposantsTransitoires/ContenuSelec.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"

namespace korvo {

class IContainerListeSelec : public virtual IInterface {
  KORVO_INTERFACE(IContainerListeSelec, "{2A5C2E56-5A7A-4A8D-9EF5-3946E80FCB84}")
 public:
  virtual void SurSelectionModifiee(TModeleListeSelec* Sender) = 0;
  virtual void SurValidation(TModeleListeSelec* Sender, TypeEtatValidation Etat) = 0;
  // Operation 0 created (Ligne -1), 1 modified (the row), 2 deleted (Ligne INT32_MIN).
  virtual void SurModification(TModeleListeSelec* Sender, int32_t Operation, int32_t Ligne) = 0;
  virtual void SurEdition(TModeleListeSelec* Sender, bool EnCours) = 0;
  virtual void SurRedimensionnement(TModeleListeSelec* Sender, int32_t Largeur, int32_t Hauteur) = 0;

 protected:
  ~IContainerListeSelec() = default;
};

}  // namespace korvo
