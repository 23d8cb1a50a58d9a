// TCustomNetDonnee: a stored data block of a stored base, known to the base by its name, written in a "DATA"
// section of the base file and receiving the modification commands addressed to it.
#pragma once

#include <string>

#include "serialisation/Erreur.h"
#include "serialisation/ObjetSerialisable.h"

namespace korvo {

class IBaseFichier;
class TCommandeModification;

class TCustomNetDonnee : public TObjetSerialisable {
  KORVO_CLASSE(TCustomNetDonnee, TObjetSerialisable)
 public:
  TCustomNetDonnee(IBaseFichier* base, std::string nom) : FBase(base), FNom(std::move(nom)) {}

  const std::string& GetNom() const { return FNom; }
  IBaseFichier* GetBase() const { return FBase; }
  // Applies a received or replayed command addressed to this block; answers the error, nil when applied.
  [[nodiscard]] virtual TRef<IResultat> AppliquerCommande(TCommandeModification* commande);
  // The errors met by the last reading or writing of the block that did not stop it; cleared by the call.
  [[nodiscard]] virtual TRef<IResultat> ExtraireErreurs() { return nullptr; }

 private:
  IBaseFichier* FBase;
  std::string FNom;
};

}  // namespace korvo
