// TypeListeDomaine: the growable list of week sets; elements are equal when they hold the same weeks (the order
// used by its merges is the week-set association's).
#pragma once

#include "Librairies/Conteneurs/Liste.h"
#include "serialisation/Valeurs/AssociationCardinalDomaine.h"
#include "serialisation/Valeurs/Domaine.h"

namespace korvo {

using TypeListeDomaine = TypeListe<TypeDomaine, TOrdreDomaineAssociation>;

extern template class TypeListe<TypeDomaine, TOrdreDomaineAssociation>;

}  // namespace korvo
