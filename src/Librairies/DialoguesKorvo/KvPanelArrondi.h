// The rounded panel: a QFrame without frame whose mask is its rounded region, computed at the first paint after a
// change or a resize, with an optional border along it. Main thread only.
#pragma once

#include <QtWidgets/QFrame>

#include "Librairies/DialoguesKorvo/KvArrondi.h"

namespace korvo {

class TKvCustomPanelArrondi : public QFrame, public TArrondissableParObjet {
 public:
  // No frame, Arial 8 black, radius 8, the default corners, following the ancestor, no border of width 1.
  explicit TKvCustomPanelArrondi(QWidget* AParent = nullptr);

  TKvCustomArrondi& Arrondi() { return FArrondi; }
  const TRegionKorvo& Region() const { return FRegion; }

 protected:
  TKvCustomArrondi& ObjetArrondi() override { return FArrondi; }
  void paintEvent(QPaintEvent* AEvent) override;
  void resizeEvent(QResizeEvent* AEvent) override;
  // The mask's installation (setMask), called from the first paint after a change with the rounding object's
  // re-entry guard raised: the panel's paints from within it draw nothing.
  virtual void InstallerMasque(const QRegion& AMasque);

 private:
  // The rounding object whose installation step is the panel's.
  class TArrondiPanneau : public TKvCustomArrondi {
   public:
    explicit TArrondiPanneau(TKvCustomPanelArrondi* APanneau) : TKvCustomArrondi(APanneau), FPanneau(APanneau) {}

   protected:
    void InstallerMasque(const QRegion& AMasque) override { FPanneau->InstallerMasque(AMasque); }

   private:
    TKvCustomPanelArrondi* FPanneau;
  };

  TRegionKorvo FRegion;
  TArrondiPanneau FArrondi;
};

class TKvPanelArrondi : public TKvCustomPanelArrondi {
 public:
  using TKvCustomPanelArrondi::TKvCustomPanelArrondi;
};

}  // namespace korvo
