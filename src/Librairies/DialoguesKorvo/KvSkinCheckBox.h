// TKvSkinCheckBox: the check box attached to the skin: its colours (CouleurLight unless it takes its parent's,
// the mark in CouleurFoncee, the pressed box in CouleurMoyen1) and, with UseSkinFont, skin font 1. Main thread only.
#pragma once

#include "Librairies/DialoguesKorvo/KvCheckBox.h"
#include "Librairies/DialoguesKorvo/KvWidgetSkinnable.h"

namespace korvo {

class TKvSkinCheckBox : public TKvWidgetSkinnable<TKvCustomCheckBox> {
 public:
  explicit TKvSkinCheckBox(QWidget* AOwner = nullptr);
  TKvCustomSkinnable& KvSkinInformations() { return Attachement(); }

 protected:
  virtual void SurSkinData(TKvbsSkinData* ASkinData);
};

// The skin's colours and font for a check box or radio button (font number APolice with UseSkinFont).
void AppliquerSkinCase(TKvCustomCBRB& ACase, TKvbsSkinData* ASkinData, bool AUseSkinFont, int APolice);

}  // namespace korvo
