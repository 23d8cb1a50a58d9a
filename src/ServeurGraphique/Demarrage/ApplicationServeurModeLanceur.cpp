#include "ServeurGraphique/Demarrage/ApplicationServeurModeLanceur.h"

#include <cstdio>

#include "ServeurGraphique/Demarrage/FabriquesServeurDonnees.h"
#include "platform/BoucleEvenements.h"

namespace korvo {

TRef<IInterface> TApplicationServeurModeLanceur::CreerInformationApplication() {
  return CreerInformationApplicationServeurDonnees(false);
}

void TApplicationServeurModeLanceur::Demarrer() {
  TApplicationKorvo::Demarrer();
  std::fprintf(stderr, "%s\n", LireChaine(ApplicationServeurModeLanceur_RS_RoleNonDisponible).c_str());
  FCodeSortie = 1;
  Boucle().DemanderTerminaison();
}

}  // namespace korvo
