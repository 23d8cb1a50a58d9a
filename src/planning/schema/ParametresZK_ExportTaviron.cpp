#include "planning/schema/ParametresZK_ExportTaviron.h"

namespace korvo {

TParametresExportTaviron::TParametresExportTaviron() { FValeurs = ValeursParDefaut(); }

TypeParametresExportTaviron TParametresExportTaviron::ValeursParDefaut() {
  TypeParametresExportTaviron v;
  {
    TParametresExportAutoTaviron& e = v.Parametres;
    e.Frequence = FE_Fermeture;
    e.Heure = HeureImportExportParDefaut;
    e.Intervalle = 12;
    e.GestionGroupe = GGEP_ConservationDansListeGroupe;
  }
  return v;
}

}  // namespace korvo
