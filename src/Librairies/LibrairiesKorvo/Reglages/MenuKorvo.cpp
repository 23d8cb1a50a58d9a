#include "Librairies/LibrairiesKorvo/Reglages/MenuKorvo.h"

#include "Librairies/LibrairiesKorvo/Registre.h"
#include "Librairies/LibrairiesKorvo/Reglages/OptionsCommunProduits.h"
#include "Librairies/LibrairiesKorvo/Reglages/OptionsWrapper.h"

namespace korvo {

bool TMenuKorvo::EstVisible() {
  if (!OptionsCommunProduits().VerifRegistreMenuKorvo) return true;
  TRegistre registre;
  return registre.LireClef(CleRegistreUsageInterne, ValeurMenuKorvo) == "1";
}

}  // namespace korvo
