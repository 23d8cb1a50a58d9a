// IFabriqueRequetesZK: how the query objects reach a planning base. Their library, above this one, registers its
// factory in the extension registry; a base built without one has no query objects.
#pragma once

#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"

namespace korvo {

class TBaseXiZK;

class IFabriqueRequetesZK : public virtual IInterface {
  KORVO_INTERFACE(IFabriqueRequetesZK, "{5D0B7F2E-93A4-4C61-8E1B-27C4A9F30D85}")
 public:
  // Called once the tables are linked: creates the query objects in their order and hands each to
  // TBaseXi::AjouterRequetes; the week-and-place factory goes to TBaseXiZK::FactoryTypeSemaineEtPlace.
  virtual void CreerRequetes(TBaseXiZK& ABase) = 0;
  // Then the display queries, the same way.
  virtual void CreerRequetesVisu(TBaseXiZK& ABase) = 0;

 protected:
  ~IFabriqueRequetesZK() = default;
};

KORVO_ACCESSEUR_EXTENSION(GetFabriqueRequetesZK, IFabriqueRequetesZK)

}  // namespace korvo
