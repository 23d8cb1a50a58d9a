#include "Librairies/DialoguesKorvo/KvGaugeInfinie.h"

#include <QtGui/QPainter>
#include <chrono>
#include <utility>

#include "Librairies/DialoguesKorvo/BitmapChangeColor.h"
#include "Librairies/DialoguesKorvo/KvConstantes.h"
#include "Librairies/DialoguesKorvo/KvPngImage.h"
#include "Librairies/DialoguesKorvo/KvbsSkinData.h"
#include "Librairies/DialoguesKorvo/RessourcesGraphiques.h"
#include "Librairies/DialoguesKorvo/UtilitairesCouleur.h"

namespace korvo {

namespace {
constexpr int kMsParTrame = 10;
constexpr int kMsEntrePeinturesOccupees = 30;

THorlogeGauge& HorlogeCourante() {
  static THorlogeGauge horloge;
  return horloge;
}
}  // namespace

THorlogeGauge TKvGaugeInfinie::DefinirHorloge(THorlogeGauge AHorloge) {
  return std::exchange(HorlogeCourante(), std::move(AHorloge));
}

int64_t TKvGaugeInfinie::Maintenant() {
  if (HorlogeCourante()) return HorlogeCourante()();
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

TKvGaugeInfinie::TKvGaugeInfinie(QWidget* AOwner) : QWidget(AOwner), FArrondi(this) {
  FArrondi.SetRayonCourbure(2);
  using enum TCoinsArrondisKind;
  FArrondi.SetCoinsArrondis({akHautGauche, akBasGauche, akHautDroit, akBasDroit});
  FArrondi.SetParentRayonCourbure(false);
  FArrondi.SetParentCoinsArrondis(false);
  FArrondi.SetBordure(false);
  FArrondi.SetMAJRegion(true);
  // The first run begins near the left edge, with the sizes of the creation.
  FPosition = PositionDepart();
  resize(100, 17);
  FMinuterie.setInterval(kMsParTrame);
  QObject::connect(&FMinuterie, &QTimer::timeout, this, [this] {
    Avancer();
    update();
  });
  QImage picture;
  TKvPngImage png(ChargerGraphicRessource(TClasseGraphique::PngImage, "ImageJaugeInfinie"));
  if (!png.Image().isNull()) {
    picture = QImage(png.Image().size(), QImage::Format_RGB32);
    png.InitTransparentBitmap(picture, FCouleurTransparente);
  }
  SetPicture(picture);
}

TKvGaugeInfinie::~TKvGaugeInfinie() = default;

void TKvGaugeInfinie::SetNbImage(int AValeur) {
  if (AValeur == FNbImage) return;
  FNbImage = AValeur;
  if (!FBande.isNull()) ReconstruireBande();
}

void TKvGaugeInfinie::SetCouleur(TColor AValeur) {
  if (AValeur == FCouleur) return;
  FCouleur = AValeur;
  if (FChangeCouleurPicture && !FPicture.isNull()) Recolorer();
}

void TKvGaugeInfinie::SetChangeCouleurPicture(bool AValeur) {
  FChangeCouleurPicture = AValeur;
  if (AValeur && !FPicture.isNull()) Recolorer();
}

void TKvGaugeInfinie::SetPicture(const QImage& APicture) {
  FPicture = APicture.isNull() ? QImage() : APicture.convertToFormat(QImage::Format_RGB32);
  if (FPicture.isNull()) {
    FBande = QImage();
    return;
  }
  resize(width(), FPicture.height() + 4);
  ReconstruireBande();
}

void TKvGaugeInfinie::ReconstruireBande() {
  const int l = FPicture.width();
  const QImage transparente = TKvPngImage::AvecTransparence(FPicture, FCouleurTransparente);
  FBande = QImage(std::max(1, FNbImage * (l + 2) - 2), FPicture.height(), QImage::Format_ARGB32_Premultiplied);
  FBande.fill(Qt::transparent);
  QPainter p(&FBande);
  for (int i = 0; i < FNbImage; ++i) p.drawImage(i * (l + 2), 0, transparente);
}

void TKvGaugeInfinie::Recolorer() {
  const TColor dominante = TUtilitairesCouleur::CouleurDominante(FPicture);
  if (dominante == FCouleur) return;
  TBitmapChangeColor changement;
  changement.AjouterCouleursEnCorrespondance(dominante, FCouleur);
  changement.ChangeImage(FPicture);
  ReconstruireBande();
}

void TKvGaugeInfinie::setVisible(bool AVisible) {
  const bool avant = !isHidden();
  QWidget::setVisible(AVisible);
  const bool apres = !isHidden();
  if (!FStartAuto || avant == apres) return;
  if (apres)
    Demarrer();
  else
    Arreter();
}

void TKvGaugeInfinie::Demarrer() {
  FHauteurCarre = FLargeurCarre = height() - 4;
  FDernierPas = FDernierePeinture = Maintenant();
  FAnime = true;
  FMinuterie.start();
}

void TKvGaugeInfinie::Arreter() {
  FAnime = false;
  FMinuterie.stop();
  FPosition = 2;
  update();
}

void TKvGaugeInfinie::Avancer() {
  if (!FAnime) return;
  const int64_t maintenant = Maintenant();
  int64_t trames = (maintenant - FDernierPas) / kMsParTrame;
  if (trames <= 0) return;
  FDernierPas += trames * kMsParTrame;
  // One pixel per frame; the group re-enters from the left once its left edge reaches the right end.
  const int fin = width() - 2;
  const int64_t cycle = fin - PositionDepart();
  if (cycle > 0 && trames > cycle) trames = trames % cycle + cycle;
  for (; trames > 0; --trames) {
    ++FPosition;
    if (FPosition >= fin) FPosition = PositionDepart();
  }
}

int TKvGaugeInfinie::Position() {
  Avancer();
  return FPosition;
}

void TKvGaugeInfinie::PeindreSiOccupe() {
  if (!FAnime || !isVisible()) return;
  const int64_t maintenant = Maintenant();
  if (maintenant - FDernierePeinture < kMsEntrePeinturesOccupees) return;
  FDernierePeinture = maintenant;
  Avancer();
  repaint();
}

void TKvGaugeInfinie::resizeEvent(QResizeEvent* AEvent) {
  FArrondi.SetMAJRegion(true);
  QWidget::resizeEvent(AEvent);
}

void TKvGaugeInfinie::DessinerTrame(QPainter& APainter) {
  const int w = width() - 4;
  if (w <= 0 || FHauteurCarre <= 0) return;
  QImage trame(w, FHauteurCarre, QImage::Format_ARGB32_Premultiplied);
  trame.fill(TKvbsSkinData::VersQColor(FCouleurFond));
  QPainter p(&trame);
  if (FPicture.isNull()) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(TKvbsSkinData::VersQColor(FCouleur));
    for (int i = 0; i < FNbImage; ++i)
      p.drawRoundedRect(QRect(i * (FLargeurCarre + 2) + FPosition, 0, FLargeurCarre + 1, FHauteurCarre + 1), 2.5, 2.5);
  } else if (!FBande.isNull()) {
    p.drawImage(FPosition, 0, FBande);
  }
  p.end();
  APainter.drawImage(2, 2, trame);
}

void TKvGaugeInfinie::paintEvent(QPaintEvent*) {
  QPainter p(this);
  FArrondi.AppliquerArrondis(true, &p, FRegion, rect(), true);
  const QColor pinceau = TKvbsSkinData::VersQColor(JeuCouleursSouris().CouleurMoyen2);
  p.setPen(pinceau);
  p.setBrush(TKvbsSkinData::VersQColor(FCouleurFond));
  p.drawRect(rect().adjusted(0, 0, -1, -1));
  const int w = width(), h = height();
  for (const QPoint point : {QPoint(1, 1), QPoint(1, h - 2), QPoint(w - 2, 1), QPoint(w - 2, h - 2)})
    p.drawPoint(point);
  if (FAnime) {
    Avancer();
    DessinerTrame(p);
  }
}

}  // namespace korvo
