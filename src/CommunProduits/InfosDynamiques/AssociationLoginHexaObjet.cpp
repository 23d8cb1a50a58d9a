#include "CommunProduits/InfosDynamiques/AssociationLoginHexaObjet.h"

#include "CommunProduits/InfosDynamiques/HachageLookup3.h"

namespace korvo {

uint32_t TComparateurLoginsChiffres::Hacher(const TypeLoginChiffre& ALogin) {
  if (ALogin.ValeurEnClair().empty() && !ALogin.EstVide())
    throw Exception(LireChaine(AssociationLoginHexaObjet_RS_ErreurDechiffrement));
  return hashlittle(ALogin.ValeurEnClair(), 0);
}

}  // namespace korvo
