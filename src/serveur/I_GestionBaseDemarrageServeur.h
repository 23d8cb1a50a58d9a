// IGestionBaseDemarrageServeur: whether the data server loads a base at start and which one, kept in the
// application parameters file; the accessor of the registered object. Main thread only.
#pragma once

#include <string>

#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"

namespace korvo {

class IGestionBaseDemarrageServeur : public virtual IInterface {
  KORVO_INTERFACE(IGestionBaseDemarrageServeur, "{6F1A93C4-2B7D-4E58-A0C6-D84E15B7290F}")
 public:
  virtual bool GetChargementBase() = 0;
  // A new value is written at once.
  virtual void SetChargementBase(bool charger) = 0;
  virtual std::string GetNomBase() = 0;
  // A new value is written at once.
  virtual void SetNomBase(const std::string& nom) = 0;
  // Reads the values from the parameters file (missing ones left as they are).
  virtual void Lire() = 0;
  // Writes the values and saves the parameters file.
  virtual void Ecrire() = 0;

 protected:
  ~IGestionBaseDemarrageServeur() = default;
};

KORVO_ACCESSEUR_EXTENSION(GetGestionBaseDemarrageServeur, IGestionBaseDemarrageServeur)

}  // namespace korvo
