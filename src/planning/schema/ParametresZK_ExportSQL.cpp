#include "planning/schema/ParametresZK_ExportSQL.h"

namespace korvo {

TParametresExportSQL::TParametresExportSQL() { FValeurs = ValeursParDefaut(); }

TypeParametresExportSQL TParametresExportSQL::ValeursParDefaut() {
  TypeParametresExportSQL v;
  {
    TParametresExportAutoSQL& e = v.Parametres;
    e.Frequence = FE_Fermeture;
    e.Heure = HeureImportExportParDefaut;
    e.Intervalle = 12;
    e.Format = FSSQL_Aucun;
    e.NomFichier = "_ZK_SQL.sql";
    e.Encodage = TEF_Utf8;
  }
  return v;
}

}  // namespace korvo
