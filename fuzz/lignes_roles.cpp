// The helper roles' command-line records and the service units read back: byte 0 picks a "CAW1" line (read, and
// when accepted written again and read back equal), a "CIHB1" line, or a unit's text (its Description= and
// ExecStart= lines). A malformed input raises the readers' errors, never crashes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "CommunProduits/ConfigAdmin/ParamConfigAdminWindows.h"
#include "CommunProduits/ConfigAdmin/ParamInstallationHebergee.h"
#include "CommunProduits/ConfigAdmin/ServiceControlManager.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  if (taille == 0) return 0;
  const std::string_view texte(reinterpret_cast<const char*>(donnees + 1), taille - 1);
  switch (donnees[0] % 3) {
    case 0: {
      korvo::TypeParamConfigAdminWindows p;
      try {
        korvo::LireParamConfigAdminWindows(texte, p);
      } catch (const korvo::Exception&) {
        return 0;
      }
      if (p.ServiceWindows.Action == korvo::TypeGenreActionServiceWindows::GASW_Inconnue) return 0;
      std::string ligne;
      try {
        ligne = korvo::EcrireParamConfigAdminWindows(p);
      } catch (const korvo::EArgumentException&) {
        return 0;  // a double quote, refused at writing
      }
      korvo::TypeParamConfigAdminWindows relu;
      korvo::LireParamConfigAdminWindows(ligne, relu);
      if (!(relu == p)) __builtin_trap();
      break;
    }
    case 1: {
      korvo::TypeParamInstallationHebergee p;
      try {
        korvo::LireParamInstallationHebergee(texte, p);
      } catch (const korvo::Exception&) {
        return 0;
      }
      break;
    }
    default: {
      std::string titre, commande;
      korvo::LireTexteUnite(texte, titre, commande);
      break;
    }
  }
  return 0;
}
