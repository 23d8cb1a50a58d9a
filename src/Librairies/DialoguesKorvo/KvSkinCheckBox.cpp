#include "Librairies/DialoguesKorvo/KvSkinCheckBox.h"

#include "Librairies/DialoguesKorvo/KvbsSkinData.h"

namespace korvo {

void AppliquerSkinCase(TKvCustomCBRB& ACase, TKvbsSkinData* ASkinData, bool AUseSkinFont, int APolice) {
  if (!ASkinData) return;
  const TJeuxCouleurs& jeu = ASkinData->SkinJeuxCouleurs();
  if (!ACase.ParentColor()) ACase.SetColor(TKvbsSkinData::VersQColor(jeu.CouleurLight));
  ACase.SetCouleurMarque(TKvbsSkinData::VersQColor(jeu.CouleurFoncee));
  ACase.SetCouleurCasePressee(TKvbsSkinData::VersQColor(jeu.CouleurMoyen1));
  if (AUseSkinFont) {
    const TPoliceSkin& police = ASkinData->GetFont(APolice);
    ACase.setFont(police.Police);
    if (police.Couleur) ACase.SetCouleurPolice(TKvbsSkinData::VersQColor(*police.Couleur));
  }
}

TKvSkinCheckBox::TKvSkinCheckBox(QWidget* AOwner) : TKvWidgetSkinnable<TKvCustomCheckBox>(AOwner) {
  Attachement().SetOnInitialiseSkinData([this](TKvbsSkinData* skin) { SurSkinData(skin); });
}

void TKvSkinCheckBox::SurSkinData(TKvbsSkinData* ASkinData) {
  AppliquerSkinCase(*this, ASkinData, Attachement().GetUseSkinFont(), 1);
}

}  // namespace korvo
