// TKvSkinRadioButton: the radio button attached to the skin: CouleurLight unless it takes its parent's colour, the
// mark in CouleurFoncee and, with UseSkinFont, skin font 0. Main thread only.
#pragma once

#include "Librairies/DialoguesKorvo/KvRadioButton.h"
#include "Librairies/DialoguesKorvo/KvWidgetSkinnable.h"

namespace korvo {

class TKvSkinRadioButton : public TKvWidgetSkinnable<TKvCustomRadioButton> {
 public:
  explicit TKvSkinRadioButton(QWidget* AOwner = nullptr);
  TKvCustomSkinnable& KvSkinInformations() { return Attachement(); }

 protected:
  virtual void SurSkinData(TKvbsSkinData* ASkinData);
};

}  // namespace korvo
