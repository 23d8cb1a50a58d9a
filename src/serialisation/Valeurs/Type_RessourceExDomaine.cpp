#include "serialisation/Valeurs/Type_RessourceExDomaine.h"

namespace korvo {

template class TypeEnsemble<TypeRessourceExDomaine, TOrdreRessourceExDomaine>;
template class TypeListe<TypeRessourceExDomaine, TOrdreRessourceExDomaine>;

}  // namespace korvo
