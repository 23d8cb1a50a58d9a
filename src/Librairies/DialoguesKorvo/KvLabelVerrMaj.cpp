#include "Librairies/DialoguesKorvo/KvLabelVerrMaj.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <algorithm>

#include "Librairies/DialoguesKorvo/KvPngImage.h"
#include "Librairies/DialoguesKorvo/RessourcesGraphiques.h"
#include "Librairies/DialoguesKorvo/SourceVerrMaj.h"

namespace korvo {

TKvLabelVerrMaj::TKvLabelVerrMaj(QWidget* AOwner, ISourceVerrMaj* ASource) : QWidget(AOwner), FSource(ASource) {
  setFont(QFont(QStringLiteral("Arial"), 8));
  QPalette p = palette();
  p.setColor(QPalette::WindowText, Qt::red);
  setPalette(p);
  FIcone =
      TKvPngImage::AvecTransparence(ChargerGraphicRessource(TClasseGraphique::PngImage, "AttentionPetit"), 0xFF00FF);
  Dimensionner();
  MettreAJourVisibilite();
  FMinuterie.setInterval(500);
  QObject::connect(&FMinuterie, &QTimer::timeout, this, [this] { MettreAJourVisibilite(); });
  FMinuterie.start();
}

void TKvLabelVerrMaj::MettreAJourVisibilite() {
  ISourceVerrMaj* source = FSource ? FSource : SourceVerrMajInstallee();
  FActive = source && VerrMajActive(source->Etat());
  if (parentWidget())
    setVisible(FActive);
  else if (!FActive)
    hide();
}

int TKvLabelVerrMaj::HauteurTexte() const { return QFontMetrics(font()).height(); }

int TKvLabelVerrMaj::LargeurTexte() const {
  return QFontMetrics(font()).horizontalAdvance(
      QString::fromStdString(LireChaine(KvLabelVerrMaj_RS_TexteAvertissement)));
}

void TKvLabelVerrMaj::Dimensionner() {
  resize(FIcone.width() + LargeurTexte() + 2, std::max(FIcone.height(), HauteurTexte()));
}

QRect TKvLabelVerrMaj::RectangleIcone() const {
  const int h = HauteurTexte(), c = height() - h / 2, demi = FIcone.height() / 2;
  if (layoutDirection() == Qt::RightToLeft)
    return QRect(QPoint(width() - FIcone.width() - 2, c - demi), QPoint(width() - 2, c + demi - 1));
  return QRect(QPoint(0, c - demi), QPoint(FIcone.width() + 1, c + demi - 1));
}

QRect TKvLabelVerrMaj::RectangleTexte() const {
  const int h = HauteurTexte(), w = LargeurTexte();
  const QRect icone = RectangleIcone();
  if (layoutDirection() == Qt::RightToLeft)
    return QRect(QPoint(std::max(0, icone.left() - w), height() - h), QPoint(icone.left() - 1, height() - 1));
  const int droite = icone.left() + icone.width();
  return QRect(QPoint(droite, height() - h), QPoint(droite + w - 1, height() - 1));
}

void TKvLabelVerrMaj::changeEvent(QEvent* AEvent) {
  QWidget::changeEvent(AEvent);
  if (AEvent->type() == QEvent::FontChange || AEvent->type() == QEvent::LayoutDirectionChange) Dimensionner();
}

void TKvLabelVerrMaj::paintEvent(QPaintEvent*) {
  if (width() <= 0 || height() <= 0) return;
  QImage image(size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter p(&image);
    p.setFont(font());
    // The parent's colour.
    const QWidget* fond = parentWidget() ? parentWidget() : this;
    p.fillRect(rect(), fond->palette().color(fond->backgroundRole()));
    p.drawImage(RectangleIcone().topLeft(), FIcone);
    p.setPen(palette().color(QPalette::WindowText));
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    p.drawText(RectangleTexte(), (rtl ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignBottom | Qt::TextSingleLine,
               QString::fromStdString(LireChaine(KvLabelVerrMaj_RS_TexteAvertissement)));
  }
  QPainter ecran(this);
  ecran.drawImage(0, 0, image);
}

}  // namespace korvo
