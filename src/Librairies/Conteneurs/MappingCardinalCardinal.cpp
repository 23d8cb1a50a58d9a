#include "Librairies/Conteneurs/MappingCardinalCardinal.h"

namespace korvo {

template class TTemplateMapping<uint32_t, uint32_t>;

}  // namespace korvo
