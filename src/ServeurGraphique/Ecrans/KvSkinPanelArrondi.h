// TKvSkinPanelArrondi: the rounded panel whose colours come from the skin: when its skin data is attached (at the
// first paint, or given a parent that has one), the panel takes the skin's panel colour (CouleurLight) and both
// border colours the skin's border colour (CouleurFoncee). Main thread only.
#pragma once

#include "Librairies/DialoguesKorvo/KvPanelArrondi.h"
#include "Librairies/DialoguesKorvo/KvWidgetSkinnable.h"

namespace korvo {

class TKvSkinPanelArrondi : public TKvWidgetSkinnable<TKvCustomPanelArrondi> {
 public:
  explicit TKvSkinPanelArrondi(QWidget* AOwner = nullptr);
  TKvCustomSkinnable& KvSkinInformations() { return Attachement(); }

 private:
  void SurSkinData(TKvbsSkinData* ASkinData);
};

}  // namespace korvo
