#include "Librairies/DialoguesKorvo/KvGraphicType.h"

#include <cstdio>

namespace korvo {

TColor TJeuxCouleurs::GetCouleur(TypeEnumFlagCouleurs AFlag) const {
  switch (AFlag) {
    case TypeEnumFlagCouleurs::fcLegere:
      return CouleurLegere;
    case TypeEnumFlagCouleurs::fcClaire:
      return CouleurClaire;
    case TypeEnumFlagCouleurs::fcMoyen1:
      return CouleurMoyen1;
    case TypeEnumFlagCouleurs::fcMoyen2:
      return CouleurMoyen2;
    case TypeEnumFlagCouleurs::fcFoncee:
      return CouleurFoncee;
    case TypeEnumFlagCouleurs::fcSombre:
      return CouleurSombre;
    case TypeEnumFlagCouleurs::fcLight:
      break;
  }
  return CouleurLight;
}

std::string CleJeuxCouleurs(const TJeuxCouleurs& AJeu) {
  std::string cle;
  for (TColor c : {AJeu.CouleurSombre, AJeu.CouleurFoncee, AJeu.CouleurMoyen2, AJeu.CouleurMoyen1, AJeu.CouleurClaire,
                   AJeu.CouleurLegere, AJeu.CouleurLight}) {
    char tampon[12];
    std::snprintf(tampon, sizeof tampon, "%X", static_cast<unsigned>(c));
    cle += tampon;
  }
  return cle;
}

}  // namespace korvo
