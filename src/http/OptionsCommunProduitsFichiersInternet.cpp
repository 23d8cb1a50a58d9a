#include "http/OptionsCommunProduitsFichiersInternet.h"

namespace korvo {

namespace {
constexpr TDeclOption DeclFichiers[] = {
    {"ActiverRegroupementJS", "Activer le regroupement des fichiers internet"},
    {"ActiverRegroupementCss", "Activer le regroupement des fichiers css"},
    {"ActiverLectureRessource", "Activer la lecture des fichiers internet dans un fichier ressource"},
    {"InclureFichiersDebug", "Inclure les fichiers de debug"},
    {"ActiverStrictMode", "Activer Strict mode (js)"}};
constexpr TDeclOption DeclOffuscateur[] = {
    {"ActiverOffuscateurJs", "Activer offuscateur Javascript"},
    {"ActiverOffuscateurCss", "Activer offuscateur Css"},
    {"ActiverTrace", "Activer trace offuscateur"},
    {"SupprimerCommentaires", "Supprimer les commentaires"},
    {"SupprimerCaracteresInutile", "Supprimer les caracteres inutiles (fichiers Js)"},
    {"SupprimerAssert", "Supprimer les assert (fichiers Js)"},
    {"SupprimerZonesDebug", "Supprimer les zones DEBUG \"/*[IFDEBUG]*/\""},
    {"MaxCaracteresLigne", "Nombre Max de caracteres par ligne (0 : pas de contrôle)"}};
}  // namespace

std::span<const TDeclOption> DeclOptions(const TypeOptionsCommunProduitsFichiersInternet*) { return DeclFichiers; }
std::span<const TDeclOption> DeclOptions(const TypeOptionsOffuscateurFichiersInternet*) { return DeclOffuscateur; }

TypeOptionsCommunProduitsFichiersInternet& OptionsCommunProduitsFichiersInternet() {
  static TypeOptionsCommunProduitsFichiersInternet options;
  return options;
}

void ReinitialiserOptionsCommunProduitsFichiersInternet() {
  OptionsCommunProduitsFichiersInternet() = TypeOptionsCommunProduitsFichiersInternet{};
}

}  // namespace korvo
