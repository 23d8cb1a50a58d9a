// TypeOptionsCommunProduitsFichiersInternet: the process-wide switches of the declared web files (bundles, resource
// or disk reading, debug files, strict mode) and of the obfuscation of files read from disk.
#pragma once

#include <cstdint>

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

// The one process-wide instance, initialised from the defaults above.
TypeOptionsCommunProduitsFichiersInternet& OptionsCommunProduitsFichiersInternet();
// Puts every option back to its initial value.
void ReinitialiserOptionsCommunProduitsFichiersInternet();

}  // namespace korvo
