#include "serialisation/Valeurs/MappingCardinalDomaine.h"

namespace korvo {

template class TTemplateMapping<uint32_t, TypeDomaine, TOrdreNaturel<uint32_t>, TOrdreDomaineAssociation>;

}  // namespace korvo
