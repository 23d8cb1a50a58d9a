// The windows of the online services: made through the skin manager when one is registered (skin data 1), and
// shown application-modal at the centre of their screen until hidden or destroyed, the main loop running meanwhile.
// Main thread only.
#pragma once

#include "Librairies/DialoguesKorvo/I_GestionSkin.h"

class QWidget;

namespace korvo {

// The window of the class (no owner), skinned when a skin manager is registered; nil without a QApplication.
QWidget* CreerFicheSkinnee(const TClasseWidget& AClasse);
void AfficherFicheModale(QWidget& AFiche);

}  // namespace korvo
