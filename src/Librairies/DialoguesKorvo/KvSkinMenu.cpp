#include "Librairies/DialoguesKorvo/KvSkinMenu.h"

#include <QtGui/QPainter>

#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"

namespace korvo {

namespace {

std::vector<QImage>& Images() {
  static std::vector<QImage> images;
  return images;
}

}  // namespace

const std::vector<QImage>& ImagesCocheMenu() { return Images(); }

QImage CercleCocheMenu() {
  QImage cercle(kCoteCocheMenu, kCoteCocheMenu, QImage::Format_ARGB32);
  cercle.fill(Qt::transparent);
  QPainter p(&cercle);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(Qt::black);
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QRect(QPoint(2, 2), QPoint(10, 10)));
  return cercle;
}

void CreerImagesCocheMenu(const std::function<QImage()>& ASource) {
  Images().clear();
  try {
    QImage coche = ASource ? ASource() : QImage();
    if (coche.isNull()) {
      coche = CercleCocheMenu();
    } else {
      coche = coche.convertToFormat(QImage::Format_ARGB32);
      // White is the list's transparent colour.
      for (int y = 0; y < coche.height(); ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(coche.scanLine(y));
        for (int x = 0; x < coche.width(); ++x)
          if ((ligne[x] & 0xFFFFFF) == 0xFFFFFF) ligne[x] = 0;
      }
      if (coche.size() != QSize(kCoteCocheMenu, kCoteCocheMenu))
        coche = coche.scaled(kCoteCocheMenu, kCoteCocheMenu, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }
    Images().push_back(coche);
  } catch (const std::exception& e) {
    Images().clear();
    IgnorerException(e, "liste des coches de menu vide");
  }
}

void LibererImagesCocheMenu() { Images().clear(); }

}  // namespace korvo
