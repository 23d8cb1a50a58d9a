#include "planning/schema/ParametresZK_ImportTexte.h"

namespace korvo {

TParametresImportTexte::TParametresImportTexte() { FValeurs = ValeursParDefaut(); }

TypeParametresImportTexte TParametresImportTexte::ValeursParDefaut() {
  TypeParametresImportTexte v;
  for (size_t i = 0; i < NombreImportsAsciiAutomatiques; ++i) {
    TParametresImportAutoASCII& e = v.Genres[i];
    e.NomFormat = "ImportAuto.xml";
    e.Frequence = FE_Fermeture;
    e.Heure = HeureImportExportParDefaut;
    e.Intervalle = 12;
  }
  return v;
}

TParametresImportAutoASCII TParametresImportTexte::GetRec(TypeImportAsciiAutomatique AType) const {
  return AType < NombreImportsAsciiAutomatiques ? FValeurs.Genres[AType] : ValeursParDefaut().Genres[0];
}

}  // namespace korvo
