#include "Librairies/DialoguesKorvo/KvCouleurActive.h"

#include <QtWidgets/QWidget>

#include "Librairies/DialoguesKorvo/KvConstantes.h"

namespace korvo {

TKvCouleurActive::TKvCouleurActive(QWidget* AParent)
    : FParent(AParent), FCouleurActive(0), FCouleurInactive(JeuCouleurs(kJeuCouleursGris).CouleurMoyen1) {}

void TKvCouleurActive::SetCouleur(bool AActive, TColor AColor) {
  (AActive ? FCouleurActive : FCouleurInactive) = AColor;
  if (FParent) FParent->update();
}

}  // namespace korvo
