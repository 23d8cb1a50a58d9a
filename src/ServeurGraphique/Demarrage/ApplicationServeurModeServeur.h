// TApplicationServeurModeServeur: the data server of one planning (any first argument other than the helper
// roles'); its planning's key is the option "-Serveur". Its build arrives with the data server's composition: until
// then its start ends the role with exit code 1 and a line on the standard error.
#pragma once

#include <cstdint>

#include "Librairies/LibrairiesKorvo/ApplicationKorvo.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"

namespace korvo {

KORVO_RS(ApplicationServeurModeServeur, RoleNonDisponible,
         "Le rôle serveur de données n'est pas encore disponible dans ce programme.");

class TApplicationServeurModeServeur : public TApplicationKorvo {
  KORVO_CLASSE(TApplicationServeurModeServeur, TApplicationKorvo)
 public:
  // The product's information for "SERVEUR", edition kind 2.
  TRef<IInterface> CreerInformationApplication() override;
  void Demarrer() override;
  int32_t CodeSortie() const { return FCodeSortie; }

 private:
  int32_t FCodeSortie = 0;
};

}  // namespace korvo
