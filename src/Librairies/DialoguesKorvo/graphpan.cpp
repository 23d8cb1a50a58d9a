#include "Librairies/DialoguesKorvo/graphpan.h"

#include <QtGui/QPainter>

namespace korvo {

void TGraphicPanel::paintEvent(QPaintEvent* AEvent) {
  QFrame::paintEvent(AEvent);
  {
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(contentsRect(), Qt::AlignCenter, FCaption);
  }
  if (OnPaint) OnPaint(this);
}

}  // namespace korvo
