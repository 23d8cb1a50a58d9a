#include "Librairies/DialoguesKorvo/KvFlatBoutonImage.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

#include "Librairies/DialoguesKorvo/KvPngImage.h"
#include "Librairies/DialoguesKorvo/KvReglesControles.h"
#include "Librairies/DialoguesKorvo/KvUtilitairesAffichage.h"
#include "Librairies/DialoguesKorvo/KvbsSkinData.h"
#include "Librairies/DialoguesKorvo/RessourcesGraphiques.h"

namespace korvo {

void TGestionGraphic::EcrireTexte(TGraphicBouton& AGraphicEtat, const QFont& AFont, const QRect& ARect,
                                  const QString& ATexte) const {
  QPainter peintre(&AGraphicEtat.Image);
  peintre.setFont(AFont);
  TKvEcrireTexte::AfficherChaineDansCanvas(peintre, ARect, ATexte, Qt::AlignHCenter | Qt::AlignVCenter);
}

TGraphicBouton TGestionBitmap::Instancier() const { return {}; }

TGraphicBouton TGestionBitmap::InstancierGraphicEtat(int AWidth, int AHeight, bool ATransparent,
                                                     TColor ATransparentColor) const {
  TGraphicBouton etat{QImage(AWidth, AHeight, QImage::Format_RGB32), false, ATransparent, ATransparentColor};
  etat.Image.fill(TKvbsSkinData::VersQColor(ATransparentColor));
  return etat;
}

void TGestionBitmap::CopierGraphicEtatDepuisGraphicComplet(TGraphicBouton& AGraphicEtat,
                                                           const TGraphicBouton& AGraphicComplet, int AWidth,
                                                           int AHeight, int APlace) const {
  QPainter peintre(&AGraphicEtat.Image);
  peintre.setCompositionMode(QPainter::CompositionMode_Source);
  peintre.drawImage(QRect(0, 0, AGraphicEtat.Image.width(), AGraphicEtat.Image.height()), AGraphicComplet.Image,
                    QRect(APlace * AWidth, 0, AWidth, AHeight));
}

TGraphicBouton TGestionPngImage::Instancier() const { return {QImage(), true}; }

TGraphicBouton TGestionPngImage::InstancierGraphicEtat(int, int, bool ATransparent, TColor ATransparentColor) const {
  return {QImage(), true, ATransparent, ATransparentColor};
}

void TGestionPngImage::CopierGraphicEtatDepuisGraphicComplet(TGraphicBouton& AGraphicEtat,
                                                             const TGraphicBouton& AGraphicComplet, int AWidth,
                                                             int AHeight, int APlace) const {
  const bool alpha = AGraphicComplet.Image.hasAlphaChannel();
  const QImage source = AGraphicComplet.Image.convertToFormat(QImage::Format_ARGB32);
  QImage etat(AWidth, AHeight, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  etat.fill(Qt::transparent);
  for (int y = 0; y < AHeight && y < source.height(); ++y)
    for (int x = 0; x < AWidth; ++x) {
      const int xs = APlace * AWidth + x;
      if (xs >= source.width()) break;
      const QRgb pixel = source.pixel(xs, y);
      etat.setPixel(x, y, alpha ? pixel : qRgb(qRed(pixel), qGreen(pixel), qBlue(pixel)));
    }
  AGraphicEtat.Image = std::move(etat);
}

TKvFlatBoutonImage::TKvFlatBoutonImage(QWidget* AOwner) : QWidget(AOwner) {
  resize(20, 20);
  FPolice = font();
}

TKvFlatBoutonImage::~TKvFlatBoutonImage() = default;

void TKvFlatBoutonImage::SetImage(const QImage* AImage) {
  if (!AImage) return SetImageGraphic({});
  SetImageGraphic({*AImage, false});
}

void TKvFlatBoutonImage::SetImage(const TKvPngImage* AImage) {
  if (!AImage) return SetImageGraphic({});
  SetImageGraphic({AImage->Image(), true});
}

void TKvFlatBoutonImage::SetImageGraphic(const TGraphicBouton& AImage) {
  if (AImage.Image.isNull()) {
    FGraphic.reset();
    FGraphicEtat.reset();
    FPlace = -1;
    update();
    return;
  }
  if (!FGestion || FGestion->EstPng() != AImage.Png) {
    FGraphic.reset();
    if (AImage.Png)
      FGestion = std::make_unique<TGestionPngImage>();
    else
      FGestion = std::make_unique<TGestionBitmap>();
  }
  if (!FGraphic) FGraphic = FGestion->Instancier();
  FGraphic->Image = AImage.Image.copy();
  resize(AImage.Image.width() / 6, AImage.Image.height());
  FGraphicEtat.reset();
  RafraichirEtat();
}

void TKvFlatBoutonImage::ChargerImagePng(std::string_view ANom) {
  const TKvPngImage image(ChargerGraphicRessource(TClasseGraphique::PngImage, ANom));
  SetImage(&image);
}

void TKvFlatBoutonImage::ChargerImageBitmap(std::string_view ANom) {
  const QImage image = ChargerGraphicRessource(TClasseGraphique::Bitmap, ANom);
  SetImage(&image);
}

void TKvFlatBoutonImage::ReappliquerImage() {
  if (!FGraphic) return SetImageGraphic({});
  const TGraphicBouton copie = *FGraphic;
  SetImageGraphic(copie);
}

void TKvFlatBoutonImage::SetDown(bool ADown) {
  if (FGroupIndex != 0 && ADown) {
    if (FBas) return;
    FBas = true;
    RafraichirEtat();
    PrevenirGroupe();
  } else if (FBas) {
    FBas = false;
    RafraichirEtat();
  }
}

void TKvFlatBoutonImage::SetAllowAllUp(bool AValeur) {
  if (AValeur == FAllowAllUp) return;
  FAllowAllUp = AValeur;
  PrevenirGroupe();
}

void TKvFlatBoutonImage::SetTransparentColor(TColor AValeur) {
  FTransparentColor = AValeur;
  FGraphicEtat.reset();
}

void TKvFlatBoutonImage::SetTransparent(bool AValeur) {
  FTransparent = AValeur;
  FGraphicEtat.reset();
}

void TKvFlatBoutonImage::SetCaption(const QString& AValeur) {
  if (AValeur == FCaption) return;
  FCaption = AValeur;
  RafraichirEtat();
}

void TKvFlatBoutonImage::SetPolice(const QFont& APolice) { FPolice = APolice; }

void TKvFlatBoutonImage::RafraichirEtat() {
  if (!FGraphic || !FGestion) return;
  FPlace = PlaceEtatBoutonImage(FInactif, FPresse, FBas, FSurvole);
  if (!FGraphicEtat) FGraphicEtat = FGestion->InstancierGraphicEtat(width(), height(), FTransparent, FTransparentColor);
  FGestion->CopierGraphicEtatDepuisGraphicComplet(*FGraphicEtat, *FGraphic, width(), height(), FPlace);
  if (!FCaption.isEmpty())
    FGestion->EcrireTexte(*FGraphicEtat, FPolice, FRectangleLegende.isEmpty() ? rect() : FRectangleLegende, FCaption);
  update();
}

const QImage* TKvFlatBoutonImage::ImageEtat() {
  if (!FGraphic) return nullptr;
  if (!FGraphicEtat) RafraichirEtat();
  return FGraphicEtat ? &FGraphicEtat->Image : nullptr;
}

void TKvFlatBoutonImage::Click() {
  if (FGroupIndex == 0)
    FBas = false;
  else if (!FBas)
    FBas = true;
  else if (FAllowAllUp)
    FBas = false;
  RafraichirEtat();
  PrevenirGroupe();
  if (OnClick) OnClick(this);
}

void TKvFlatBoutonImage::RecevoirNotificationGroupe(int32_t AGroupe, TKvFlatBoutonImage* AEmetteur) {
  if (AGroupe != FGroupIndex || AEmetteur == this) return;
  if (AEmetteur->FBas && FBas) {
    FBas = false;
    RafraichirEtat();
  }
  FAllowAllUp = AEmetteur->FAllowAllUp;
}

void TKvFlatBoutonImage::PrevenirGroupe() {
  if (FGroupIndex == 0 || !parentWidget()) return;
  for (QObject* enfant : parentWidget()->children())
    if (auto* bouton = dynamic_cast<TKvFlatBoutonImage*>(enfant)) bouton->RecevoirNotificationGroupe(FGroupIndex, this);
}

void TKvFlatBoutonImage::changeEvent(QEvent* AEvent) {
  QWidget::changeEvent(AEvent);
  if (AEvent->type() == QEvent::EnabledChange) {
    FInactif = !isEnabled();
    RafraichirEtat();
  }
}

void TKvFlatBoutonImage::enterEvent(QEnterEvent* AEvent) {
  QWidget::enterEvent(AEvent);
  FSurvole = true;
  RafraichirEtat();
  if (OnMouseEnter) OnMouseEnter(this);
}

void TKvFlatBoutonImage::leaveEvent(QEvent* AEvent) {
  QWidget::leaveEvent(AEvent);
  FSurvole = false;
  RafraichirEtat();
  if (OnMouseLeave) OnMouseLeave(this);
}

void TKvFlatBoutonImage::mousePressEvent(QMouseEvent* AEvent) {
  QWidget::mousePressEvent(AEvent);
  if (AEvent->button() == Qt::LeftButton) FClicEnCours = true;
  if (AEvent->button() == Qt::LeftButton && isEnabled() && !FBas) {
    FPresse = true;
    FSurvole = false;
    RafraichirEtat();
    FPressionEnCours = true;
  }
  if (OnMouseDown) OnMouseDown(this, AEvent);
}

void TKvFlatBoutonImage::mouseReleaseEvent(QMouseEvent* AEvent) {
  QWidget::mouseReleaseEvent(AEvent);
  // The control's own handling: a left release inside after a left press clicks (a down button too).
  if (AEvent->button() == Qt::LeftButton && FClicEnCours) {
    FClicEnCours = false;
    if (rect().contains(AEvent->position().toPoint())) Click();
  }
  if (FPressionEnCours) {
    FPressionEnCours = false;
    FPresse = false;
    RafraichirEtat();
  }
}

void TKvFlatBoutonImage::paintEvent(QPaintEvent*) {
  const QImage* etat = ImageEtat();
  if (!etat) return;
  QPainter peintre(this);
  if (FGraphicEtat->Png || !FTransparent)
    peintre.drawImage(0, 0, *etat);
  else
    peintre.drawImage(0, 0, TKvPngImage::AvecTransparence(*etat, FTransparentColor));
}

}  // namespace korvo
