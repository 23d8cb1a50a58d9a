#include "Librairies/Conteneurs/MappingCardinalListeCardinal.h"

namespace korvo {

template class TTemplateMapping<uint32_t, TypeListeCardinal, TOrdreNaturel<uint32_t>, TOrdreListe<TypeListeCardinal>>;

}  // namespace korvo
