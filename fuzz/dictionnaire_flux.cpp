// The stream dictionary read from arbitrary bytes, as a received object is: its class name, then its form. The
// first byte picks the formatter's exceptions on (even) or off (odd).
#include <cstddef>
#include <cstdint>
#include <memory>

#include "Librairies/LibrairiesKorvo/Encodage.h"
#include "Librairies/LibrairiesKorvo/Flux.h"
#include "Librairies/LibrairiesKorvo/Fondation.h"
#include "serialisation/BinaryFormatter.h"
#include "serveur/DictionnaireFlux.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  korvo::InitialiserFondation();
  korvo::InitialiserDictionnaireFlux();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  using namespace korvo;
  if (taille < 1) return 0;
  TMemoryStream flux;
  flux.WriteBuffer(donnees + 1, static_cast<int64_t>(taille - 1));
  flux.SetPosition(0);
  TBinaryFormatter f(&TEncodage::UTF8(), false, &flux);
  f.SetAvecExceptions(donnees[0] % 2 == 0);
  try {
    std::unique_ptr<TDictionnaireFlux> lu(LireObjet<TDictionnaireFlux>(&f, TFSTout::Format()));
    if (lu) lu->GetFlux("IDFichier");
  } catch (const Exception&) {
  }
  return 0;
}
