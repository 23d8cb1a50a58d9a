#include "ServeurGraphique/Demarrage/BasculeMAJAutomatique.h"

#include "CommunProduits/InfosDynamiques/MAJAutomatique.h"

namespace korvo {

bool BasculerMAJAutomatique() {
  const bool valeur = !LireMAJAutomatique();
  EcrireMAJAutomatique(valeur);
  return valeur;
}

}  // namespace korvo
