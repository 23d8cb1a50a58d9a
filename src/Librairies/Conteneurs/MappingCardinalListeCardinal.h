// TMappingCardinalListeCardinal: the mapping record from unsigned 32-bit keys to lists of unsigned numbers (by length,
// then element by element).
#pragma once

#include <cstdint>

#include "Librairies/Conteneurs/Listes.h"
#include "Librairies/Conteneurs/TemplateMapping.h"

namespace korvo {

using TMappingCardinalListeCardinal =
    TTemplateMapping<uint32_t, TypeListeCardinal, TOrdreNaturel<uint32_t>, TOrdreListe<TypeListeCardinal>>;
using TIterateurMappingClefCardinalListeCardinal = TMappingCardinalListeCardinal::TIterateurMappingClef;
using TIterateurMappingValeurCardinalListeCardinal = TMappingCardinalListeCardinal::TIterateurMappingValeur;

extern template class TTemplateMapping<uint32_t, TypeListeCardinal, TOrdreNaturel<uint32_t>,
                                       TOrdreListe<TypeListeCardinal>>;

}  // namespace korvo
