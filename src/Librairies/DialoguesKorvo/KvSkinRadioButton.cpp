#include "Librairies/DialoguesKorvo/KvSkinRadioButton.h"

#include "Librairies/DialoguesKorvo/KvSkinCheckBox.h"

namespace korvo {

TKvSkinRadioButton::TKvSkinRadioButton(QWidget* AOwner) : TKvWidgetSkinnable<TKvCustomRadioButton>(AOwner) {
  Attachement().SetOnInitialiseSkinData([this](TKvbsSkinData* skin) { SurSkinData(skin); });
}

void TKvSkinRadioButton::SurSkinData(TKvbsSkinData* ASkinData) {
  AppliquerSkinCase(*this, ASkinData, Attachement().GetUseSkinFont(), 0);
}

}  // namespace korvo
