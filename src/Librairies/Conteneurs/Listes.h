// The list records of the program: TypeListeCardinal (article numbers), TypeListeInteger, TypeListeObjet
// (references, not owned) and TypeListeString, with the open-array conversions.
#pragma once

#include <cstdint>
#include <string>

#include "Librairies/Conteneurs/Liste.h"
#include "Librairies/LibrairiesKorvo/Objet.h"

namespace korvo {

using TypeListeCardinal = TypeListe<uint32_t>;
using TypeListeInteger = TypeListe<int32_t>;
using TypeListeObjet = TypeListe<TObjet*>;
using TypeListeString = TypeListe<std::string>;

extern template class TypeListe<uint32_t>;
extern template class TypeListe<int32_t>;
extern template class TypeListe<TObjet*>;
extern template class TypeListe<std::string>;

// A new dynamic array holding the elements of an open array.
TCardinalDynArray TableauEnCardinalDynArray(TTableauOuvert<uint32_t> AValeurs);
TIntegerDynArray TableauEnIntegerDynArray(TTableauOuvert<int32_t> AValeurs);

}  // namespace korvo
