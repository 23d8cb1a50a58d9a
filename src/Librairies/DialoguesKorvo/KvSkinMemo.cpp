#include "Librairies/DialoguesKorvo/KvSkinMemo.h"

#include <QtGui/QContextMenuEvent>
#include <QtGui/QPainter>
#include <QtGui/QTextBlock>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QScrollBar>

#include "Librairies/DialoguesKorvo/KvConstantes.h"
#include "Librairies/DialoguesKorvo/KvPopupMenu.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "Librairies/DialoguesKorvo/KvbsSkinEdits.h"

namespace korvo {

TKvSkinMemo::TKvSkinMemo(QWidget* AOwner) : TKvWidgetSkinnable<QPlainTextEdit>(AOwner), FArrondi(this) {
  setFrameStyle(QFrame::NoFrame);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setViewportMargins(1, 1, 1, 1);
  using enum TCoinsArrondisKind;
  SetRayonCourbure(2);
  SetCoinsArrondis({akHautGauche, akBasGauche, akHautDroit, akBasDroit});
  SetParentRayonCourbure(false);
  SetParentCoinsArrondis(false);
  SetBordure(true);
  SetLargeurBordure(1);
  GetCouleurBordure()->SetCouleurActive(JeuCouleursSouris().CouleurMoyen1);
  GetCouleurBordure()->SetCouleurInactive(JeuCouleursSouris().CouleurMoyen1);
  SetMAJRegion(true);
  Attachement().SetOnInitialiseSkinData([](TKvbsSkinData*) {});
  connect(this, &QPlainTextEdit::textChanged, this, [this] { MAJBarre(); });
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { MAJBarre(); });
  connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] { MAJBarre(); });
}

TKvSkinMemo::~TKvSkinMemo() = default;

void TKvSkinMemo::SetVScrollBar(TKvbsSkinScrollBar* ABarre) {
  FVScrollBar = ABarre;
  if (FVScrollBar == nullptr) return;
  FVScrollBar->SetRange(0, 0, 0, 0);
  FVScrollBar->OnChange = [this](QWidget*) {
    if (FEnMAJ || FVScrollBar == nullptr) return;
    verticalScrollBar()->setValue(FVScrollBar->value());
    viewport()->update();
  };
  MAJBarre();
}

void TKvSkinMemo::MAJBarre() {
  if (FVScrollBar == nullptr || FEnMAJ) return;
  FEnMAJ = true;
  if (isVisible()) {
    const int hauteurLigne = QFontMetrics(font()).height();
    const int lignesVisibles = hauteurLigne > 0 ? viewport()->height() / hauteurLigne : 1;
    const int lignes = std::max(1, document()->lineCount());
    const int premiere = verticalScrollBar()->value();
    if (lignesVisibles < lignes) {
      FVScrollBar->SetRange(0, lignes, lignesVisibles + 1, premiere);
      FVScrollBar->show();
    } else {
      FVScrollBar->SetRange(0, 0, 0, 0);
      FVScrollBar->hide();
    }
  } else {
    FVScrollBar->hide();
  }
  FEnMAJ = false;
}

bool TKvSkinMemo::event(QEvent* AEvent) {
  const bool resultat = TKvWidgetSkinnable<QPlainTextEdit>::event(AEvent);
  if (AEvent->type() == QEvent::Paint) {
    // The outline over the memo's own area (the viewport sits 1 pixel inside).
    QPainter p(this);
    FArrondi.AppliquerArrondis(true, &p, FRegion, rect(), true);
  }
  return resultat;
}

void TKvSkinMemo::resizeEvent(QResizeEvent* AEvent) {
  QPlainTextEdit::resizeEvent(AEvent);
  FArrondi.SetMAJRegion(true);
  MAJBarre();
  update();
}

void TKvSkinMemo::showEvent(QShowEvent* AEvent) {
  QPlainTextEdit::showEvent(AEvent);
  MAJBarre();
}

void TKvSkinMemo::hideEvent(QHideEvent* AEvent) {
  QPlainTextEdit::hideEvent(AEvent);
  if (FVScrollBar != nullptr) FVScrollBar->hide();
}

void TKvSkinMemo::wheelEvent(QWheelEvent* AEvent) {
  const int delta = AEvent->angleDelta().y();
  if (delta > 0)
    verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
  else if (delta < 0)
    verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  AEvent->accept();
}

TKvSkinPopupMenu* TKvSkinMemo::CreerMenuContextuel() {
  FMenu = std::make_unique<TKvSkinPopupMenu>(this);
  RemplirMenuEditionTexte(*FMenu, *this, [this] { paste(); });
  FMenu->Loaded();
  return FMenu.get();
}

void TKvSkinMemo::contextMenuEvent(QContextMenuEvent* AEvent) {
  OuvrirMenuContextuelTexte(
      *this, *AEvent, FPointMenu, PopupMenu, [this] { return CreerMenuContextuel(); },
      [this](TKvSkinPopupMenu* AMenu) {
        if (OnPopup) OnPopup(AMenu);
      });
}

}  // namespace korvo
