// TMappingCardinalInteger: the mapping record from unsigned 32-bit keys to signed 32-bit values.
#pragma once

#include <cstdint>

#include "Librairies/Conteneurs/TemplateMapping.h"

namespace korvo {

using TMappingCardinalInteger = TTemplateMapping<uint32_t, int32_t>;
using TIterateurMappingClefCardinalInteger = TMappingCardinalInteger::TIterateurMappingClef;
using TIterateurMappingValeurCardinalInteger = TMappingCardinalInteger::TIterateurMappingValeur;

extern template class TTemplateMapping<uint32_t, int32_t>;

}  // namespace korvo
