#include "Librairies/DialoguesKorvo/KvPuceTitre.h"

#include <QtGui/QPainter>

namespace korvo {

namespace {

QRect VersQRectPuce(const TRectControle& ARect) {
  return QRect(QPoint(ARect.Left, ARect.Top), QPoint(ARect.Right - 1, ARect.Bottom - 1));
}

}  // namespace

TKvCustomPuceTitre::TKvCustomPuceTitre(QWidget* AOwner) : QWidget(AOwner) {
  QFont police(QStringLiteral("Arial"));
  police.setPointSize(8);
  setFont(police);
  QPalette palette = this->palette();
  palette.setColor(QPalette::WindowText, Qt::black);
  setPalette(palette);
  FCouleur = palette.color(QPalette::Window);
  resize(200, 17);
}

void TKvCustomPuceTitre::SetCaption(const QString& ACaption) {
  FCaption = ACaption;
  AjusterHauteur();
  update();
}

void TKvCustomPuceTitre::SetCouleurTrait(const QColor& ACouleur) {
  FCouleurTrait = ACouleur;
  update();
}

void TKvCustomPuceTitre::SetLargeurTrait(int ALargeur) {
  FLargeurTrait = ALargeur;
  update();
}

void TKvCustomPuceTitre::SetVertAutoSize(bool AValeur) {
  FVertAutoSize = AValeur;
  AjusterHauteur();
  update();
}

void TKvCustomPuceTitre::SetTransparent(bool AValeur) {
  FTransparent = AValeur;
  update();
}

void TKvCustomPuceTitre::SetCouleur(const QColor& ACouleur) {
  FCouleur = ACouleur;
  update();
}

void TKvCustomPuceTitre::SetPicture(const QImage& AImage) {
  FPicture = AImage.copy();
  AjusterHauteur();
  update();
}

TGeometriePuceTitre TKvCustomPuceTitre::Geometrie() {
  const QFontMetrics mesures(font());
  TMesuresPuceTitre m;
  m.Largeur = width();
  m.Hauteur = height();
  m.LargeurPuce = LargeurPuce();
  m.HauteurPuce = HauteurPuce();
  m.LargeurTexte = mesures.horizontalAdvance(FCaption);
  m.HauteurTexte = mesures.boundingRect(QStringLiteral("W")).height();
  m.LargeurTrait = FLargeurTrait;
  m.VertAutoSize = FVertAutoSize;
  m.DroiteAGauche = layoutDirection() == Qt::RightToLeft;
  return GeometriePuceTitre(m);
}

void TKvCustomPuceTitre::AjusterHauteur() {
  if (!FVertAutoSize) return;
  const int hauteur = Geometrie().Hauteur;
  if (hauteur > 0 && hauteur != height()) resize(width(), hauteur);
}

QImage TKvCustomPuceTitre::Dessiner() {
  AjusterHauteur();
  QImage image(size(), QImage::Format_ARGB32_Premultiplied);
  if (image.isNull()) return image;
  image.fill(FTransparent ? QColor(Qt::transparent) : FCouleur);
  const TGeometriePuceTitre g = Geometrie();
  QPainter p(&image);
  const QImage puce = GraphicPuce();
  if (!puce.isNull()) p.drawImage(g.Puce.Left, g.Puce.Top, puce);
  if (!g.TraitVide()) p.fillRect(VersQRectPuce(g.Trait), FCouleurTrait);
  p.setFont(font());
  p.setPen(palette().color(QPalette::WindowText));
  const int alignement =
      Qt::AlignBottom | Qt::TextSingleLine | (layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft);
  p.setClipRect(rect());
  p.drawText(VersQRectPuce(g.Texte), alignement, FCaption);
  return image;
}

void TKvCustomPuceTitre::paintEvent(QPaintEvent*) {
  if (width() <= 0 || height() <= 0) return;
  const QImage image = Dessiner();
  QPainter p(this);
  p.drawImage(0, 0, image);
}

void TKvCustomPuceTitre::changeEvent(QEvent* AEvent) {
  QWidget::changeEvent(AEvent);
  if (AEvent->type() == QEvent::FontChange || AEvent->type() == QEvent::LayoutDirectionChange) {
    AjusterHauteur();
    update();
  }
}

}  // namespace korvo
