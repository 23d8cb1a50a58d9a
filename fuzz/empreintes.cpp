// Fuzz target of a client's block fingerprints as the server reads them: any error gives an empty list; crashes and
// oversized allocations are not expected.
#include <cstddef>
#include <cstdint>

#include "bases/Bases.h"
#include "bases/moteur/SqueletteNetFichier.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  korvo::InitialiserBases();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  int32_t tailleEmpreinte = 0;
  korvo::TListeEmpreintes liste;
  korvo::TUtilitairesSqueletteNetFichier::DeserialiserEmpreintes(donnees, taille, tailleEmpreinte, liste);
  // What was read fits in the bytes given.
  size_t blocs = 0;
  for (const auto& element : liste) blocs += element.Empreintes.size();
  if (blocs * korvo::kTailleEmpreinteBloc > taille) __builtin_trap();
  return 0;
}
