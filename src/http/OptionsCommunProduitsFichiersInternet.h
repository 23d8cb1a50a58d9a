// TypeOptionsCommunProduitsFichiersInternet: the process-wide switches of the declared web files (bundles, resource
// or disk reading, debug files, strict mode) and of the obfuscation of files read from disk.
#pragma once

#include <boost/describe.hpp>
#include <cstdint>
#include <span>
#include <string_view>

#include "Librairies/LibrairiesKorvo/Reglages/DeclOption.h"

namespace korvo {

struct TypeOptionsOffuscateurFichiersInternet {
  bool ActiverOffuscateurJs = false;
  bool ActiverOffuscateurCss = false;
  bool ActiverTrace = false;
  bool SupprimerCommentaires = false;
  bool SupprimerCaracteresInutile = false;
  bool SupprimerAssert = false;
  bool SupprimerZonesDebug = false;
  // 0: no limit.
  int32_t MaxCaracteresLigne = 0;
};

struct TypeOptionsCommunProduitsFichiersInternet {
  bool ActiverRegroupementJS = true;
  bool ActiverRegroupementCss = true;
  bool ActiverLectureRessource = true;
  bool InclureFichiersDebug = false;
  bool ActiverStrictMode = false;
  TypeOptionsOffuscateurFichiersInternet Offuscateur;
};

inline constexpr const char* NomOptionsCommunProduitsFichiersInternet = "Options CommunProduits Fichiers Internet";

// The descriptions of the option set (Librairies/LibrairiesKorvo/Reglages/OptionsWrapperRTTI.h).
BOOST_DESCRIBE_STRUCT(TypeOptionsOffuscateurFichiersInternet, (),
                      (ActiverOffuscateurJs, ActiverOffuscateurCss, ActiverTrace, SupprimerCommentaires,
                       SupprimerCaracteresInutile, SupprimerAssert, SupprimerZonesDebug, MaxCaracteresLigne))
BOOST_DESCRIBE_STRUCT(TypeOptionsCommunProduitsFichiersInternet, (),
                      (ActiverRegroupementJS, ActiverRegroupementCss, ActiverLectureRessource, InclureFichiersDebug,
                       ActiverStrictMode, Offuscateur))
constexpr std::string_view DeclNomOptions(const TypeOptionsCommunProduitsFichiersInternet*) {
  return NomOptionsCommunProduitsFichiersInternet;
}
std::span<const TDeclOption> DeclOptions(const TypeOptionsCommunProduitsFichiersInternet*);
std::span<const TDeclOption> DeclOptions(const TypeOptionsOffuscateurFichiersInternet*);

// The one process-wide instance, initialised from the defaults above.
TypeOptionsCommunProduitsFichiersInternet& OptionsCommunProduitsFichiersInternet();
// Puts every option back to its initial value.
void ReinitialiserOptionsCommunProduitsFichiersInternet();

}  // namespace korvo
