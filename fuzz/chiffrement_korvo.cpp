// Cipher texts of the system's keystream cipher and hexadecimal texts as they come from stored bases and the
// network: every reader must refuse or decode them without reading past their end.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "Librairies/LibrairiesKorvo/Cryptographie/ChiffrementKorvo.h"
#include "Librairies/LibrairiesKorvo/Cryptographie/Cryptographie.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  const std::vector<uint8_t> chiffre(donnees, donnees + taille);
  std::vector<uint8_t> clair;
  if (korvo::TryDechiffrerKorvo(chiffre, clair) && clair.size() + 5 > taille) __builtin_trap();
  std::string texte;
  korvo::TryDechiffrerKorvoTexte(chiffre, texte);
  try {
    uint8_t sortie[64];
    korvo::DechiffrerKorvoTampon(donnees, taille, sortie, sizeof sortie);
    korvo::DechiffrerEnChaineUnicode(donnees, taille);
  } catch (const korvo::ERangeError&) {
  }
  uint8_t octets[32];
  korvo::TryHexaEnOctets(std::string_view(reinterpret_cast<const char*>(donnees), taille), octets,
                         std::min<size_t>(taille / 2, sizeof octets));
  return 0;
}
