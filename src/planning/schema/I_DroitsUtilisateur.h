// The rights of the connected user's profile that the domain routines consult, through the accessor the server's
// composition registers in the extension registry. Without a registered accessor no right is granted. Main thread
// only.
#pragma once

#include <cstdint>

#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"

namespace korvo {

enum TypeDroitProfil : uint8_t {
  DP_ModifierCours,            // change courses (their duration among others)
  DP_SallesDansCoursProteges,  // add or remove rooms of protected courses
};

class IDroitsUtilisateur : public virtual IInterface {
  KORVO_INTERFACE(IDroitsUtilisateur, "{4B8E0D53-9C17-4A62-B3F5-E2071AD6C98B}")
 public:
  virtual bool ADroit(TypeDroitProfil ADroit) = 0;

 protected:
  ~IDroitsUtilisateur() = default;
};

KORVO_ACCESSEUR_EXTENSION(GetDroitsUtilisateur, IDroitsUtilisateur)

// Whether the connected user's profile has the right; false without a registered accessor.
inline bool UtilisateurADroit(TypeDroitProfil ADroit) {
  const TRef<IDroitsUtilisateur> droits = GetDroitsUtilisateur();
  return droits && droits->ADroit(ADroit);
}

}  // namespace korvo
