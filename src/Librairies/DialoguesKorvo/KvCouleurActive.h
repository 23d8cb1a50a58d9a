// TKvCouleurActive: the pair of colours of a control for its enabled and disabled states; a change repaints the
// control it belongs to. Main thread only.
#pragma once

#include "Librairies/LibrairiesKorvo/ConversionChaine.h"

class QWidget;

namespace korvo {

class TKvCouleurActive {
 public:
  // Black when enabled, CouleurMoyen1 of the grey set when disabled. The parent is not owned and may be nil.
  explicit TKvCouleurActive(QWidget* AParent = nullptr);

  TColor CouleurActive() const { return FCouleurActive; }
  TColor CouleurInactive() const { return FCouleurInactive; }
  void SetCouleurActive(TColor AColor) { SetCouleur(true, AColor); }
  void SetCouleurInactive(TColor AColor) { SetCouleur(false, AColor); }
  TColor GetCouleur(bool AActive) const { return AActive ? FCouleurActive : FCouleurInactive; }
  void SetCouleur(bool AActive, TColor AColor);

 private:
  QWidget* FParent;
  TColor FCouleurActive;
  TColor FCouleurInactive;
};

}  // namespace korvo
