#include "Librairies/ComposantsTransitoires/ListeDeGrille.h"

#include "Librairies/ComposantsTransitoires/VeskCustomAbstractList.h"
#include "Librairies/DialoguesKorvo/KvbsSkinData.h"

namespace korvo {

IListeDeGrille* GetListeDeGrille(const TVeskCustomAbstractList* AGrille) {
  if (AGrille == nullptr || !AGrille->AvecSkin()) return nullptr;
  return dynamic_cast<IListeDeGrille*>(AGrille->parentWidget());
}

TColor GetCouleurLegereListe(const TVeskCustomAbstractList* AGrille) {
  const IListeDeGrille* liste = GetListeDeGrille(AGrille);
  return liste ? liste->GetCouleurLegere() : 0x00FFFFFF;
}

TColor CouleurLegereSkin(const TKvbsSkinData* ASkin) {
  return ASkin ? ASkin->SkinJeuxCouleurs().CouleurLegere : 0x00808080;
}

}  // namespace korvo
