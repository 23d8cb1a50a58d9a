// Build step: draws the images and cursors of TableImages.h as PNG files under <folder> and writes <folder>/images.qrc
// for Qt's resource compiler. Shapes are drawn without antialiasing, so an image holds only the table's colours.
//   generer_images_korvo <folder>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTextStream>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPolygon>
#include <cstdio>

#include "Librairies/DialoguesKorvo/TableImages.h"

namespace {

using namespace korvo::tableimages;

QColor Couleur(int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

void DessinerPinceau(QPainter& p, int x, int y, int l, int h, int32_t couleur) {
  // A brush across the square: the handle from the top right, the bristles towards the bottom left.
  const QPolygon manche({QPoint(x + l * 13 / 16, y), QPoint(x + l - 1, y + h * 3 / 16),
                         QPoint(x + l * 7 / 16, y + h * 9 / 16), QPoint(x + l * 7 / 16 - l / 8, y + h * 7 / 16)});
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(Couleur(couleur));
  p.drawPolygon(manche);
  const QPolygon pointe(
      {QPoint(x + l * 5 / 16, y + h * 8 / 16), QPoint(x + l * 8 / 16, y + h * 11 / 16), QPoint(x, y + h - 1)});
  p.drawPolygon(pointe);
}

void Dessiner(QPainter& p, const TForme& f) {
  p.setPen(Qt::NoPen);
  p.setBrush(Couleur(f.Couleur));
  switch (f.Type) {
    case TTypeForme::Rectangle:
      p.drawRect(f.X, f.Y, f.L, f.H);
      break;
    case TTypeForme::Ellipse:
      p.drawEllipse(f.X, f.Y, f.L, f.H);
      break;
    case TTypeForme::Trait:
      p.setPen(QPen(Couleur(f.Couleur), 2));
      p.drawLine(f.X, f.Y, f.X + f.L, f.Y + f.H);
      break;
    case TTypeForme::Triangle:
      p.drawPolygon(QPolygon({QPoint(f.X, f.Y + f.H), QPoint(f.X + f.L / 2, f.Y), QPoint(f.X + f.L, f.Y + f.H)}));
      break;
    case TTypeForme::Fleche:
      p.setPen(QPen(Qt::white, 1));
      p.setBrush(Couleur(f.Couleur));
      p.drawPolygon(QPolygon({QPoint(f.X, f.Y), QPoint(f.X, f.Y + f.H), QPoint(f.X + f.L / 3, f.Y + f.H * 3 / 4),
                              QPoint(f.X + f.L / 2, f.Y + f.H + 4), QPoint(f.X + f.L * 2 / 3, f.Y + f.H),
                              QPoint(f.X + f.L / 2, f.Y + f.H * 2 / 3), QPoint(f.X + f.L, f.Y + f.H * 2 / 3)}));
      break;
    case TTypeForme::Pinceau:
      DessinerPinceau(p, f.X, f.Y, f.L, f.H, f.Couleur);
      break;
  }
}

const char* Dossier(TDossierImage d) {
  switch (d) {
    case TDossierImage::Bitmap:
      return "bmp";
    case TDossierImage::Png:
      return "png";
    case TDossierImage::Icone:
      return "ico";
    case TDossierImage::Jpeg:
      return "jpg";
    case TDossierImage::Curseur:
      return "cur";
  }
  return "png";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: generer_images_korvo <dossier>\n");
    return 2;
  }
  const QString racine = QString::fromLocal8Bit(argv[1]);
  QStringList fichiers;
  const auto enregistrer = [&](const QImage& image, TDossierImage d, std::string_view nom) {
    const QString dossier = QString::fromLatin1(Dossier(d));
    QDir().mkpath(racine + "/" + dossier);
    const bool jpeg = d == TDossierImage::Jpeg;
    const QString relatif =
        dossier + "/" + QString::fromUtf8(nom.data(), static_cast<int>(nom.size())) + (jpeg ? ".jpg" : ".png");
    if (!image.save(racine + "/" + relatif, jpeg ? "JPEG" : "PNG", jpeg ? 100 : -1)) {
      std::fprintf(stderr, "generer_images_korvo: cannot write %s\n", qPrintable(relatif));
      return false;
    }
    fichiers << relatif;
    return true;
  };
  for (const TImageTable& ligne : kImages) {
    QImage image(ligne.Largeur, ligne.Hauteur, QImage::Format_RGB32);
    image.fill(Couleur(kMagenta));
    QPainter p(&image);
    for (int place = 0; place < ligne.Places; ++place) {
      p.resetTransform();
      p.translate(place * ligne.Largeur / ligne.Places, 0);
      for (int i = 0; i < ligne.NombreFormes; ++i) Dessiner(p, ligne.Formes[static_cast<size_t>(i)]);
    }
    p.end();
    if (!enregistrer(image, ligne.Dossier, ligne.Nom)) return 1;
  }
  for (const TCurseurTable& curseur : kCurseurs) {
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    if (curseur.Pinceau != 0) {
      DessinerPinceau(p, 1, 1, 30, 30, curseur.Pinceau);
    } else {
      Dessiner(p, TForme{TTypeForme::Fleche, 0, 0, 12, 18, kNoir});
      // A mark of its own per cursor, in the images' colours, right of the arrow.
      const int n = curseur.Numero;
      p.setPen(Qt::NoPen);
      p.setBrush(Couleur(kOliveFoncee));
      p.drawRect(16, 16, 14, 14);
      p.setBrush(Couleur(kOliveClair));
      for (int bit = 0; bit < 6; ++bit)
        if (n & (1 << bit)) p.drawRect(18 + (bit % 3) * 4, 19 + (bit / 3) * 5, 3, 3);
    }
    p.end();
    if (!enregistrer(image, TDossierImage::Curseur, curseur.Nom)) return 1;
  }
  QFile qrc(racine + "/images.qrc");
  if (!qrc.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 1;
  QTextStream flux(&qrc);
  flux << "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/korvo\">\n";
  for (const QString& f : fichiers) flux << "  <file>" << f.toHtmlEscaped() << "</file>\n";
  flux << "</qresource>\n</RCC>\n";
  return 0;
}
