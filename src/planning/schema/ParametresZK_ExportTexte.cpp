#include "planning/schema/ParametresZK_ExportTexte.h"

namespace korvo {

TParametresExportTexte::TParametresExportTexte() { FValeurs = ValeursParDefaut(); }

TypeParametresExportTexte TParametresExportTexte::ValeursParDefaut() {
  TypeParametresExportTexte v;
  for (size_t i = 0; i < NombreExportsAsciiAutomatiques; ++i) {
    TParametresExportAutoASCII& e = v.Genres[i];
    e.NomFormat = "ExportAuto.xml";
    e.NomFichier = "EXPAUTO_" + std::string(CleExportAsciiAutomatique(static_cast<TypeExportAsciiAutomatique>(i)));
    e.Extension = ".txt";
    e.Frequence = FE_Fermeture;
    e.Heure = HeureImportExportParDefaut;
    e.Intervalle = 12;
  }
  return v;
}

TParametresExportAutoASCII TParametresExportTexte::GetRec(TypeExportAsciiAutomatique AType) const {
  return AType < NombreExportsAsciiAutomatiques ? FValeurs.Genres[AType] : ValeursParDefaut().Genres[0];
}

}  // namespace korvo
