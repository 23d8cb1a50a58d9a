#include "Librairies/Conteneurs/MappingIntegerInteger.h"

namespace korvo {

template class TTemplateMapping<int32_t, int32_t>;

}  // namespace korvo
