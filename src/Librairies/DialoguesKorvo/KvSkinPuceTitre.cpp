#include "Librairies/DialoguesKorvo/KvSkinPuceTitre.h"

#include <QtGui/QPainter>

#include "Librairies/DialoguesKorvo/KvbsSkinData.h"

namespace korvo {

namespace {

constexpr int kCotePuceDefaut = 8;

}  // namespace

TKvSkinPuceTitre::TKvSkinPuceTitre(QWidget* AOwner) : TKvWidgetSkinnable<TKvCustomPuceTitre>(AOwner) {
  Attachement().SetOnInitialiseSkinData([this](TKvbsSkinData* ASkinData) { SurSkinData(ASkinData); });
  AjusterHauteur();
}

void TKvSkinPuceTitre::ChercherElement() {
  if (FIndice != -1) return;
  TKvbsSkinData* skin = Attachement().GetKvSkinData();
  if (skin == nullptr || skin->ImagesSkin().empty()) return;
  const TListeImagesNommees& images = skin->ImagesSkin();
  for (size_t i = 0; i < images.size(); ++i)
    if (images[i].first == FNomElement) {
      FIndice = static_cast<int>(i);
      FElement = images[i].second;
      return;
    }
}

int TKvSkinPuceTitre::LargeurPuce() {
  ChercherElement();
  return FIndice == -1 ? kCotePuceDefaut : FElement.width();
}

int TKvSkinPuceTitre::HauteurPuce() {
  ChercherElement();
  return FIndice == -1 ? kCotePuceDefaut : FElement.height();
}

QImage TKvSkinPuceTitre::GraphicPuce() {
  ChercherElement();
  if (FIndice == -1 || FElement.isNull()) {
    QImage disque(kCotePuceDefaut, kCotePuceDefaut, QImage::Format_ARGB32);
    disque.fill(Qt::transparent);
    QPainter p(&disque);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xB3, 0xB3, 0xB3));
    p.drawEllipse(disque.rect());
    p.end();
    FPicture = disque;
  } else {
    FPicture = FElement.copy();
  }
  return FPicture;
}

void TKvSkinPuceTitre::SurSkinData(TKvbsSkinData* ASkinData) {
  FIndice = -1;
  FElement = QImage();
  ChercherElement();
  if (ASkinData != nullptr) {
    SetCouleur(TKvbsSkinData::VersQColor(ASkinData->SkinJeuxCouleurs().CouleurLight));
    SetCouleurTrait(TKvbsSkinData::VersQColor(ASkinData->SkinJeuxCouleurs().CouleurMoyen1));
    if (Attachement().GetUseSkinFont()) {
      const TPoliceSkin& police = ASkinData->GetFont(2);
      if (font() != police.Police) setFont(police.Police);
      if (police.Couleur) {
        QPalette palette = this->palette();
        palette.setColor(QPalette::WindowText, TKvbsSkinData::VersQColor(*police.Couleur));
        setPalette(palette);
      }
    }
  }
  AjusterHauteur();
  update();
}

}  // namespace korvo
