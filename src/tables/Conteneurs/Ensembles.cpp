#include "Ensembles.h"

namespace korvo {

template class TypeEnsemble<uint32_t>;
template class TypeEnsemble<double>;
template class TypeEnsemble<std::string>;

}  // namespace korvo
