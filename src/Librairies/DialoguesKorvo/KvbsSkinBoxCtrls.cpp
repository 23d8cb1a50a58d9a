#include "Librairies/DialoguesKorvo/KvbsSkinBoxCtrls.h"

#include <QtGui/QPainter>

#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"

namespace korvo {

TKvbsSkinScrollBox::TKvbsSkinScrollBox(QWidget* AOwner) : TKvBSWidgetSkinnable<QScrollArea>(AOwner) {
  SetSkinDataName("scrollbox");
  KvSkinInformations()->SetOnInitialiseSkinData([this](TKvbsSkinData* skin) { SurSkinData(skin); });
}

void TKvbsSkinScrollBox::SurSkinData(TKvbsSkinData* ASkinData) {
  AppliquerFondSkin(*this, ASkinData);
  AppliquerFondSkin(*viewport(), ASkinData);
}

TKvbsSkinSpinEdit::TKvbsSkinSpinEdit(QWidget* AOwner) : TKvBSWidgetSkinnable<QSpinBox>(AOwner) {
  SetSkinDataName("spinedit");
  SetMasqueArrondi(true);
  resize(width(), kHauteurControleSkinne);
}

TKvbsSkinSpinEdit::~TKvbsSkinSpinEdit() { FPeintureArretee = true; }

void TKvbsSkinSpinEdit::paintEvent(QPaintEvent* AEvent) {
  if (!FPeintureArretee) QSpinBox::paintEvent(AEvent);
}

TKvbsSkinMaskEdit::TKvbsSkinMaskEdit(QWidget* AOwner) : TKvBSWidgetSkinnable<QLineEdit>(AOwner) {
  SetSkinDataName("edit");
  SetMasqueArrondi(true);
  resize(width(), kHauteurControleSkinne);
}

TKvbsSkinPasswordEdit::TKvbsSkinPasswordEdit(QWidget* AOwner) : TKvBSWidgetSkinnable<QLineEdit>(AOwner) {
  SetSkinDataName("edit");
  SetMasqueArrondi(true);
  setEchoMode(QLineEdit::Password);
  resize(width(), kHauteurControleSkinne);
}

TKvbsPopupListBox::TKvbsPopupListBox(QWidget* AOwner)
    : QListWidget(AOwner), FBarre(new TKvbsSkinScrollBar(Qt::Vertical)) {
  setVerticalScrollBar(FBarre);
  QPalette p = palette();
  p.setColor(QPalette::Base, Qt::white);
  p.setColor(QPalette::Window, Qt::white);
  setPalette(p);
  setAutoFillBackground(true);
}

bool TKvbsPopupListBox::EstSkinne() const {
  TKvbsSkinData* skin = nullptr;
  return TOutilSkinnable::ChercherSkinDataParents(const_cast<TKvbsPopupListBox*>(this), skin) &&
         ImageSkinPourNom(skin, "popuplistbox") != nullptr;
}

bool TKvbsPopupListBox::event(QEvent* AEvent) {
  const bool resultat = QListWidget::event(AEvent);
  if (AEvent->type() == QEvent::Resize || AEvent->type() == QEvent::ParentChange || AEvent->type() == QEvent::Show) {
    if (EstSkinne())
      setMask(TRegionKorvo::RectangleArrondi(0, 0, width(), height(), 5, 5).VersQRegion());
    else
      clearMask();
  }
  return resultat;
}

}  // namespace korvo
