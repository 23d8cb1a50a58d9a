// Serialisable typed arrays and byte streams read from arbitrary bytes, as they arrive in network orders and
// base streams: byte 0 picks the reader (the array as an object, the array's own reading into an existing one,
// the byte stream as an object) and the formatter (plain or sized). A malformed input raises, never crashes,
// and a count is never believed beyond the bytes left.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "serialisation/BinaryFormatter.h"
#include "serialisation/FluxSerialisable.h"
#include "serialisation/Serialisation.h"
#include "serialisation/TableauxTypes.h"

namespace {

void Lire(korvo::TBinaryFormatter& f, int genre, size_t taille) {
  using namespace korvo;
  switch (genre) {
    case 0: {
      TProprio<TArrayOfString> t(LireObjet<TArrayOfString>(&f, TFSTout::Format()));
      if (!t) return;
      // The texts come from the input's bytes; decoded from the ANSI code page to UTF-8 a byte takes at most 3.
      size_t octets = 0;
      for (const std::string& e : *t) octets += e.size();
      if (octets > 3 * taille) __builtin_trap();
      t->Trier(t->GetModeComparaison(), nullptr);
      TProprio<TCustomArray> clone(t->Cloner());
      break;
    }
    case 1: {
      TProprio<TArrayOfString> t(Creer<TArrayOfString>(0, 100));
      t->Ajouter("existant");
      t->Deserialiser(&f, TFSTout::Format());
      if (t->GetNombre() < 0 || t->GetNombre() > t->GetTaille()) __builtin_trap();
      break;
    }
    default: {
      std::unique_ptr<TFluxSerialisable> flux(LireObjet<TFluxSerialisable>(&f, TFSTout::Format()));
      if (flux && flux->GetSize() > static_cast<int64_t>(taille)) __builtin_trap();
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
  std::unique_ptr<korvo::TBinaryFormatter> f;
  if (selecteur % 2)
    f = std::make_unique<korvo::TBinaryFormatterWithSize>(nullptr, false, &flux);
  else
    f = std::make_unique<korvo::TBinaryFormatter>(nullptr, false, &flux);
  try {
    Lire(*f, selecteur / 2, taille);
  } catch (const korvo::Exception&) {
  }
  return 0;
}
