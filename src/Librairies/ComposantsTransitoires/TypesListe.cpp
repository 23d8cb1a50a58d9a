#include "Librairies/ComposantsTransitoires/TypesListe.h"

namespace korvo {

void ErreurListe(const TChaineRessource& ATexte) { throw EInvalidListOperation(ATexte); }

}  // namespace korvo
