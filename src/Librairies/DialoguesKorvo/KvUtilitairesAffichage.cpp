#include "Librairies/DialoguesKorvo/KvUtilitairesAffichage.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QWidget>
#include <algorithm>
#include <cmath>

#include "Librairies/LibrairiesKorvo/Exceptions.h"

namespace korvo {

namespace {

bool EstSeparateur(QChar c) { return c == u'/' || c == u'\\'; }

int Largeur(const TMesureurTexte& AMesureur, const QString& ATexte) { return AMesureur.LargeurTexte(ATexte); }

}  // namespace

int TKvRetaillageObjet::LargeurTexteSelonPolice(const QFont& AFont, const QString& ATexte) {
  return QFontMetrics(AFont).horizontalAdvance(ATexte);
}

int TKvRetaillageObjet::HauteurTexteSelonPolice(const QFont& AFont, const QString& ATexte) {
  return QFontMetrics(AFont).boundingRect(ATexte).height();
}

int TKvRetaillageObjet::LargeurBoutonSelonCharte(int ALargeurTexte) {
  return ALargeurTexte < 45 ? 75 : ALargeurTexte + 30;
}

int TKvRetaillageObjet::LargeurComboSelonContenu(const TMesureurTexte& AMesureur, const QStringList& AItems,
                                                 const QString& ATexteCourant, int AIndexCourant) {
  int plusLarge = AIndexCourant < 0 ? AMesureur.LargeurTexte(ATexteCourant) : 0;
  for (const QString& item : AItems) plusLarge = std::max(plusLarge, AMesureur.LargeurTexte(item));
  return plusLarge + 25;
}

void TKvRetaillageObjet::RetaillerComboFonctionContenu(QComboBox& ACombo, bool ASelonCharte) {
  if (ASelonCharte) {
    QFont police(QStringLiteral("Arial"), 8);
    police.setBold(true);
    ACombo.setFont(police);
    ACombo.setFixedHeight(20);
  }
  QStringList items;
  for (int i = 0; i < ACombo.count(); ++i) items << ACombo.itemText(i);
  const TMesureurPolice mesureur(ACombo.font());
  ACombo.setFixedWidth(LargeurComboSelonContenu(mesureur, items, ACombo.currentText(), ACombo.currentIndex()));
}

void TKvRetaillageObjet::RetaillerBoutonPourTexte(QPushButton& ABouton, const QString& ATexte, bool ASelonCharte) {
  if (ASelonCharte) {
    ABouton.setFont(QFont(QStringLiteral("Arial"), 8));
    ABouton.setFixedHeight(26);
  }
  const int largeur = LargeurTexteSelonPolice(ABouton.font(), ATexte);
  ABouton.setFixedWidth(ASelonCharte ? LargeurBoutonSelonCharte(largeur) : largeur);
}

void TKvDessinerObjet::DoTrans(QPainter& ACanvas, const QWidget& AControl, bool APaint) {
  QWidget* parent = AControl.parentWidget();
  if (parent == nullptr) return;
  ACanvas.save();
  const QRect zone = AControl.geometry() & parent->rect();
  ACanvas.setClipRect(QRect(zone.topLeft() - AControl.pos(), zone.size()));
  if (APaint) {
    parent->render(&ACanvas, zone.topLeft() - AControl.pos(), QRegion(zone), QWidget::DrawWindowBackground);
  } else {
    ACanvas.setBrushOrigin(-AControl.pos());
    ACanvas.fillRect(QRect(zone.topLeft() - AControl.pos(), zone.size()),
                     parent->palette().brush(parent->backgroundRole()));
  }
  ACanvas.restore();
}

void TKvDessinerObjet::DrawGradient(QPainter& ACanvas, const QRect& ARect, int ANbCouleurs,
                                    const std::vector<TColor>& AColors, bool AHorizontal) {
  if (ANbCouleurs < 1 || AColors.size() < static_cast<size_t>(ANbCouleurs) + 1) ErreurEtendue();
  for (int i = 0; i <= ANbCouleurs; ++i)
    if (AColors[i] < 0) ErreurEtendue();
  const int taille = AHorizontal ? ARect.width() : ARect.height();
  const int travers = AHorizontal ? ARect.height() : ARect.width();
  auto limite = [&](int i) { return static_cast<int>(std::lround(static_cast<double>(i) * taille / ANbCouleurs)); };
  auto canal = [](TColor c, int decalage) { return (c >> decalage) & 0xFF; };
  for (int i = 0; i < ANbCouleurs; ++i) {
    const int debut = limite(i);
    const int fin = limite(i + 1);
    const TColor a = AColors[i];
    const TColor b = AColors[i + 1];
    for (int p = debut; p < fin; ++p) {
      const double t = static_cast<double>(p - debut) / (fin - debut);
      auto melange = [&](int decalage) {
        return static_cast<int>(canal(a, decalage) + (canal(b, decalage) - canal(a, decalage)) * t);
      };
      const QColor couleur(melange(0), melange(8), melange(16));
      if (AHorizontal)
        ACanvas.fillRect(QRect(p, 0, 1, travers), couleur);
      else
        ACanvas.fillRect(QRect(0, p, travers, 1), couleur);
    }
  }
}

void TKvDessinerObjet::DessinerHachures(QImage& ABitmap, const QRect& ARect, int AEspacement, int AEpaisseur,
                                        const QColor& ACouleur) {
  if (ARect.left() < 0 || ARect.top() < 0 || ARect.width() < 0 || ARect.height() < 0) ErreurEtendue();
  const int droite = ARect.left() + ARect.width();
  const int bas = ARect.top() + ARect.height();
  const QRgb couleur = ACouleur.rgba();
  auto remplir = [&](int x, int y) {
    if (x < ABitmap.width() && y < ABitmap.height()) ABitmap.setPixel(x, y, couleur);
  };
  for (int y = ARect.top(); y < bas; ++y) {
    int x = ARect.left();
    const int premiers = AEspacement + 1 > 0 ? (y - ARect.top() + 1) % (AEspacement + 1) : 0;
    for (int n = 0; n < premiers && x < droite; ++n) remplir(x++, y);
    while (x < droite) {
      x += std::max(AEpaisseur, 0);
      for (int n = 0; n < AEspacement && x < droite; ++n) remplir(x++, y);
      if (AEpaisseur <= 0 && AEspacement <= 0) break;
    }
  }
}

void TKvEcrireTexte::AjusterFormat(const TMesureurTexte& AMesureur, QRect& ARect, const QString& AText, int& AFormat) {
  if ((AFormat & Qt::AlignHCenter) && ARect.width() + 1 < Largeur(AMesureur, AText) + 4) {
    ARect.adjust(3, 0, -3, 0);
    AFormat = (AFormat & ~Qt::AlignHCenter) | Qt::AlignLeft;
  }
  if (!(AFormat & Qt::TextWordWrap)) AFormat |= Qt::TextSingleLine;
  AFormat &= ~(Qt::TextShowMnemonic | Qt::TextHideMnemonic);
}

void TKvEcrireTexte::AfficherChaineDansCanvas(QPainter& ACanvas, const QRect& ARect, const QString& AText,
                                              int AFormat) {
  const TMesureurPolice mesureur(ACanvas.font());
  QRect rect = ARect;
  AjusterFormat(mesureur, rect, AText, AFormat);
  const Qt::BGMode mode = ACanvas.backgroundMode();
  ACanvas.setBackgroundMode(Qt::TransparentMode);
  ACanvas.drawText(rect, AFormat, AText);
  ACanvas.setBackgroundMode(mode);
}

QString TKvEcrireTexte::DoublerEperluette(const QString& ACaption) {
  QString resultat = ACaption;
  return resultat.replace(u'&', QStringLiteral("&&"));
}

void TKvEcrireTexte::Truncate(QString& AChaine, const TMesureurTexte* AMesureur, int ATaille,
                              const QString& AStrAAjouterSiDepassement) {
  if (AChaine.isEmpty() || AMesureur == nullptr) return;
  if (ATaille <= 0) {
    AChaine.clear();
    return;
  }
  if (Largeur(*AMesureur, AChaine) < ATaille) return;
  QString tete = AChaine;
  while (!tete.isEmpty()) {
    tete.chop(1);
    const QString essai = tete + AStrAAjouterSiDepassement;
    if (Largeur(*AMesureur, essai) < ATaille) {
      AChaine = essai;
      return;
    }
  }
}

QString TKvEcrireTexte::TruncatePath(const QString& APath, const TMesureurTexte* AMesureur, int ATaille) {
  if (AMesureur == nullptr || Largeur(*AMesureur, APath) <= ATaille) return APath;
  // Positions counted from 1, as the walk is written.
  const int longueur = static_cast<int>(APath.size());
  auto car = [&](int p) { return APath[p - 1]; };
  // Head end: after the first separator, after the third for a path starting with one (the server part).
  const int separateursTete = EstSeparateur(car(1)) ? 3 : 1;
  int h = longueur + 1;
  for (int p = 1, vus = 0; p <= longueur; ++p)
    if (EstSeparateur(car(p)) && ++vus == separateursTete) {
      h = p + 1;
      break;
    }
  // The last separator d and the position c before the second-to-last, not below h.
  int d = h;
  int c = h;
  for (int p = longueur, vus = 0; p >= h; --p)
    if (EstSeparateur(car(p))) {
      if (++vus == 1) {
        d = p;
      } else {
        c = p - 1;
        break;
      }
    }
  if (h + 3 >= c) c = d - 1;
  if (h + 3 >= c) return APath;
  int j = c - 3;
  QString resultat = APath.left(j) + QStringLiteral("...") + APath.mid(c);
  while (j >= h && Largeur(*AMesureur, resultat) >= ATaille) {
    resultat.remove(j - 1, 1);
    --j;
  }
  while (resultat.size() >= j + 4 && Largeur(*AMesureur, resultat) >= ATaille) resultat.remove(j + 3, 1);
  return resultat;
}

void DessinerTexteTransparent(QPainter& ACanvas, const QRect& ARect, const QString& ATexte, int AFormat) {
  TKvEcrireTexte::AfficherChaineDansCanvas(ACanvas, ARect, ATexte, AFormat);
}

void DessinerTexteTransparent(QPainter& ACanvas, const QRect& ARect, int AMargeHorizontale, int AMargeHaut,
                              const QString& ATexte, int AFormat) {
  TKvEcrireTexte::AfficherChaineDansCanvas(
      ACanvas, ARect.adjusted(AMargeHorizontale, AMargeHaut, -AMargeHorizontale, 0), ATexte, AFormat);
}

void DessinerContourPointille(QPainter& ACanvas, const QRect& ARect, const QColor& ACouleur, bool APremierPoint) {
  if (ARect.width() <= 0 || ARect.height() <= 0) return;
  const int gauche = ARect.left();
  const int haut = ARect.top();
  const int droite = gauche + ARect.width();
  const int bas = haut + ARect.height();
  const QPen ancien = ACanvas.pen();
  QPen stylo(ACouleur);
  stylo.setWidth(1);
  stylo.setStyle(Qt::SolidLine);
  ACanvas.setPen(stylo);
  bool dessiner = APremierPoint;
  auto point = [&](int x, int y) {
    if (dessiner) ACanvas.drawPoint(x, y);
    dessiner = !dessiner;
  };
  for (int x = gauche; x <= droite; ++x) point(x, haut);
  for (int y = haut + 1; y <= bas; ++y) point(droite, y);
  for (int x = droite - 1; x >= gauche; --x) point(x, bas);
  for (int y = bas - 1; y > haut; --y) point(gauche, y);
  ACanvas.setPen(ancien);
}

}  // namespace korvo
