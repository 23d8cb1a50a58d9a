#include "Librairies/DialoguesKorvo/VclFanto.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtGui/QPolygon>
#include <QtGui/QScreen>
#include <algorithm>

#include "Librairies/DialoguesKorvo/KvUtilitairesAffichage.h"
#include "Librairies/DialoguesKorvo/KvbsUtils.h"
#include "Librairies/DialoguesKorvo/RegionKorvo.h"

namespace korvo {

TFantome::TFantome(QWidget* AOwner)
    : QWidget(AOwner, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setAttribute(Qt::WA_ShowWithoutActivating);
  resize(132, 23);
  QFont police = font();
  police.setPixelSize(13);
  setFont(police);
  setAutoFillBackground(false);
  SetCouleurs(palette().color(QPalette::Button), Qt::black);
}

void TFantome::SetCaption(const QString& ACaption) {
  FCaption = ACaption;
  update();
}

void TFantome::SetModeBulle(bool AValeur) {
  FModeBulle = AValeur;
  FRegionARefaire = true;
  if (!AValeur) clearMask();
  update();
}

void TFantome::SetPointeurADroite(bool AValeur) {
  if (AValeur == FPointeurADroite) return;
  FPointeurADroite = AValeur;
  FRegionARefaire = true;
  update();
}

void TFantome::SetCouleurs(const QColor& AFond, const QColor& ATexte) {
  QPalette p = palette();
  p.setColor(QPalette::Window, AFond);
  p.setColor(QPalette::WindowText, ATexte);
  setPalette(p);
  update();
}

QRegion TFantome::RegionBulle(int W, int H, bool AAvecPointeur, bool APointeurADroite) {
  const int r = RayonBulle(W, H);
  if (!AAvecPointeur) return TRegionKorvo::RectangleArrondi(0, 0, W, H, r, r).VersQRegion();
  if (APointeurADroite)
    return TRegionKorvo::RectangleArrondi(0, 0, W - 4, H - 4, r, r)
        .VersQRegion()
        .united(QRegion(QPolygon({QPoint(W - 5, H - 13), QPoint(W, H), QPoint(W - 13, H - 5)})));
  return TRegionKorvo::RectangleArrondi(5, 0, W, H - 4, r, r)
      .VersQRegion()
      .united(QRegion(QPolygon({QPoint(5, H - 13), QPoint(0, H), QPoint(13, H - 5)})));
}

QRect TFantome::BornesTexte() const {
  const int sens = layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft;
  return fontMetrics().boundingRect(QRect(0, 0, std::max(1, width()), 100000), Qt::TextWordWrap | sens, FCaption);
}

QSize TFantome::TailleVoulue() const {
  const QRect bornes = BornesTexte();
  if (FModeBulle) return QSize(bornes.width() + 27, bornes.height() + 9);
  if (Encadre || AvecPointeur) return QSize(bornes.width() + 6, bornes.height() + 4);
  return size();
}

void TFantome::Ajuster() {
  const QSize voulue = TailleVoulue();
  if (voulue == size()) return;
  QRect g = geometry();
  if (FModeBulle && FPointeurADroite)
    g.setLeft(g.right() + 1 - voulue.width());
  else
    g.setWidth(voulue.width());
  if (FModeBulle && GranditVersLeHaut)
    g.setTop(g.bottom() + 1 - voulue.height());
  else
    g.setHeight(voulue.height());
  setGeometry(g);
}

void TFantome::resizeEvent(QResizeEvent* AEvent) {
  QWidget::resizeEvent(AEvent);
  if (FModeBulle) FRegionARefaire = true;
}

void TFantome::paintEvent(QPaintEvent*) {
  Ajuster();
  QPainter p(this);
  const QColor fond = palette().color(QPalette::Window), encre = palette().color(QPalette::WindowText);
  p.fillRect(rect(), fond);
  p.setPen(encre);
  const int sens = layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft;
  if (FModeBulle) {
    p.drawText(rect().adjusted(FPointeurADroite ? 11 : 16, 1, 0, 0), Qt::TextWordWrap | sens | Qt::AlignTop, FCaption);
    const QRegion region = RegionBulle(width(), height(), AvecPointeur, FPointeurADroite);
    if (FRegionARefaire) {
      setMask(region);
      FRegionARefaire = false;
    }
    // The region's outline, one black pixel.
    p.setPen(Qt::NoPen);
    const QRegion interieur = region.intersected(region.translated(1, 0))
                                  .intersected(region.translated(-1, 0))
                                  .intersected(region.translated(0, 1))
                                  .intersected(region.translated(0, -1));
    p.setClipRegion(region.subtracted(interieur));
    p.fillRect(rect(), Qt::black);
    return;
  }
  if (Encadre || AvecPointeur) {
    p.drawText(rect().adjusted(3, 1, 0, 0), Qt::TextWordWrap | sens | Qt::AlignVCenter, FCaption);
    if (Encadre) {
      p.setPen(Qt::white);
      p.drawLine(0, 0, width() - 1, 0);
      p.drawLine(0, 0, 0, height() - 1);
      p.setPen(encre);
      p.drawLine(width() - 1, 0, width() - 1, height() - 1);
      p.drawLine(0, height() - 1, width() - 1, height() - 1);
    } else {
      p.setPen(encre);
      p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    return;
  }
  const bool centre = width() >= fontMetrics().horizontalAdvance(FCaption) + 2;
  p.drawText(rect(), Qt::TextSingleLine | Qt::AlignVCenter | (centre ? Qt::AlignHCenter : sens), FCaption);
  if (!Dessous) p.drawRect(rect().adjusted(0, 0, -1, -1));
}

int LargeurTexteMultiligne(const TMesureurTexte* AMesureur, const QString& ATexte) {
  if (!AMesureur) return 0;
  int largeur = 0;
  for (const QString& ligne : ATexte.split(QStringLiteral("\r\n")))
    largeur = std::max(largeur, AMesureur->LargeurTexte(ligne));
  return largeur;
}

void PositionnerFantome(TFantome& AFantome, QPoint APoint, bool AAjuster) {
  TDemandePlacementFantome d;
  d.Point = {APoint.x(), APoint.y()};
  d.Largeur = AFantome.width();
  d.Hauteur = AFantome.height();
  const TMesureurPolice mesureur(AFantome.font());
  d.LargeurTexte = AFantome.ModeBulle() ? LargeurTexteMultiligne(&mesureur, AFantome.Caption())
                                        : mesureur.LargeurTexte(AFantome.Caption());
  d.ModeBulle = AFantome.ModeBulle();
  d.AvecPointeur = AFantome.AvecPointeur;
  d.Dessous = AFantome.Dessous;
  d.Ajuster = AAjuster;
  for (QScreen* ecran : QGuiApplication::screens()) d.Moniteurs.push_back(VersRectControle(ecran->availableGeometry()));
  if (QScreen* primaire = QGuiApplication::primaryScreen())
    d.Bureau = VersRectControle(primaire->availableVirtualGeometry());
  const TPlacementFantome r = PlacerFantome(d);
  if (d.ModeBulle) AFantome.SetPointeurADroite(r.PointeurADroite);
  AFantome.setGeometry(r.Left, r.Top, r.Largeur, AFantome.height());
}

void AfficherFantomeCouleur(TFantome& AFantome, QPoint APoint, QPoint APointTest, int AHauteur, int ALargeur) {
  PositionnerFantome(AFantome, APoint, false);
  const bool dedans = QRect(0, 0, ALargeur, AHauteur).contains(APointTest);
  AFantome.SetCouleurs(dedans ? QColor(255, 255, 0) : QColor(255, 0, 0), dedans ? Qt::black : Qt::white);
}

void LibererFantome(std::unique_ptr<TFantome>& AFantome) {
  if (!AFantome) return;
  AFantome->hide();
  AFantome.reset();
}

}  // namespace korvo
