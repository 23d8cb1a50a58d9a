#include "Librairies/ComposantsTransitoires/RestaurationVisibilite.h"

namespace korvo {

TRestaurationVisibilite::TRestaurationVisibilite(QWidget* AControle)
    : TObjetInterfacable(true), FControle(AControle), FVisible(AControle && AControle->isVisible()) {}

TRestaurationVisibilite::~TRestaurationVisibilite() {
  if (FVisible && FControle) FControle->setVisible(true);
}

}  // namespace korvo
