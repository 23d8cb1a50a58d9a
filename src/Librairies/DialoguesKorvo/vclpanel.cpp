#include "Librairies/DialoguesKorvo/vclpanel.h"

#include <QtCore/QEvent>
#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <algorithm>

namespace korvo {

namespace {

// A three-dimensional frame AWidth wide just inside ARect, which then shrinks by it.
void Cadre3D(QPainter& p, QRect& r, const QColor& haut, const QColor& bas, int largeur) {
  for (int i = 0; i < largeur && r.width() > 0 && r.height() > 0; ++i) {
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), haut);
    p.fillRect(QRect(r.left(), r.top(), 1, r.height()), haut);
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bas);
    p.fillRect(QRect(r.right(), r.top(), 1, r.height()), bas);
    r.adjust(1, 1, -1, -1);
  }
}

void Biseau(QPainter& p, QRect& r, TBevelCut coupe, const QColor& clair, const QColor& ombre, int largeur) {
  if (coupe == TBevelCut::bvNone) return;
  if (coupe == TBevelCut::bvLowered)
    Cadre3D(p, r, ombre, clair, largeur);
  else
    Cadre3D(p, r, clair, ombre, largeur);
}

}  // namespace

TVeskCustomPanel::TVeskCustomPanel(QWidget* AParent) : QWidget(AParent) {
  const QPalette palette = QApplication::palette();
  FBevelInnerLightColor = FBevelOuterLightColor = palette.color(QPalette::Light);
  FBevelInnerShadowColor = FBevelOuterShadowColor = palette.color(QPalette::Dark);
  FDisabledColor = FColor = palette.color(QPalette::Button);
  setAttribute(Qt::WA_OpaquePaintEvent);
  resize(185, 41);
  Realigner();
}

int TVeskCustomPanel::Marge() const {
  int marge = FBorderWidth + (FBorderStyle == TBorderStyle::bsSingle ? 1 : 0);
  if (FBevelOuter != TBevelCut::bvNone) marge += FBevelWidth;
  if (FBevelInner != TBevelCut::bvNone) marge += FBevelWidth;
  return marge;
}

QRect TVeskCustomPanel::RectangleInterieur() const {
  const int marge = Marge();
  return rect().adjusted(marge, marge, -marge, -marge);
}

void TVeskCustomPanel::Realigner() {
  const int marge = Marge();
  setContentsMargins(marge, marge, marge, marge);
  update();
}

void TVeskCustomPanel::SetAlignment(Qt::Alignment AValeur) {
  FAlignment = AValeur;
  update();
}

void TVeskCustomPanel::SetBevelInner(TBevelCut AValeur) {
  FBevelInner = AValeur;
  Realigner();
}

void TVeskCustomPanel::SetBevelOuter(TBevelCut AValeur) {
  FBevelOuter = AValeur;
  Realigner();
}

void TVeskCustomPanel::SetBevelWidth(int AValeur) {
  FBevelWidth = std::max(AValeur, 1);
  Realigner();
}

void TVeskCustomPanel::SetBorderWidth(int AValeur) {
  FBorderWidth = std::max(AValeur, 0);
  Realigner();
}

void TVeskCustomPanel::SetBorderStyle(TBorderStyle AValeur) {
  FBorderStyle = AValeur;
  Realigner();
}

void TVeskCustomPanel::SetCaption(const QString& AValeur) {
  FCaption = AValeur;
  update();
}

void TVeskCustomPanel::Changer(QColor& AChamp, const QColor& AValeur) {
  AChamp = AValeur;
  update();
}

void TVeskCustomPanel::PreResize() {
  if (OnPreResize) OnPreResize(this);
}

void TVeskCustomPanel::PostResize() {
  if (OnPostResize) OnPostResize(this);
}

bool TVeskCustomPanel::event(QEvent* AEvent) {
  const bool redimension = AEvent->type() == QEvent::Resize && !FEnChargement;
  if (redimension) PreResize();
  const bool resultat = QWidget::event(AEvent);
  if (redimension) PostResize();
  return resultat;
}

void TVeskCustomPanel::changeEvent(QEvent* AEvent) {
  QWidget::changeEvent(AEvent);
  if (AEvent->type() != QEvent::EnabledChange) return;
  const bool actif = isEnabled();
  for (QObject* objet : children())
    if (auto* enfant = qobject_cast<QWidget*>(objet); enfant && !enfant->isWindow()) enfant->setEnabled(actif);
  update();
}

void TVeskCustomPanel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QRect r = rect();
  if (FBorderStyle == TBorderStyle::bsSingle) Cadre3D(p, r, Qt::black, Qt::black, 1);
  Biseau(p, r, FBevelOuter, FBevelOuterLightColor, FBevelOuterShadowColor, FBevelWidth);
  for (int i = 0; i < FBorderWidth && r.width() > 0 && r.height() > 0; ++i) Cadre3D(p, r, FColor, FColor, 1);
  Biseau(p, r, FBevelInner, FBevelInnerLightColor, FBevelInnerShadowColor, FBevelWidth);
  const bool couleurInactive = !isEnabled() && FDisabledColor.isValid();
  p.fillRect(r, couleurInactive ? FDisabledColor : FColor);
  if (FCaption.isEmpty()) return;
  const QFontMetrics mesure(font());
  // The line height of "W": no caption unless the panel is taller.
  const int hauteur = mesure.boundingRect(QRect(), Qt::TextSingleLine, QStringLiteral("W")).height();
  if (hauteur >= height()) return;
  const QRect bande(r.left(), (height() - hauteur) / 2, r.width(), hauteur);
  p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
  p.drawText(bande, static_cast<int>(FAlignment) | Qt::AlignVCenter | Qt::TextShowMnemonic | Qt::TextExpandTabs,
             FCaption);
}

}  // namespace korvo
