#include "Librairies/DialoguesKorvo/KvSkinPanelTitre.h"

#include "Librairies/DialoguesKorvo/KvbsSkinData.h"

namespace korvo {

using B = TBoutonTitre;

TKvSkinCustomPanelTitre::TKvSkinCustomPanelTitre(QWidget* AParent) : TKvWidgetSkinnable<TKvCustomPanelTitre>(AParent) {
  Attachement().SetOnInitialiseSkinData([this](TKvbsSkinData* skin) { InitialiserSkinData(skin); });
  SetParentRayonCourbure(false);
  SetParentCoinsArrondis(false);
}

void TKvSkinCustomPanelTitre::ChargerImageBouton(TBoutonTitre ABouton, TKvFlatBoutonImage& AControle) {
  TKvbsSkinData* skin = GetKvSkinData();
  if (skin == nullptr) return;
  if (const QImage* image = skin->GetImagePng(std::string(NomImageBoutonTitre(ABouton)))) AControle.SetImage(image);
}

void TKvSkinCustomPanelTitre::InitialiserSkinData(TKvbsSkinData* ASkinData) {
  (void)ASkinData;
  ChargerImagesBoutons(
      {B::Aide, B::Fermer, B::Configuration, B::PleinEcran, B::Contact, B::Photo, B::Punaise, B::Assistant});
}

void TKvSkinCustomPanelTitre::AppliquerPolice(TKvbsSkinData& ASkinData, int ANumero, bool ACouleur) {
  const TPoliceSkin& source = ASkinData.GetFont(ANumero);
  QFont police = font();
  if (police.family() != source.Police.family()) police.setFamily(source.Police.family());
  police.setPointSize(source.Police.pointSize());
  police.setBold(source.Police.bold());
  police.setItalic(source.Police.italic());
  police.setUnderline(source.Police.underline());
  police.setStrikeOut(source.Police.strikeOut());
  setFont(police);
  if (ACouleur && source.Couleur) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, TKvbsSkinData::VersQColor(*source.Couleur));
    setPalette(palette);
  }
}

void TKvSkinPanelTitre::SetTypeTitre(EnumTypeTitre AType) {
  FTypeTitre = AType;
  if (TKvbsSkinData* skin = GetKvSkinData()) InitialiserSkinData(skin);
}

void TKvSkinPanelTitre::InitialiserSkinData(TKvbsSkinData* ASkinData) {
  TKvSkinCustomPanelTitre::InitialiserSkinData(ASkinData);
  if (ASkinData == nullptr) return;
  const TJeuxCouleurs& jeu = ASkinData->SkinJeuxCouleurs();
  if (FTypeTitre == EnumTypeTitre::TT_Principal) {
    SetCouleur(jeu.CouleurFoncee);
    SetCouleursDegrade(jeu.CouleurFoncee, jeu.CouleurMoyen1);
    AppliquerPolice(*ASkinData, 3, true);
  } else {
    SetCouleur(jeu.CouleurMoyen1);
    SetCouleursDegrade(jeu.CouleurMoyen1, jeu.CouleurMoyen1);
    AppliquerPolice(*ASkinData, 5, true);
  }
  ChargerImagesBoutons({B::Aide, B::Fermer});
}

TKvSkinPanelTitreDlg::TKvSkinPanelTitreDlg(QWidget* AParent) : TKvSkinCustomPanelTitre(AParent) { SetDegrade(false); }

void TKvSkinPanelTitreDlg::SetActive(bool AActive) {
  FActive = AActive;
  if (TKvbsSkinData* skin = GetKvSkinData()) InitialiserSkinData(skin);
}

void TKvSkinPanelTitreDlg::InitialiserSkinData(TKvbsSkinData* ASkinData) {
  TKvSkinCustomPanelTitre::InitialiserSkinData(ASkinData);
  if (ASkinData == nullptr) return;
  const TJeuxCouleurs& jeu = ASkinData->SkinJeuxCouleurs();
  if (FActive) {
    SetCouleur(jeu.CouleurFoncee);
    AppliquerPolice(*ASkinData, 3, true);
  } else {
    SetCouleur(jeu.CouleurMoyen1);
    AppliquerPolice(*ASkinData, 6, false);
    const TPoliceSkin& police6 = ASkinData->GetFont(6);
    const QColor couleur6 = police6.Couleur ? TKvbsSkinData::VersQColor(*police6.Couleur) : QColor(Qt::black);
    if (palette().color(QPalette::WindowText) != couleur6) {
      QPalette palette = this->palette();
      palette.setColor(QPalette::WindowText, TKvbsSkinData::VersQColor(jeu.CouleurLight));
      setPalette(palette);
    }
  }
  SetCouleursDegrade(Couleur(), Couleur());
}

}  // namespace korvo
