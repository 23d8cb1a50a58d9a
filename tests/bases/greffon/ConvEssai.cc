// A base-conversion plug-in for the tests: an "older" image is the image of a current file behind the eight bytes
// "ANCIEN1\0"; the conversion drops them.
#include <cstdlib>
#include <cstring>

#include "bases/GreffonConversionBase.h"

namespace {
constexpr char kMagie[8] = {'A', 'N', 'C', 'I', 'E', 'N', '1', '\0'};
}

extern "C" {

__attribute__((visibility("default"))) int32_t VersionEstGeree(const uint8_t* entete, size_t taille) {
  return taille >= sizeof kMagie && std::memcmp(entete, kMagie, sizeof kMagie) == 0 ? 1 : 0;
}

__attribute__((visibility("default"))) int32_t Convertir(const uint8_t* image, size_t taille, uint8_t** resultat,
                                                         size_t* tailleResultat) {
  if (taille < sizeof kMagie) return 1;
  const size_t reste = taille - sizeof kMagie;
  *resultat = static_cast<uint8_t*>(std::malloc(reste > 0 ? reste : 1));
  if (!*resultat) return 2;
  std::memcpy(*resultat, image + sizeof kMagie, reste);
  *tailleResultat = reste;
  return 0;
}

__attribute__((visibility("default"))) void LibererMemoire(uint8_t* memoire) { std::free(memoire); }
}
