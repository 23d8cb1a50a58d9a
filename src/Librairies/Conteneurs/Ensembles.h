// The sorted-set records of the program: TypeEnsembleCardinal (article numbers), TypeEnsembleDateTime and
// TypeEnsembleString.
#pragma once

#include <cstdint>
#include <string>

#include "Librairies/Conteneurs/Ensemble.h"
#include "Librairies/LibrairiesKorvo/DateHeure.h"

namespace korvo {

using TypeEnsembleCardinal = TypeEnsemble<uint32_t>;
using TypeEnsembleDateTime = TypeEnsemble<TDateTime>;
using TypeEnsembleString = TypeEnsemble<std::string>;

extern template class TypeEnsemble<uint32_t>;
extern template class TypeEnsemble<TDateTime>;
extern template class TypeEnsemble<std::string>;

}  // namespace korvo
