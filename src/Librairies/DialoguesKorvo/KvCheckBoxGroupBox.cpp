#include "Librairies/DialoguesKorvo/KvCheckBoxGroupBox.h"

#include <QtGui/QFontMetrics>

#include "Librairies/DialoguesKorvo/KvbsSkinData.h"

namespace korvo {

TKvCustomCheckBoxGroupBox::TKvCustomCheckBoxGroupBox(QWidget* AOwner)
    : TKvCustomGroupBox(AOwner), FCase(new TKvCustomCheckBox(this)) {
  FCase->setFocusPolicy(Qt::NoFocus);
  FCase->SetTransparent(false);
  FCase->SetAutoSize(true);
  FCase->OnClick = [this](QWidget*) {
    if (OnCBClick) OnCBClick(this);
  };
  MettreAJourMarges();
  PlacerCase();
}

void TKvCustomCheckBoxGroupBox::SetCaption(const QString& ACaption) {
  FCase->SetCaption(ACaption);
  PlacerCase();
  update();
}

void TKvCustomCheckBoxGroupBox::MettreAJourMarges() {
  TKvCustomGroupBox::MettreAJourMarges();
  const int manque = kTailleCase - HauteurTitre();
  if (manque > 0) {
    QMargins marges = contentsMargins();
    marges.setTop(marges.top() + manque);
    setContentsMargins(marges);
  }
}

void TKvCustomCheckBoxGroupBox::PlacerCase() {
  if (FCase == nullptr) return;
  FCase->setFont(font());
  const int gauche = layoutDirection() == Qt::RightToLeft ? width() - FCase->width() : 0;
  FCase->move(gauche, 0);
  FCase->raise();
}

void TKvCustomCheckBoxGroupBox::resizeEvent(QResizeEvent* AEvent) {
  TKvCustomGroupBox::resizeEvent(AEvent);
  PlacerCase();
}

void TKvCustomCheckBoxGroupBox::changeEvent(QEvent* AEvent) {
  TKvCustomGroupBox::changeEvent(AEvent);
  if (AEvent->type() == QEvent::FontChange || AEvent->type() == QEvent::LayoutDirectionChange) {
    MettreAJourMarges();
    PlacerCase();
  }
}

TKvSkinCheckBoxGroupBox::TKvSkinCheckBoxGroupBox(QWidget* AOwner)
    : TKvWidgetSkinnable<TKvCustomCheckBoxGroupBox>(AOwner) {
  Attachement().SetOnInitialiseSkinData([this](TKvbsSkinData* skin) { SurSkinData(skin); });
}

void TKvSkinCheckBoxGroupBox::SurSkinData(TKvbsSkinData* ASkinData) {
  if (ASkinData == nullptr) return;
  const TJeuxCouleurs& jeu = ASkinData->SkinJeuxCouleurs();
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, TKvbsSkinData::VersQColor(jeu.CouleurLight));
  setPalette(palette);
  setAutoFillBackground(true);
  CaseTitre().SetCouleurMarque(TKvbsSkinData::VersQColor(jeu.CouleurFoncee));
  CaseTitre().SetCouleurCasePressee(TKvbsSkinData::VersQColor(jeu.CouleurMoyen1));
  Arrondi().CouleurBordure().SetCouleurActive(jeu.CouleurMoyen1);
  const TPoliceSkin& skin = ASkinData->GetFont(1);
  if (font() != skin.Police) setFont(skin.Police);
  update();
}

}  // namespace korvo
