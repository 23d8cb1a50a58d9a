// TMappingCardinalDomaine: the mapping record from unsigned 32-bit keys to week sets; the zero value is the
// empty set. Values are ordered as in the week-set association, so a value index would stay consistent, but
// the reverse lookup is not used on week sets.
#pragma once

#include <cstdint>

#include "Librairies/Conteneurs/TemplateMapping.h"
#include "serialisation/Valeurs/AssociationCardinalDomaine.h"
#include "serialisation/Valeurs/Domaine.h"

namespace korvo {

using TMappingCardinalDomaine =
    TTemplateMapping<uint32_t, TypeDomaine, TOrdreNaturel<uint32_t>, TOrdreDomaineAssociation>;
using TIterateurMappingClefCardinalDomaine = TMappingCardinalDomaine::TIterateurMappingClef;
using TIterateurMappingValeurCardinalDomaine = TMappingCardinalDomaine::TIterateurMappingValeur;

extern template class TTemplateMapping<uint32_t, TypeDomaine, TOrdreNaturel<uint32_t>, TOrdreDomaineAssociation>;

}  // namespace korvo
