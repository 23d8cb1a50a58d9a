#include "Librairies/DialoguesKorvo/KvGroupBox.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <cmath>

#include "Librairies/DialoguesKorvo/KvbsSkinData.h"

namespace korvo {

int BordureMinimaleGroupBox(int ALargeurBordureArrondi, int ARayonCourbure) {
  // nearbyint under the default rounding mode: halves to even.
  return ALargeurBordureArrondi + static_cast<int>(std::nearbyint(ARayonCourbure * 0.3));
}

TKvCustomGroupBox::TKvCustomGroupBox(QWidget* AOwner) : QWidget(AOwner), FArrondi(this), FTransmetteur(this) {
  QFont police(QStringLiteral("Arial"));
  police.setPointSize(8);
  setFont(police);
  QPalette palette = this->palette();
  palette.setColor(QPalette::WindowText, Qt::black);
  setPalette(palette);
  FArrondi.SetRayonCourbure(8);
  FArrondi.SetCoinsArrondis(
      {TCoinsArrondisKind::akBasGauche, TCoinsArrondisKind::akHautDroit, TCoinsArrondisKind::akBasDroit});
  FArrondi.SetBordure(true);
  FArrondi.SetLargeurBordure(1);
  FArrondi.CouleurBordure().SetCouleurActive(0xB3B3B3);
  FArrondi.CouleurBordure().SetCouleurInactive(0xB3B3B3);
  MettreAJourMarges();
}

void TKvCustomGroupBox::SetCaption(const QString& ACaption) {
  FCaption = ACaption;
  update();
}

void TKvCustomGroupBox::SetBorderWidth(int AValeur) {
  FBorderWidth =
      std::max(AValeur, BordureMinimaleGroupBox(static_cast<int>(FArrondi.LargeurBordure()), FArrondi.RayonCourbure()));
  MettreAJourMarges();
  SetMAJRegion(true);
  update();
}

int TKvCustomGroupBox::HauteurTitre() const { return QFontMetrics(font()).height(); }

void TKvCustomGroupBox::MettreAJourMarges() {
  setContentsMargins(FBorderWidth, FBorderWidth + HauteurTitre(), FBorderWidth, FBorderWidth);
}

QRect TKvCustomGroupBox::RectangleCadre() const {
  const int h = HauteurTitre();
  return QRect(QPoint(0, h / 2 + 3), QPoint(width(), height()));
}

QRect TKvCustomGroupBox::RectangleTitre() const {
  const int largeur = QFontMetrics(font()).horizontalAdvance(FCaption);
  const int gauche = layoutDirection() == Qt::RightToLeft ? width() - largeur : 0;
  return QRect(gauche, 0, largeur, HauteurTitre());
}

void TKvCustomGroupBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QColor fond = palette().color(backgroundRole());
  const int h = HauteurTitre();
  painter.fillRect(QRect(0, 0, width(), h + FBorderWidth), fond);
  // The frame is a band of the rounded region of the rectangle below half the caption; it is not the outline.
  const QRect cadre = RectangleCadre();
  FArrondi.AppliquerArrondis(false, &painter, FRegion,
                             QRect(cadre.left(), cadre.top(), cadre.width() - 1, cadre.height() - 1), true);
  if (!FCaption.isEmpty()) {
    const QRect titre = RectangleTitre();
    painter.fillRect(titre, fond);
    painter.setFont(font());
    painter.setPen(isEnabled() ? QColor(Qt::black) : TKvbsSkinData::VersQColor(CouleurTitreInactif));
    painter.drawText(titre, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, FCaption);
  }
  PeindreTitre(painter);
}

void TKvCustomGroupBox::resizeEvent(QResizeEvent* AEvent) {
  SetMAJRegion(true);
  QWidget::resizeEvent(AEvent);
}

void TKvCustomGroupBox::changeEvent(QEvent* AEvent) {
  QWidget::changeEvent(AEvent);
  switch (AEvent->type()) {
    case QEvent::EnabledChange:
      if (FGestionActivation) MAJActivationDesDescandants(isEnabled());
      break;
    case QEvent::FontChange:
      MettreAJourMarges();
      SetMAJRegion(true);
      break;
    case QEvent::PaletteChange:
    case QEvent::LayoutDirectionChange:
      InvalidateNC();
      break;
    default:
      break;
  }
}

TKvSkinGroupBox::TKvSkinGroupBox(QWidget* AOwner) : TKvWidgetSkinnable<TKvCustomGroupBox>(AOwner) {
  Attachement().SetOnInitialiseSkinData([this](TKvbsSkinData* skin) { SurSkinData(skin); });
}

void TKvSkinGroupBox::SurSkinData(TKvbsSkinData* ASkinData) {
  if (ASkinData == nullptr) return;
  Arrondi().CouleurBordure().SetCouleurActive(ASkinData->SkinJeuxCouleurs().CouleurMoyen1);
  if (GetUseSkinFont()) {
    const TPoliceSkin& skin = ASkinData->GetFont(4);
    if (font() != skin.Police) setFont(skin.Police);
    if (skin.Couleur) {
      QPalette palette = this->palette();
      palette.setColor(QPalette::WindowText, TKvbsSkinData::VersQColor(*skin.Couleur));
      setPalette(palette);
    }
  }
  update();
}

}  // namespace korvo
