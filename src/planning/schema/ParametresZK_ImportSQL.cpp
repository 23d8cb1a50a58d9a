#include "planning/schema/ParametresZK_ImportSQL.h"

namespace korvo {

TParametresImportSQL::TParametresImportSQL() { FValeurs = ValeursParDefaut(); }

TypeParametresImportSQL TParametresImportSQL::ValeursParDefaut() {
  TypeParametresImportSQL v;
  for (size_t i = 0; i < NombreImportsAsciiAutomatiques; ++i) {
    TParametresImportAutoSQL& e = v.Genres[i];
    e.NomFormat = "ImportAutoSQL.xml";
    e.Frequence = FE_Fermeture;
    e.Heure = HeureImportExportParDefaut;
    e.Intervalle = 12;
  }
  return v;
}

TParametresImportAutoSQL TParametresImportSQL::GetRec(TypeImportAsciiAutomatique AType) const {
  return AType < NombreImportsAsciiAutomatiques ? FValeurs.Genres[AType] : ValeursParDefaut().Genres[0];
}

}  // namespace korvo
