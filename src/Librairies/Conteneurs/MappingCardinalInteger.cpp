#include "Librairies/Conteneurs/MappingCardinalInteger.h"

namespace korvo {

template class TTemplateMapping<uint32_t, int32_t>;

}  // namespace korvo
