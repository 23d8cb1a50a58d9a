#include "Librairies/Conteneurs/MappingDeuxIntegersListeInteger.h"

namespace korvo {

template class TTemplateMapping<TypeDeuxIntegers, TypeListeInteger, TOrdreNaturel<TypeDeuxIntegers>,
                                TOrdreListe<TypeListeInteger>>;

}  // namespace korvo
