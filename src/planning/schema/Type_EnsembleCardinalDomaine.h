// TypeEnsembleCardinalDomaine: the sorted set of (article number, week set) pairs, by number then by the week
// sets' order; two pairs of one number with different weeks are both kept.
#pragma once

#include "Librairies/Conteneurs/Ensemble.h"
#include "serialisation/Valeurs/SupMethodesDomaine.h"

namespace korvo {

using TypeEnsembleCardinalDomaine = TypeEnsemble<TypeCardinalDomaine, TOrdreCardinalDomaine>;

// A (number, weeks) pair.
inline TypeCardinalDomaine CardinalDomaine(uint32_t ANumero, const TypeDomaine& ADomaine) {
  TypeCardinalDomaine c;
  c.Numero = ANumero;
  c.Domaine = ADomaine;
  return c;
}

}  // namespace korvo
