// IServiceCopieGroupeUtilisateur: the planning base's copies of the user base's groups, and its accessors.
#pragma once

#include <cstdint>
#include <string>

#include "planning/schema/I_ServicesCours.h"
#include "serialisation/DeclarationInvocable.h"

namespace korvo {

class IServiceCopieGroupeUtilisateur : public virtual IInterface {
  KORVO_INTERFACE(IServiceCopieGroupeUtilisateur, "{118478B5-5B4F-4B01-9CC3-575A827A8975}")
 public:
  // AOriginal: the group's number in the user base (0: not linked).
  virtual void Creer(uint32_t AOriginal, const std::string& ANom, uint32_t& ANumeroCree) = 0;
  virtual void ModifierNom(uint32_t ANumeroCopieGroupeUtilisateur, const std::string& ANom) = 0;
  // Refused (TResultatBaseAnnulationElementAffecteAAutreElement) while a user copy belongs to the group copy or a
  // booking request is sent to it.
  virtual void Supprimer(uint32_t ANumeroCopieGroupeUtilisateur) = 0;

 protected:
  ~IServiceCopieGroupeUtilisateur() = default;
};
KORVO_INVOCABLE(IServiceCopieGroupeUtilisateur, (Creer, AOriginal, ANom, out ANumeroCree),
                (ModifierNom, ANumeroCopieGroupeUtilisateur, ANom), (Supprimer, ANumeroCopieGroupeUtilisateur));

inline TRef<IServiceCopieGroupeUtilisateur> ServiceCopieGroupeUtilisateur(TListeProxiesServicesInvocables& AListe) {
  return AListe.GetService<IServiceCopieGroupeUtilisateur>();
}
inline TRef<IServiceCopieGroupeUtilisateur> ServiceCopieGroupeUtilisateur(TBaseXi& ABase) {
  return ServiceDeBase<IServiceCopieGroupeUtilisateur>(ABase);
}

}  // namespace korvo
