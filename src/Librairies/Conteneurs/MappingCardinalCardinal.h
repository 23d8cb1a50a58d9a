// TMappingCardinalCardinal: the mapping record from unsigned 32-bit keys to unsigned 32-bit values.
#pragma once

#include <cstdint>

#include "Librairies/Conteneurs/TemplateMapping.h"

namespace korvo {

using TMappingCardinalCardinal = TTemplateMapping<uint32_t, uint32_t>;
using TIterateurMappingClefCardinalCardinal = TMappingCardinalCardinal::TIterateurMappingClef;
using TIterateurMappingValeurCardinalCardinal = TMappingCardinalCardinal::TIterateurMappingValeur;

extern template class TTemplateMapping<uint32_t, uint32_t>;

}  // namespace korvo
