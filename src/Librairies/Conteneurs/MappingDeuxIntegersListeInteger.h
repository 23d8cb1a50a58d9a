// TMappingDeuxIntegersListeInteger: the mapping record from pairs of integers (by X, then Y) to lists of signed
// integers (by length, then element by element); reverse lookup unused.
#pragma once

#include <cstdint>

#include "Librairies/Conteneurs/Listes.h"
#include "Librairies/Conteneurs/TemplateMapping.h"
#include "Librairies/Conteneurs/Type_DeuxIntegers.h"

namespace korvo {

using TMappingDeuxIntegersListeInteger =
    TTemplateMapping<TypeDeuxIntegers, TypeListeInteger, TOrdreNaturel<TypeDeuxIntegers>,
                     TOrdreListe<TypeListeInteger>>;
using TIterateurMappingClefDeuxIntegersListeInteger = TMappingDeuxIntegersListeInteger::TIterateurMappingClef;
using TIterateurMappingValeurDeuxIntegersListeInteger = TMappingDeuxIntegersListeInteger::TIterateurMappingValeur;

extern template class TTemplateMapping<TypeDeuxIntegers, TypeListeInteger, TOrdreNaturel<TypeDeuxIntegers>,
                                       TOrdreListe<TypeListeInteger>>;

}  // namespace korvo
