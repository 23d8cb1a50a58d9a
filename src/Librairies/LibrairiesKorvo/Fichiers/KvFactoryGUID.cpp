#include "Librairies/LibrairiesKorvo/Fichiers/KvFactoryGUID.h"

namespace korvo {

std::string TKvFactoryGUID::CreateGUIDHexa() {
  static constexpr char chiffres[] = "0123456789ABCDEF";
  std::string r;
  for (uint8_t o : CreateTGUID().Octets()) {
    r += chiffres[o >> 4];
    r += chiffres[o & 15];
  }
  return r;
}

}  // namespace korvo
