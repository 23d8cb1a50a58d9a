#include "Librairies/Conteneurs/Listes.h"

namespace korvo {

template class TypeListe<uint32_t>;
template class TypeListe<int32_t>;
template class TypeListe<TObjet*>;
template class TypeListe<std::string>;

TCardinalDynArray TableauEnCardinalDynArray(TTableauOuvert<uint32_t> AValeurs) {
  return TCardinalDynArray(AValeurs.begin(), AValeurs.end());
}

TIntegerDynArray TableauEnIntegerDynArray(TTableauOuvert<int32_t> AValeurs) {
  return TIntegerDynArray(AValeurs.begin(), AValeurs.end());
}

}  // namespace korvo
