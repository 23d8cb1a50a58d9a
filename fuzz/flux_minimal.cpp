// Fuzz target of the client's side of a delta transfer: a minimal stream applied to a fixture copy of a base (the
// rebuilt image refused unless its SHA-256 matches), and the skeleton of the same bytes taken as a base image.
// Refusals are expected; crashes are not.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bases/Bases.h"
#include "bases/moteur/SqueletteNetFichier.h"

namespace {

const std::vector<uint8_t>& Copie() {
  static const std::vector<uint8_t> copie = [] {
    std::ifstream f(KORVO_COPIE_CLIENT, std::ios::binary);
    std::vector<uint8_t> octets{std::istreambuf_iterator<char>(f), {}};
    if (octets.empty()) __builtin_trap();
    return octets;
  }();
  return copie;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  korvo::InitialiserBases();
  Copie();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  using namespace korvo;
  std::vector<uint8_t> image;
  std::string nom, raison;
  // At most 16 MiB rebuilt: a few bytes naming the same block many times must not exhaust memory.
  TUtilitairesSqueletteNetFichier::EcrireDepuisSquelette(donnees, taille, Copie(), image, nom, raison,
                                                         int64_t{16} << 20);
  TMemoryStream flux;
  if (taille) flux.WriteBuffer(donnees, static_cast<int64_t>(taille));
  flux.SetPosition(0);
  TRef<IDecoupeurDonneesBrutes> decoupeur(CreerRef<TDecoupeurDonneesBrutesStandard>());
  TUtilitairesSqueletteNetFichier::SqueletteDImage(flux, decoupeur.get());
  return 0;
}
