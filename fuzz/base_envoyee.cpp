// Fuzz target of the bytes a client sends with a whole base: the full stream of the base with what follows it (odd
// first byte), and the external-file part (even first byte). Refusals are expected; crashes and entries larger than
// the bytes given are not.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "bases/Bases.h"
#include "bases/GestionFlux.h"
#include "bases/moteur/SqueletteNetFichier.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  korvo::InitialiserBases();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  if (taille < 1) return 0;
  const uint8_t* corps = donnees + 1;
  const size_t reste = taille - 1;
  if (donnees[0] & 1) {
    std::string nom;
    std::vector<uint8_t> image;
    size_t lus = 0;
    if (korvo::TUtilitairesSqueletteNetFichier::LireFluxComplet(corps, reste, nom, image, &lus) &&
        (lus > reste || image.size() > reste))
      __builtin_trap();
    return 0;
  }
  korvo::TypePartieFichiersExternes partie;
  try {
    korvo::LirePartieFichiersExternes(corps, reste, partie);
  } catch (const std::exception&) {
  }
  size_t octets = 0;
  for (const auto& c : partie.Creations) octets += c.Contenu.size();
  if (octets > reste) __builtin_trap();
  return 0;
}
