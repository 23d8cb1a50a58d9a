#include "bases/moteur/NetFormatter.h"

namespace korvo {

TNetFormatter::TNetFormatter(TypeClasseNetFormatter classe, TStream* flux, IFichierNetBase* fichier)
    : TBinaryFormatter(&classe->EncodageTextes(), false, flux), FClasse(classe), FFichier(fichier) {
  SetEncodage(&classe->EncodageTextes());
}

}  // namespace korvo
