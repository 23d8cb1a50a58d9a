#include "Librairies/DialoguesKorvo/RessourcesGraphiques.h"

#include <QtCore/QFile>
#include <QtGui/QFont>
#include <QtGui/QFontMetrics>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <set>

#include "Librairies/DialoguesKorvo/KvPngImage.h"
#include "Librairies/DialoguesKorvo/UtilitairesCouleur.h"

// Outside every namespace: Qt's macro declares the resource's registration function where it is used.
static void InitialiserImagesKorvo() { Q_INIT_RESOURCE(imagesKorvo); }

namespace korvo {

namespace {

std::set<std::string>& RegistreDaltonien() {
  static std::set<std::string> registre;
  return registre;
}

bool gModeDaltonien = false;

std::string Cle(TClasseGraphique AClasse, std::string_view ANom) {
  return std::string(NomClasseGraphique(AClasse)) + "-#" + std::string(ANom);
}

QString Chemin(TClasseGraphique AClasse, const std::string& nom) {
  const char* dossier = "png";
  const char* extension = ".png";
  switch (AClasse) {
    case TClasseGraphique::Bitmap:
      dossier = "bmp";
      break;
    case TClasseGraphique::Icone:
      dossier = "ico";
      break;
    case TClasseGraphique::JpegImage:
      dossier = "jpg";
      extension = ".jpg";
      break;
    case TClasseGraphique::PngImage:
      break;
  }
  return QStringLiteral(":/korvo/") + dossier + "/" + QString::fromStdString(nom) + extension;
}

QColor Couleur(TColor c) {
  const TypeCouleurRGB rgb = TUtilitairesCouleur::GetRGB(c);
  return QColor(rgb.Rouge, rgb.Vert, rgb.Bleu);
}

}  // namespace

const char* NomClasseGraphique(TClasseGraphique AClasse) {
  switch (AClasse) {
    case TClasseGraphique::Bitmap:
      return "TBitmap";
    case TClasseGraphique::Icone:
      return "TIcon";
    case TClasseGraphique::PngImage:
      return "TKvPngImage";
    case TClasseGraphique::JpegImage:
      return "TJPEGImage";
  }
  return "TGraphic";
}

void InitialiserRessourcesGraphiques() {
  static bool fait = false;
  if (fait) return;
  fait = true;
  InitialiserImagesKorvo();
}

void EnregistrerVarianteDaltonien(TClasseGraphique AClasse, std::string_view ANom) {
  RegistreDaltonien().insert(Cle(AClasse, ANom));
}

bool EstVarianteDaltonien(TClasseGraphique AClasse, std::string_view ANom) {
  return RegistreDaltonien().count(Cle(AClasse, ANom)) > 0;
}

bool ModeDaltonien() { return gModeDaltonien; }

void SetModeDaltonien(bool AActif) { gModeDaltonien = AActif; }

QImage ChargerGraphicRessource(TClasseGraphique AClasse, std::string_view ANom) {
  InitialiserRessourcesGraphiques();
  std::string nom(ANom);
  if (gModeDaltonien && EstVarianteDaltonien(AClasse, ANom)) nom = "Daltonien" + nom;
  QImage image(Chemin(AClasse, nom));
  if (image.isNull()) {
    image = QImage(2, 2, QImage::Format_RGB32);
    image.fill(QColor(255, 0, 255));
    return image;
  }
  if (AClasse == TClasseGraphique::Bitmap || AClasse == TClasseGraphique::JpegImage)
    image = image.convertToFormat(QImage::Format_RGB32);
  return image;
}

QImage ImageAvecTransparence(const QImage& AImage, TColor ACouleur) {
  QImage image = AImage.convertToFormat(QImage::Format_ARGB32);
  if (AImage.hasAlphaChannel()) return image;
  const QRgb cle = static_cast<QRgb>(((ACouleur & 0xFF) << 16) | (ACouleur & 0xFF00) | ((ACouleur >> 16) & 0xFF));
  for (int y = 0; y < image.height(); ++y) {
    auto* ligne = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if ((ligne[x] & 0xFFFFFF) == cle) ligne[x] = 0;
  }
  return image;
}

TTraitementImageEcriture::TTraitementImageEcriture(TClasseGraphique AClassGraphic, std::string ANomRessource,
                                                   std::string ATexte, std::string AFontName, unsigned AFontSize,
                                                   TColor AFontColor, TFontStyles AFontStyle)
    : FClassGraphic(AClassGraphic),
      FTexte(std::move(ATexte)),
      FNomRessource(std::move(ANomRessource)),
      FFontName(std::move(AFontName)),
      FFontSize(AFontSize),
      FFontColor(AFontColor),
      FFontStyle(AFontStyle) {}

QImage TTraitementImageEcriture::Traitement() {
  const QImage source = ChargerGraphicRessource(FClassGraphic, FNomRessource);
  QImage bitmap;
  if (FClassGraphic == TClasseGraphique::Bitmap) {
    bitmap = source;
  } else {
    TKvPngImage(source).InitTransparentBitmap(bitmap, 0x00FF00FF);
  }
  QPainter p(&bitmap);
  QFont police(QString::fromStdString(FFontName));
  police.setPointSize(static_cast<int>(FFontSize));
  police.setBold(FFontStyle & fsBold);
  police.setItalic(FFontStyle & fsItalic);
  police.setUnderline(FFontStyle & fsUnderline);
  police.setStrikeOut(FFontStyle & fsStrikeOut);
  p.setFont(police);
  p.setPen(Couleur(FFontColor));
  const QFontMetrics mesures(police);
  const QString texte = QString::fromStdString(FTexte);
  // Centred, halves rounded toward zero.
  const int gauche = bitmap.width() / 2 - mesures.horizontalAdvance(texte) / 2;
  const int haut = bitmap.height() / 2 - mesures.height() / 2;
  p.drawText(gauche, haut + mesures.ascent(), texte);
  p.end();
  if (FClassGraphic == TClasseGraphique::PngImage) return TKvPngImage::AvecTransparence(bitmap, 0x00FF00FF);
  return bitmap;
}

}  // namespace korvo
