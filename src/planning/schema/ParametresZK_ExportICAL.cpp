#include "planning/schema/ParametresZK_ExportICAL.h"

namespace korvo {

TParametresExportICAL::TParametresExportICAL() { FValeurs = ValeursParDefaut(); }

TypeParametresExportICAL TParametresExportICAL::ValeursParDefaut() {
  TypeParametresExportICAL v;
  for (size_t i = 0; i < NombreGenresRessourceImp; ++i) {
    TParametresExportAutoICAL& e = v.Genres[i];
    e.Repertoire = "C:\\ICAL";
    e.Extension = ".ics";
    e.Frequence = FE_Fermeture;
    e.Heure = HeureImportExportParDefaut;
    e.Intervalle = 12;
    e.NomFichierAvecCleUnique = true;
  }
  return v;
}

TParametresExportAutoICAL TParametresExportICAL::GetRec(TypeGenreRessourceImp AType) const {
  return AType < NombreGenresRessourceImp ? FValeurs.Genres[AType] : ValeursParDefaut().Genres[0];
}

}  // namespace korvo
