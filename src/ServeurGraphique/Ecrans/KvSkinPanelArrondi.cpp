#include "ServeurGraphique/Ecrans/KvSkinPanelArrondi.h"

#include "Librairies/DialoguesKorvo/KvbsSkinData.h"

namespace korvo {

TKvSkinPanelArrondi::TKvSkinPanelArrondi(QWidget* AOwner) : TKvWidgetSkinnable<TKvCustomPanelArrondi>(AOwner) {
  Attachement().SetOnInitialiseSkinData([this](TKvbsSkinData* ASkinData) { SurSkinData(ASkinData); });
}

void TKvSkinPanelArrondi::SurSkinData(TKvbsSkinData* ASkinData) {
  if (!ASkinData) return;
  const TJeuxCouleurs& jeu = ASkinData->SkinJeuxCouleurs();
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, TKvbsSkinData::VersQColor(jeu.CouleurLight));
  setPalette(palette);
  setAutoFillBackground(true);
  Arrondi().CouleurBordure().SetCouleurActive(jeu.CouleurFoncee);
  Arrondi().CouleurBordure().SetCouleurInactive(jeu.CouleurFoncee);
  update();
}

}  // namespace korvo
