#include "serialisation/Valeurs/Type_CardinalArrayOfTInterval.h"

#include <algorithm>

namespace korvo {

template class TypeListe<TypeCardinalArrayOfTInterval>;

TCardinalDynArray NumerosCardinalArrayOfTInterval(const TCardinalArrayOfTIntervalDynArray& AValeurs) {
  TCardinalDynArray numeros;
  numeros.reserve(AValeurs.size());
  for (const TypeCardinalArrayOfTInterval& v : AValeurs) numeros.push_back(v.Numero);
  std::sort(numeros.begin(), numeros.end());
  numeros.erase(std::unique(numeros.begin(), numeros.end()), numeros.end());
  return numeros;
}

}  // namespace korvo
