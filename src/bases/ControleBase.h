// IControleBase: the switches of a stored base that the server and the commit path read and set.
#pragma once

#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"

namespace korvo {

class IControleBase : public virtual IInterface {
  KORVO_INTERFACE(IControleBase, "{8E2B5C71-0A4D-4F93-B6E8-2D71C9A3F054}")
 public:
  // Set by the server's base instanciator for a served base.
  virtual bool EstClientServeur() = 0;
  virtual void SetEstClientServeur(bool valeur) = 0;
  // Turning it on runs the base's pending persistence work.
  virtual bool EstDiffusionActive() = 0;
  virtual void SetEstDiffusionActive(bool valeur) = 0;
  // Becoming true notifies the base (evt_ChargementBaseChange).
  virtual bool EstEnService() = 0;
  virtual void SetEstEnService(bool valeur) = 0;
  // Changes not yet written in full.
  virtual bool EstModifiee() = 0;
  virtual void SetModifiee(bool valeur) = 0;
  // Whether changes produce modification commands (false while the switch is off or a state suspends their
  // recording).
  virtual bool CreationCommandesActive() = 0;
  // Change tracking: committed changes of the base's tables enter its transactions.
  virtual bool GetSuiviModifications() = 0;
  virtual void SetSuiviModifications(bool actif) = 0;
  // The switch of the creation of modification commands (on by default).
  virtual bool GetCreationCommandes() = 0;
  virtual void SetCreationCommandes(bool actif) = 0;
};

}  // namespace korvo
