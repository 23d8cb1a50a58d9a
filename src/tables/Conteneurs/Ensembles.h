// The sorted-set records of the program: TypeEnsembleCardinal (article numbers), TypeEnsembleDateTime
// (date-times as days since 1899-12-30) and TypeEnsembleString.
#pragma once

#include <cstdint>
#include <string>

#include "Ensemble.h"

namespace korvo {

using TypeEnsembleCardinal = TypeEnsemble<uint32_t>;
using TypeEnsembleDateTime = TypeEnsemble<double>;
using TypeEnsembleString = TypeEnsemble<std::string>;

extern template class TypeEnsemble<uint32_t>;
extern template class TypeEnsemble<double>;
extern template class TypeEnsemble<std::string>;

}  // namespace korvo
