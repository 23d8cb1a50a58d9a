// The connected user a screen is handed in tests: its number is set by the test, no login.
#pragma once

#include <cstdint>

#include "ServeurGraphique/Demarrage/I_UtilisateurConnecte.h"

namespace korvo::tests {

class TUtilisateurConnecteEssai : public TObjetInterfacable, public virtual IUtilisateurConnecte {
  KORVO_CLASSE(TUtilisateurConnecteEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IUtilisateurConnecte)
 public:
  TUtilisateurConnecteEssai() : TObjetInterfacable(true) {}
  uint32_t GetNumeroUtilisateur() override { return Numero; }
  void SetNumeroUtilisateur(uint32_t n) override { Numero = n; }
  TypeLoginChiffre GetLogin() override { return {}; }
  uint32_t Numero = 0;
};

}  // namespace korvo::tests
