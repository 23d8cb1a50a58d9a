// A page recording played onto an image gives the image drawn directly: shapes, texts, images, clips undone by
// restore, transforms, opacity; played twice, and played onto a device of another resolution with the text at the
// recording's size.
#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <functional>

#include "ApplicationQtEssai.h"
#include "planning/impressionqt/EnregistrementPage.h"

namespace korvo {
namespace {

class EnregistrementPage : public essai::TEssaiQt {
 protected:
  static QImage Blanche(int ADpi = 96) {
    QImage image(320, 240, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setDotsPerMeterX(qRound(ADpi / 0.0254));
    image.setDotsPerMeterY(qRound(ADpi / 0.0254));
    return image;
  }
  static QImage Directe(const std::function<void(QPainter&)>& ADessin) {
    QImage image = Blanche();
    QPainter p(&image);
    ADessin(p);
    return image;
  }
  static void Enregistrer(TEnregistrementPage& APage, const std::function<void(QPainter&)>& ADessin) {
    QPainter p(&APage);
    ADessin(p);
  }
  static QImage Jouee(const TEnregistrementPage& APage, int ADpi = 96) {
    QImage image = Blanche(ADpi);
    QPainter p(&image);
    APage.Jouer(p);
    return image;
  }
};

TEST_F(EnregistrementPage, RejoueCommeLeDessinDirect) {
  QImage motif(8, 8, QImage::Format_RGB32);
  motif.fill(Qt::darkGreen);
  const std::vector<std::pair<const char*, std::function<void(QPainter&)>>> cas = {
      {"cadres et traits",
       [](QPainter& p) {
         p.setPen(QPen(Qt::red, 3));
         p.drawRect(10, 10, 100, 50);
         p.setPen(Qt::DashLine);
         p.drawLine(0, 200, 300, 20);
         p.fillRect(QRect(150, 100, 40, 40), Qt::blue);
         p.setBrush(Qt::yellow);
         p.drawEllipse(QRect(200, 150, 80, 60));
         const QPoint tri[] = {{20, 230}, {60, 180}, {100, 230}};
         p.drawPolygon(tri, 3);
         p.drawPolyline(tri, 3);
         p.drawPoint(300, 230);
       }},
      {"textes",
       [](QPainter& p) {
         QFont points("Liberation Sans");
         points.setPointSize(14);
         p.setFont(points);
         p.drawText(QRect(0, 0, 320, 60), Qt::AlignCenter, QString::fromUtf8("Cours d'été, salle 2"));
         QFont pixels("Liberation Sans");
         pixels.setPixelSize(30);
         pixels.setUnderline(true);
         p.setFont(pixels);
         p.setPen(Qt::magenta);
         p.drawText(20, 150, "Souligné");
         p.setBackgroundMode(Qt::OpaqueMode);
         p.setBackground(Qt::cyan);
         p.drawText(QRect(150, 160, 160, 70), Qt::AlignRight | Qt::AlignBottom | Qt::TextWordWrap, "deux mots");
       }},
      {"découpe, transformation, opacité, image",
       [&motif](QPainter& p) {
         p.save();
         p.setClipRect(QRect(20, 20, 60, 60));
         p.fillRect(QRect(0, 0, 320, 240), Qt::black);
         p.restore();
         p.fillRect(QRect(100, 0, 20, 240), Qt::gray);
         p.save();
         p.translate(160, 120);
         p.rotate(30);
         p.scale(2, 1);
         QPainterPath chemin;
         chemin.addEllipse(QRectF(-20, -10, 40, 20));
         p.setClipPath(chemin);
         p.fillRect(QRect(-100, -100, 200, 200), Qt::red);
         p.restore();
         p.setOpacity(0.5);
         p.drawImage(QRect(250, 10, 40, 40), motif);
         p.drawTiledPixmap(QRect(250, 60, 50, 30), QPixmap::fromImage(motif));
       }},
  };
  for (const auto& [nom, dessin] : cas) {
    SCOPED_TRACE(nom);
    TEnregistrementPage page;
    Enregistrer(page, dessin);
    EXPECT_FALSE(page.EstVide());
    const QImage attendue = Directe(dessin);
    EXPECT_EQ(Jouee(page), attendue);
    EXPECT_EQ(Jouee(page), attendue);  // played again, the same
  }
}

TEST_F(EnregistrementPage, EtatDuPeintreRenduEtOrigineSuivie) {
  TEnregistrementPage page;
  Enregistrer(page, [](QPainter& p) {
    p.setPen(QPen(Qt::green, 5));
    p.setClipRect(QRect(0, 0, 50, 50));
    p.drawLine(0, 25, 320, 25);
  });
  QImage image = Blanche();
  QPainter p(&image);
  p.translate(100, 100);
  page.Jouer(p);
  // The painter's own state is back: its transform, no clip, its pen.
  EXPECT_EQ(p.transform(), QTransform::fromTranslate(100, 100));
  EXPECT_FALSE(p.hasClipping());
  EXPECT_EQ(p.pen(), QPen());
  p.end();
  // Drawn from the painter's origin, clipped in the recording's coordinates.
  EXPECT_NE(image.pixel(120, 125), qRgb(255, 255, 255));
  EXPECT_EQ(image.pixel(160, 125), qRgb(255, 255, 255));
  EXPECT_EQ(image.pixel(20, 25), qRgb(255, 255, 255));
}

TEST_F(EnregistrementPage, TexteEnPointsALaResolutionEnregistree) {
  const auto dessin = [](QPainter& p) {
    QFont police("Liberation Sans");
    police.setPointSize(20);
    p.setFont(police);
    p.drawText(10, 100, "Mathématiques");
  };
  TEnregistrementPage page;
  Enregistrer(page, dessin);
  // On an image of twice the resolution the text keeps the recording's pixel size.
  EXPECT_EQ(Jouee(page, 192).convertToFormat(QImage::Format_RGB32), Directe(dessin));
  TEnregistrementPage vide;
  EXPECT_TRUE(vide.EstVide());
  EXPECT_EQ(Jouee(vide), Blanche());
  page.Vider();
  EXPECT_TRUE(page.EstVide());
}

}  // namespace
}  // namespace korvo
