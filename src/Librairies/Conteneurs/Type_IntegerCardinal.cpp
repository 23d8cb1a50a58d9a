#include "Librairies/Conteneurs/Type_IntegerCardinal.h"

namespace korvo {

template class TypeEnsemble<TypeIntegerCardinal>;

}  // namespace korvo
