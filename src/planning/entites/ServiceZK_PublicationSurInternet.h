// IServicePublicationSurInternet: the entries of the web publication's settings tree (categories and typed values),
// and its accessors.
#pragma once

#include <cstdint>
#include <string>

#include "planning/schema/I_ServicesCours.h"
#include "serialisation/DeclarationInvocable.h"
#include "serialisation/HttpChaine.h"

namespace korvo {

class IServicePublicationSurInternet : public virtual IInterface {
  KORVO_INTERFACE(IServicePublicationSurInternet, "{2B9E4D71-0C36-4A85-9F12-D7E3A5C86B04}")
 public:
  // AValeur is the value and the default value; AIdentPere the parent's identifier (0 for a root).
  virtual void Creer(uint32_t AIdentPere, const std::string& ANom, uint32_t AIndice, const std::string& AValeur,
                     TypeHttpVariable ATypeVariable, uint32_t& ANumeroCree, bool APublie, bool AModifie) = 0;
  // Written when the value or the changed flag differs, or when the value is given as the default and the default
  // differs; a value not changed by a user (AModifie false) is also the default.
  virtual void ModifierValeur(uint32_t ANumeroPublicationSurInternet, const std::string& AValeur, bool AModifie) = 0;
  // Written only when the index differs.
  virtual void ModifierIndice(uint32_t ANumeroPublicationSurInternet, uint32_t AIndice) = 0;
  // Written only when the published flag differs, together with the changed flag.
  virtual void ModifierPublie(uint32_t ANumeroPublicationSurInternet, bool APublie, bool AModifie) = 0;
  virtual void Supprimer(uint32_t ANumeroPublicationSurInternet) = 0;

 protected:
  ~IServicePublicationSurInternet() = default;
};
KORVO_INVOCABLE(IServicePublicationSurInternet,
                (Creer, AIdentPere, ANom, AIndice, AValeur, ATypeVariable, out ANumeroCree, APublie, AModifie),
                (ModifierValeur, ANumeroPublicationSurInternet, AValeur, AModifie),
                (ModifierIndice, ANumeroPublicationSurInternet, AIndice),
                (ModifierPublie, ANumeroPublicationSurInternet, APublie, AModifie),
                (Supprimer, ANumeroPublicationSurInternet));

inline TRef<IServicePublicationSurInternet> ServicePublicationSurInternet(TListeProxiesServicesInvocables& AListe) {
  return AListe.GetService<IServicePublicationSurInternet>();
}
inline TRef<IServicePublicationSurInternet> ServicePublicationSurInternet(TBaseXi& ABase) {
  return ServiceDeBase<IServicePublicationSurInternet>(ABase);
}

}  // namespace korvo
