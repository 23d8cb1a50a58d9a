#include "Librairies/DialoguesKorvo/KvPanelArrondi.h"

#include <QtGui/QPainter>
#include <QtGui/QRegion>

namespace korvo {

TKvCustomPanelArrondi::TKvCustomPanelArrondi(QWidget* AParent) : QFrame(AParent), FArrondi(this) {
  setFrameShape(QFrame::NoFrame);
  setFont(QFont(QStringLiteral("Arial"), 8));
  QPalette palette = this->palette();
  palette.setColor(QPalette::WindowText, Qt::black);
  setPalette(palette);
  SetRayonCourbure(8);
  SetCoinsArrondis(kCoinsArrondisDefaut);
  SetParentRayonCourbure(true);
  SetParentCoinsArrondis(true);
  SetBordure(false);
  SetLargeurBordure(1);
  GetCouleurBordure()->SetCouleurActive(0xB3B3B3);
  GetCouleurBordure()->SetCouleurInactive(0xB3B3B3);
  SetMAJRegion(true);
}

void TKvCustomPanelArrondi::paintEvent(QPaintEvent* AEvent) {
  QFrame::paintEvent(AEvent);
  QPainter painter(this);
  AppliquerArrondis(true, &painter, FRegion, rect(), true);
}

void TKvCustomPanelArrondi::InstallerMasque(const QRegion& AMasque) { setMask(AMasque); }

void TKvCustomPanelArrondi::resizeEvent(QResizeEvent* AEvent) {
  SetMAJRegion(true);
  QFrame::resizeEvent(AEvent);
}

}  // namespace korvo
