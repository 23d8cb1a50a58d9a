// The rounded panel: a QFrame without frame whose mask is its rounded region, computed at the first paint after a
// change or a resize, with an optional border along it. Main thread only.
#pragma once

#include <QtWidgets/QFrame>

#include "Librairies/DialoguesKorvo/KvArrondi.h"

namespace korvo {

class TKvCustomPanelArrondi : public QFrame, public IArrondissable {
 public:
  // No frame, Arial 8 black, radius 8, the default corners, following the ancestor, no border of width 1.
  explicit TKvCustomPanelArrondi(QWidget* AParent = nullptr);

  TKvCustomArrondi& Arrondi() { return FArrondi; }
  const TRegionKorvo& Region() const { return FRegion; }

  int GetRayonCourbure() override { return FArrondi.RayonCourbure(); }
  void SetRayonCourbure(int ARayonCourbure) override { FArrondi.SetRayonCourbure(ARayonCourbure); }
  bool GetParentRayonCourbure() override { return FArrondi.ParentRayonCourbure(); }
  void SetParentRayonCourbure(bool AParent) override { FArrondi.SetParentRayonCourbure(AParent); }
  TCoinsArrondis GetCoinsArrondis() override { return FArrondi.CoinsArrondis(); }
  void SetCoinsArrondis(TCoinsArrondis ACoins) override { FArrondi.SetCoinsArrondis(ACoins); }
  bool GetParentCoinsArrondis() override { return FArrondi.ParentCoinsArrondis(); }
  void SetParentCoinsArrondis(bool AParent) override { FArrondi.SetParentCoinsArrondis(AParent); }
  bool GetBordure() override { return FArrondi.Bordure(); }
  void SetBordure(bool ABordure) override { FArrondi.SetBordure(ABordure); }
  uint32_t GetLargeurBordure() override { return FArrondi.LargeurBordure(); }
  void SetLargeurBordure(uint32_t ALargeur) override { FArrondi.SetLargeurBordure(ALargeur); }
  TKvCouleurActive* GetCouleurBordure() override { return &FArrondi.CouleurBordure(); }
  // The colours are changed through the colour object; this only repaints.
  void SetCouleurBordure(TKvCouleurActive*) override { FArrondi.SetCouleurBordure(); }
  bool GetMAJRegion() override { return FArrondi.MAJRegion(); }
  void SetMAJRegion(bool AMAJRegion) override { FArrondi.SetMAJRegion(AMAJRegion); }
  void AppliquerArrondis(bool APourContour, QPainter* ACanvas, TRegionKorvo& ARegion, const QRect& ARect,
                         bool APaint) override {
    FArrondi.AppliquerArrondis(APourContour, ACanvas, ARegion, ARect, APaint);
  }
  void InvalidateNC() override { FArrondi.InvalidateNC(); }

 protected:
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
