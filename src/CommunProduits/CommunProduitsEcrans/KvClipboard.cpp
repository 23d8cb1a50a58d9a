#include "CommunProduits/CommunProduitsEcrans/KvClipboard.h"

#include <QtCore/QBuffer>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtGui/QScreen>
#include <QtWidgets/QWidget>

namespace korvo {

namespace {

QClipboard* PressePapiers() {
  return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::clipboard() : nullptr;
}

}  // namespace

std::vector<uint8_t> TKvClipboard::CreateGraphicFromClipboard() {
  QClipboard* p = PressePapiers();
  if (!p) return {};
  const QImage image = p->image();
  if (image.isNull()) return {};
  QByteArray octets;
  QBuffer tampon(&octets);
  tampon.open(QIODevice::WriteOnly);
  if (!image.save(&tampon, "PNG")) return {};
  return std::vector<uint8_t>(octets.begin(), octets.end());
}

bool TKvClipboard::CopyGraphicToClipboard(const QImage& AImage) {
  QClipboard* p = PressePapiers();
  if (!p || AImage.isNull()) return false;
  p->setImage(AImage);
  return !p->image().isNull();
}

bool TKvClipboard::CaptureEcran(const QRect& ARect) {
  if (!PressePapiers()) return false;
  const QList<QScreen*> ecrans = QGuiApplication::screens();
  if (ecrans.isEmpty()) return false;
  QRect zone = ARect;
  if (zone.width() == 0 || zone.height() == 0) {
    zone = QRect();
    for (QScreen* e : ecrans) zone = zone.united(e->geometry());
  }
  QImage image(zone.size(), QImage::Format_RGB32);
  image.fill(Qt::black);
  QPainter peintre(&image);
  bool prise = false;
  for (QScreen* e : ecrans) {
    const QRect commun = zone.intersected(e->geometry());
    if (commun.isEmpty()) continue;
    const QPixmap pixmap = e->grabWindow(0, commun.x() - e->geometry().x(), commun.y() - e->geometry().y(),
                                         commun.width(), commun.height());
    if (pixmap.isNull()) continue;
    peintre.drawPixmap(commun.topLeft() - zone.topLeft(), pixmap);
    prise = true;
  }
  peintre.end();
  return prise && CopyGraphicToClipboard(image);
}

bool TKvClipboard::CaptureEcranForm(QWidget* AForm) {
  if (!AForm || !AForm->isWindow()) return false;
  const QRect rectangle = AForm->frameGeometry();
  if (rectangle.isEmpty()) return false;
  return CaptureEcran(rectangle);
}

}  // namespace korvo
