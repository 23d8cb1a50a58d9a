// The sorted-set records of the program: TypeEnsembleCardinal (article numbers), TypeEnsembleDateTime,
// TypeEnsembleString and TypeEnsembleObjet (object references, not owned, ordered by address).
#pragma once

#include <cstdint>
#include <string>

#include "Librairies/Conteneurs/Ensemble.h"
#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "Librairies/LibrairiesKorvo/Objet.h"

namespace korvo {

using TypeEnsembleCardinal = TypeEnsemble<uint32_t>;
using TypeEnsembleDateTime = TypeEnsemble<TDateTime>;
using TypeEnsembleString = TypeEnsemble<std::string>;
using TypeEnsembleObjet = TypeEnsemble<TObjet*>;

extern template class TypeEnsemble<uint32_t>;
extern template class TypeEnsemble<TDateTime>;
extern template class TypeEnsemble<std::string>;
extern template class TypeEnsemble<TObjet*>;

}  // namespace korvo
