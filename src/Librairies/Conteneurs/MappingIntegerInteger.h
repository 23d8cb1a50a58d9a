// TMappingIntegerInteger: the mapping record from signed 32-bit keys to signed 32-bit values; used with the reverse
// lookup.
#pragma once

#include <cstdint>

#include "Librairies/Conteneurs/TemplateMapping.h"

namespace korvo {

using TMappingIntegerInteger = TTemplateMapping<int32_t, int32_t>;
using TIterateurMappingClefIntegerInteger = TMappingIntegerInteger::TIterateurMappingClef;
using TIterateurMappingValeurIntegerInteger = TMappingIntegerInteger::TIterateurMappingValeur;

extern template class TTemplateMapping<int32_t, int32_t>;

}  // namespace korvo
