#include "Librairies/LibrairiesKorvo/Fichiers/KvFactoryGUID.h"
#include "Librairies/LibrairiesKorvo/Cryptographie/Cryptographie.h"

namespace korvo {

std::string TKvFactoryGUID::CreateGUIDHexa() {
  const auto octets = CreateTGUID().Octets();
  return OctetsEnHexa(octets.data(), octets.size());
}

}  // namespace korvo
