// The binary reader of objects, results, serialisable exceptions and typed parameters fed with arbitrary bytes:
// a malformed input raises, never crashes, never allocates beyond the bytes it was given. The first byte picks
// the reader (result, exception, parameter) and the formatter (plain or sized).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "serialisation/BinaryFormatter.h"
#include "serialisation/Erreur.h"
#include "serialisation/Parametres.h"
#include "serialisation/Serialisation.h"

namespace {

void Lire(korvo::IFormatter* f, int genre) {
  using namespace korvo;
  switch (genre) {
    case 0: {
      TRef<IResultat> r = Supports<IResultat>(f->LireInterface(TFSTout::Format(), TResultat::ClasseStatique()));
      if (r) r->GetTousLesResultats();
      break;
    }
    case 1: {
      std::unique_ptr<EExceptionSerialisable> e(LireObjet<EExceptionSerialisable>(f, TFSTout::Format()));
      if (e) {
        try {
          e->Lever();
        } catch (const Exception&) {
        }
      }
      break;
    }
    default: {
      TRef<ICustomParametre> p =
          Supports<ICustomParametre>(f->LireInterface(TFSTout::Format(), TCustomParametre::ClasseStatique()));
      if (p) p->GetNom();
      break;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  korvo::InitialiserSerialisation();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  if (taille < 1) return 0;
  const int selecteur = donnees[0] % 6;
  korvo::TBytesStream flux(std::vector<uint8_t>(donnees + 1, donnees + taille));
  std::unique_ptr<korvo::TBinaryFormatter> formateur;
  if (selecteur % 2)
    formateur = std::make_unique<korvo::TBinaryFormatterWithSize>(nullptr, false, &flux);
  else
    formateur = std::make_unique<korvo::TBinaryFormatter>(nullptr, false, &flux);
  try {
    Lire(formateur.get(), selecteur / 2);
  } catch (const korvo::Exception&) {
  }
  return 0;
}
