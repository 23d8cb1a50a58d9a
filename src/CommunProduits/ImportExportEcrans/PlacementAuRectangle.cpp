#include "CommunProduits/ImportExportEcrans/PlacementAuRectangle.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QWidget>
#include <algorithm>

namespace korvo {

void PlacerAuRectangle(QWidget& AFiche, const QRect& ARectangle) {
  QPoint coin = ARectangle.topLeft();
  const QScreen* ecran = QGuiApplication::screenAt(ARectangle.center());
  if (!ecran) ecran = QGuiApplication::primaryScreen();
  if (ecran) {
    const QRect zone = ecran->availableGeometry();
    if (coin.x() + AFiche.width() > zone.right() + 1)
      coin.setX(std::max(zone.left(), zone.right() + 1 - AFiche.width()));
    if (coin.y() + AFiche.height() > zone.bottom() + 1)
      coin.setY(std::max(zone.top(), zone.bottom() + 1 - AFiche.height()));
  }
  AFiche.move(coin);
}

}  // namespace korvo
