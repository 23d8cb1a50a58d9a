#include "ServeurGraphique/Demarrage/InstanciateurParametresServiceNT.h"

#include "ServeurGraphique/Demarrage/FabriquesServeurDonnees.h"

namespace korvo {

TRef<IParametresServicesNT> TInstanciateurParametresServiceNTServeurZKModeLanceur::CreerParametresServiceNT(
    const std::string& ACle) {
  return CreerParametresServicesNTServeurDonnees(FInformation.get(), FGestionBaseUtilisateurs.get(), ACle);
}

}  // namespace korvo
