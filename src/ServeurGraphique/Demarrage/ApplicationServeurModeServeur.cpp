#include "ServeurGraphique/Demarrage/ApplicationServeurModeServeur.h"

#include <cstdio>

#include "ServeurGraphique/Demarrage/FabriquesServeurDonnees.h"
#include "platform/BoucleEvenements.h"

namespace korvo {

TRef<IInterface> TApplicationServeurModeServeur::CreerInformationApplication() {
  return CreerInformationApplicationServeurDonnees(false);
}

void TApplicationServeurModeServeur::Demarrer() {
  TApplicationKorvo::Demarrer();
  std::fprintf(stderr, "%s\n", LireChaine(ApplicationServeurModeServeur_RS_RoleNonDisponible).c_str());
  FCodeSortie = 1;
  Boucle().DemanderTerminaison();
}

}  // namespace korvo
