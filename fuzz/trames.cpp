// Frames cut from arbitrary bytes, with inflation, under a small and the largest frame limit.
#include <cstddef>
#include <cstdint>
#include <span>

#include "Librairies/ReseauKorvo/Trames.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  using namespace korvo;
  std::span<const uint8_t> octets(donnees, taille);
  for (uint32_t limite : {uint32_t{65536}, kTailleMaxTrame}) {
    TDecoupeurTrames decoupeur(limite);
    // In two pieces, so that frames straddle reads.
    const size_t coupe = taille / 3;
    size_t total = 0;
    auto surTrame = [&](std::span<const uint8_t> charge) {
      total += charge.size();
      return true;
    };
    if (decoupeur.Ajouter(octets.first(coupe), surTrame) == ETR_Aucune)
      decoupeur.Ajouter(octets.subspan(coupe), surTrame);
    (void)total;
  }
  std::vector<uint8_t> sortie;
  DecompresserCharge(octets, sortie, 1 << 20);
  return 0;
}
