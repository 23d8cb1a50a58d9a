#include "planning/schema/Type_ImportExportAutomatique.h"

#include <array>

namespace korvo {

namespace {
constexpr std::array<std::string_view, NombreExportsAsciiAutomatiques> kClesExports{
    "Matieres",     "Enseignants", "Groupes",        "Promotions",     "Salles",         "Etudiants",
    "Cursus",       "Cours",       "Calendrier",     "BaseStatutaire", "MatieresPerso.", "Parents",
    "Logisticiens", "Entreprises", "MaitresDeStage", "Stages"};
constexpr std::array<std::string_view, NombreImportsAsciiAutomatiques> kClesImports{
    "Matieres", "Enseignants",  "Groupes",     "Promotions",     "Salles",         "Etudiants",
    "Cursus",   "Cours",        "Calendrier",  "BaseStatutaire", "MatieresPerso.", "LiensTDOptions",
    "Parents",  "Logisticiens", "Entreprises", "MaitresDeStage", "Stages"};
}  // namespace

std::string_view CleExportAsciiAutomatique(TypeExportAsciiAutomatique AType) {
  return AType < kClesExports.size() ? kClesExports[AType] : std::string_view();
}

std::string_view CleImportAsciiAutomatique(TypeImportAsciiAutomatique AType) {
  return AType < kClesImports.size() ? kClesImports[AType] : std::string_view();
}

}  // namespace korvo
