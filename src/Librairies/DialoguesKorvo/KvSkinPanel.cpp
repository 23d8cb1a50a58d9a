#include "Librairies/DialoguesKorvo/KvSkinPanel.h"

#include <QtCore/QEvent>
#include <QtGui/QPalette>

#include "Librairies/DialoguesKorvo/KvbsSkinData.h"

namespace korvo {

TKvCustomSkinPanel::TKvCustomSkinPanel(QWidget* AOwner) : TKvWidgetSkinnable<QFrame>(AOwner), FTransmetteur(this) {
  Attachement().SetOnInitialiseSkinData([this](TKvbsSkinData* skin) { SurSkinData(skin); });
}

void TKvCustomSkinPanel::SurSkinData(TKvbsSkinData* ASkinData) {
  if (ASkinData == nullptr) return;
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, TKvbsSkinData::VersQColor(ASkinData->SkinJeuxCouleurs().CouleurLight));
  setPalette(palette);
  setAutoFillBackground(true);
  if (OnPostInitSkinData) OnPostInitSkinData(ASkinData);
}

void TKvCustomSkinPanel::PreResize() {
  if (OnPreResize) OnPreResize(this);
}

void TKvCustomSkinPanel::PostResize() {
  if (OnPostResize) OnPostResize(this);
}

bool TKvCustomSkinPanel::event(QEvent* AEvent) {
  // Qt has already changed the size when the event comes: the two events stand around the panel's own handling.
  const bool redimension = AEvent->type() == QEvent::Resize && !FEnChargement;
  if (redimension) PreResize();
  const bool resultat = TKvWidgetSkinnable<QFrame>::event(AEvent);
  if (redimension) PostResize();
  if ((AEvent->type() == QEvent::Show || AEvent->type() == QEvent::Hide) && OnShowingChanged) OnShowingChanged(this);
  return resultat;
}

void TKvCustomSkinPanel::changeEvent(QEvent* AEvent) {
  QFrame::changeEvent(AEvent);
  if (AEvent->type() == QEvent::EnabledChange && FGestionActivation) MAJActivationDesDescandants(isEnabled());
}

void TKvCustomSkinPanel::paintEvent(QPaintEvent* AEvent) {
  QFrame::paintEvent(AEvent);
  if (OnPaint) OnPaint(this);
}

}  // namespace korvo
