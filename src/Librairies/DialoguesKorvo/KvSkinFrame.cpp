#include "Librairies/DialoguesKorvo/KvSkinFrame.h"

#include <QtCore/QEvent>
#include <QtGui/QPalette>

#include "Librairies/DialoguesKorvo/KvbsSkinData.h"

namespace korvo {

TKvSkinFrame::TKvSkinFrame(QWidget* AOwner) : TKvWidgetSkinnable<TKvFrame>(AOwner) {
  setObjectName(QString());
  Attachement().SetOnInitialiseSkinData([this](TKvbsSkinData* skin) { SurSkinData(skin); });
}

TKvSkinFrame::TKvSkinFrame(QWidget* AOwner, TKvbsSkinData* ASkinData) : TKvSkinFrame(AOwner) {
  FSkinDataInitiale = ASkinData;
}

TKvSkinFrame::~TKvSkinFrame() {
  if (OnDestroy) OnDestroy();
  Attachement().SetOnInitialiseSkinData({});
}

void TKvSkinFrame::SurSkinData(TKvbsSkinData* ASkinData) {
  if (ASkinData == nullptr) return;
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, TKvbsSkinData::VersQColor(ASkinData->SkinJeuxCouleurs().CouleurLight));
  setPalette(palette);
  setAutoFillBackground(true);
  if (OnPostInitSkinData) OnPostInitSkinData(ASkinData);
}

void TKvSkinFrame::Loaded() {
  if (OnLoaded) OnLoaded();
}

void TKvSkinFrame::ApresConstruction() {
  if (FSkinDataInitiale) Attachement().SetKvSkinData(FSkinDataInitiale);
  if (OnCreate) OnCreate();
}

bool TKvSkinFrame::event(QEvent* AEvent) {
  const bool resultat = TKvWidgetSkinnable<TKvFrame>::event(AEvent);
  if ((AEvent->type() == QEvent::Show || AEvent->type() == QEvent::Hide) && OnShowingChanged) OnShowingChanged();
  return resultat;
}

}  // namespace korvo
