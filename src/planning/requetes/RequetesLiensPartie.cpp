#include "planning/requetes/RequetesLiensPartie.h"

#include "planning/requetes/RequetesRessources.h"
#include "planning/schema/TableZK_LiensPartie.h"

namespace korvo {

bool TRequetesLiensPartie::LienEntreClassesDifferentes(uint32_t ALien) const {
  TypeLiensPartie lien;
  XiLiensPartie->LireArticleExistant(ALien, lien);
  return RequetesRessources->RessourceMere(lien.NumeroRessource1) !=
         RequetesRessources->RessourceMere(lien.NumeroRessource2);
}

}  // namespace korvo
