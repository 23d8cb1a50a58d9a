#include "ServeurGraphique/Ecrans/FabriqueProgressionFenetres.h"

#include "Librairies/DialoguesKorvo/KvFichePatience.h"

namespace korvo {

TRef<IInterface> TFabriqueProgressionFenetres::CreerInstanciateurProgression() {
  return TRef<IInterface>(
      static_cast<IInstanciateurProgression*>(CreerRef<TInstanciateurProgressionSkinnee>(FSkin).get()));
}

}  // namespace korvo
