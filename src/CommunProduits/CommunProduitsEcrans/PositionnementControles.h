// Two small layout operations shared by the screens: a control placed right of an anchor, a label placed left of an
// image button. Main thread only.
#pragma once

class QWidget;

namespace korvo {

// The control's left becomes AValeur plus the anchor's right edge (left + width), or AValeur without anchor.
void PositionnerADroite(QWidget& AControle, const QWidget* AAncre, int AValeur);
// The label's right edge lies AEcart left of the button's left, or of the parent's client width without button.
void PositionnerLibelleAGauche(QWidget& ALibelle, const QWidget* ABouton, int AEcart);

}  // namespace korvo
