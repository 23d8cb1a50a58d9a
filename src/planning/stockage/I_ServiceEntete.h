// IStockageEntete: the letterhead service of a planning base as the storage converters use it: a letterhead
// changed on the model of a record, as a normal modification of the base. The entity registry gives the base's
// letterhead service to the stored base (TNetBaseZK::SetServiceEntete). Main thread only.
#pragma once

#include <cstdint>

#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "planning/schema/TableCP_Entete.h"
#include "serialisation/Resultat.h"

namespace korvo {

class IStockageEntete : public virtual IInterface {
  KORVO_INTERFACE(IStockageEntete, "{8D2F4A61-3B7C-4E95-A0D8-5C1E7F2B9463}")
 public:
  // Letterhead N takes every field of the model but its identifier; the errors answered (nil when none).
  [[nodiscard]] virtual TRef<IResultat> ModifierSurModele(uint32_t numero, const TypeEnteteCP& modele) = 0;

 protected:
  ~IStockageEntete() = default;
};

}  // namespace korvo
