// IUtilisateurConnecte: the user connected to the server's window (the identification typed there), whose absence
// keeps the administration locked. One object implements it with IVerrouillageAdministrationAuthentification
// (TVerrouillageApplicationZK). Main thread only.
#pragma once

#include <cstdint>

#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "bases/Utilisateurs/LoginChiffre.h"

namespace korvo {

class IUtilisateurConnecte : public virtual IInterface {
  KORVO_INTERFACE(IUtilisateurConnecte, "{5D1CA2C4-CF61-48F7-953F-1F66A8F285CF}")
 public:
  // Its article in the user table; 0 when none is connected or it is no longer there.
  virtual uint32_t GetNumeroUtilisateur() = 0;
  // Connects that user (0: nobody); connecting unlocks, clearing locks.
  virtual void SetNumeroUtilisateur(uint32_t numero) = 0;
  // Its login, enciphered; empty when none.
  virtual TypeLoginChiffre GetLogin() = 0;

 protected:
  ~IUtilisateurConnecte() = default;
};

// Nil until the composition registers it.
KORVO_ACCESSEUR_EXTENSION(GetUtilisateurConnecte, IUtilisateurConnecte)

}  // namespace korvo
