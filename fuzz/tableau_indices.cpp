// Arrays of article numbers read from stored or received bytes: every input either reads back as a count within
// the bytes and a capacity in whole steps, written again as the same bytes, or raises the read error.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Flux.h"
#include "planning/placement/TableauIndices.h"
#include "serialisation/BinaryFormatter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  using namespace korvo;
  const std::vector<uint8_t> octets(donnees, donnees + taille);
  TTableauIndices t;
  try {
    TBytesStream flux(octets);
    TBinaryFormatter f(nullptr, false, &flux);
    t.Deserialiser(&f, nullptr);
  } catch (const EReadError&) {
    return 0;
  }
  if (t.Nombre() < 0 || t.Nombre() > t.Capacite() || t.Capacite() % t.Pas() != 0 ||
      static_cast<size_t>(t.Nombre()) * 4 + 4 > taille)
    __builtin_trap();
  TBytesStream sortie;
  TBinaryFormatter f(nullptr, false, &sortie);
  t.Serialiser(&f, nullptr);
  const std::vector<uint8_t> ecrits = sortie.Bytes();
  if (ecrits.size() > taille || std::memcmp(ecrits.data(), donnees, ecrits.size()) != 0) __builtin_trap();
  return 0;
}
