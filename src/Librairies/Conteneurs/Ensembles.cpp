#include "Librairies/Conteneurs/Ensembles.h"

namespace korvo {

template class TypeEnsemble<uint32_t>;
template class TypeEnsemble<TDateTime>;
template class TypeEnsemble<std::string>;
template class TypeEnsemble<TObjet*>;

}  // namespace korvo
