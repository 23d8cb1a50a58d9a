// TApplicationServeurModeLanceur: the launcher (no argument). Its build arrives with the launcher's screens: until
// then its start ends the role with exit code 1 and a line on the standard error.
#pragma once

#include <cstdint>

#include "Librairies/LibrairiesKorvo/ApplicationKorvo.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"

namespace korvo {

KORVO_RS(ApplicationServeurModeLanceur, RoleNonDisponible, "Le lanceur n'est pas encore disponible dans ce programme.");

class TApplicationServeurModeLanceur : public TApplicationKorvo {
  KORVO_CLASSE(TApplicationServeurModeLanceur, TApplicationKorvo)
 public:
  // The product's information for "SERVEUR", edition kind 2.
  TRef<IInterface> CreerInformationApplication() override;
  void Demarrer() override;
  int32_t CodeSortie() const { return FCodeSortie; }

 private:
  int32_t FCodeSortie = 0;
};

}  // namespace korvo
