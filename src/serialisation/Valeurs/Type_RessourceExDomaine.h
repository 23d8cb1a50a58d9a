// TypeRessourceExDomaine: a resource with the weeks concerned, and its sorted set and list.
#pragma once

#include <boost/describe.hpp>

#include <vector>

#include "Librairies/Conteneurs/Ensemble.h"
#include "Librairies/Conteneurs/Liste.h"
#include "serialisation/Valeurs/Domaine.h"
#include "serialisation/Valeurs/Type_RessourceEx.h"

namespace korvo {

struct TypeRessourceExDomaine {
  TypeRessourceEx RessourceEx;
  TypeDomaine Domaine;

  void Init(const TypeRessourceEx& ARessourceEx, const TypeDomaine& ADomaine) {
    RessourceEx = ARessourceEx;
    Domaine = ADomaine;
  }
  friend bool operator==(const TypeRessourceExDomaine& a, const TypeRessourceExDomaine& b) {
    return a.RessourceEx == b.RessourceEx && a.Domaine == b.Domaine;
  }
  // The resource first, then the week sets' order.
  friend bool operator<(const TypeRessourceExDomaine& a, const TypeRessourceExDomaine& b) {
    if (!(a.RessourceEx == b.RessourceEx)) return a.RessourceEx < b.RessourceEx;
    return TComparerDomaine::ComparerDomaines(&a.Domaine, &b.Domaine) < 0;
  }
};
BOOST_DESCRIBE_STRUCT(TypeRessourceExDomaine, (), (RessourceEx, Domaine))

using TypeRessourceExDomaineDynArray = std::vector<TypeRessourceExDomaine>;

struct TOrdreRessourceExDomaine {
  static int Comparer(const TypeRessourceExDomaine& a, const TypeRessourceExDomaine& b) { return (b < a) - (a < b); }
  static bool Egal(const TypeRessourceExDomaine& a, const TypeRessourceExDomaine& b) { return a == b; }
};
using TypeEnsembleRessourceExDomaine = TypeEnsemble<TypeRessourceExDomaine, TOrdreRessourceExDomaine>;
using TypeListeRessourceExDomaine = TypeListe<TypeRessourceExDomaine, TOrdreRessourceExDomaine>;
extern template class TypeEnsemble<TypeRessourceExDomaine, TOrdreRessourceExDomaine>;
extern template class TypeListe<TypeRessourceExDomaine, TOrdreRessourceExDomaine>;

}  // namespace korvo
