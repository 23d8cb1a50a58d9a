#include "serialisation/Valeurs/ListeDomaine.h"

namespace korvo {

template class TypeListe<TypeDomaine, TOrdreDomaineAssociation>;

}  // namespace korvo
