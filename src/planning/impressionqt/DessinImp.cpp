#include "planning/impressionqt/DessinImp.h"

#include <QtGui/QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "Librairies/ComposantsTransitoires/DecompositionTexte.h"
#include "Librairies/DialoguesKorvo/ConversionGraphique.h"
#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "planning/impression/ImpressionUtil.h"

namespace korvo {

namespace {

QString Q(const std::string& ATexte) { return QString::fromStdString(ATexte); }

int32_t Largeur(TCanvasImp& ACanvas, const std::string& ATexte) { return ACanvas.TailleTexte(Q(ATexte)).width(); }

// The text without its last character (a surrogate pair as one).
void RetirerDernierCaractere(QString& ATexte) {
  int n = 1;
  if (ATexte.size() >= 2 && ATexte.back().isLowSurrogate() && ATexte.at(ATexte.size() - 2).isHighSurrogate()) n = 2;
  ATexte.chop(n);
}

TMesureLargeurTexte MesureCanvas(TCanvasImp& ACanvas) {
  return [&ACanvas](std::u16string_view t) {
    return ACanvas.TailleTexte(QString(reinterpret_cast<const QChar*>(t.data()), static_cast<qsizetype>(t.size())))
        .width();
  };
}

int32_t AbsHauteur(const TCanvasImp& ACanvas) { return std::abs(ACanvas.HauteurPolice()); }

// Restores the canvas's whole font when it goes.
class TPoliceGardee {
 public:
  explicit TPoliceGardee(TCanvasImp& ACanvas) : FCanvas(ACanvas), FPolice(ACanvas.GetPolice()) {}
  ~TPoliceGardee() { FCanvas.SetPolice(FPolice); }
  TPoliceGardee(const TPoliceGardee&) = delete;
  TPoliceGardee& operator=(const TPoliceGardee&) = delete;

 private:
  TCanvasImp& FCanvas;
  TPoliceImp FPolice;
};

// Restores the canvas's pen and brush when it goes.
class TCrayonBrosseGardes {
 public:
  explicit TCrayonBrosseGardes(TCanvasImp& ACanvas)
      : FCanvas(ACanvas),
        FCouleurCrayon(ACanvas.CouleurCrayon),
        FStyle(ACanvas.StyleCrayon),
        FLargeur(ACanvas.LargeurCrayon),
        FCouleurBrosse(ACanvas.CouleurBrosse),
        FBrosseVide(ACanvas.BrosseVide) {}
  ~TCrayonBrosseGardes() {
    FCanvas.CouleurCrayon = FCouleurCrayon;
    FCanvas.StyleCrayon = FStyle;
    FCanvas.LargeurCrayon = FLargeur;
    FCanvas.CouleurBrosse = FCouleurBrosse;
    FCanvas.BrosseVide = FBrosseVide;
  }
  TCrayonBrosseGardes(const TCrayonBrosseGardes&) = delete;
  TCrayonBrosseGardes& operator=(const TCrayonBrosseGardes&) = delete;

 private:
  TCanvasImp& FCanvas;
  TColor FCouleurCrayon;
  Qt::PenStyle FStyle;
  int FLargeur;
  TColor FCouleurBrosse;
  bool FBrosseVide;
};

}  // namespace

bool TDessinImp::AdapterResolutionFont(int32_t APixelsPerInch, TPoliceImp& AFont) {
  if (AFont.PixelsPerInch == APixelsPerInch) return false;
  const long double points = AFont.Police.pixelSize() > 0
                                 ? ArrondiImpression(AFont.Police.pixelSize() * 72.0L / AFont.PixelsPerInch)
                                 : static_cast<long double>(AFont.Police.pointSizeF());
  AFont.PixelsPerInch = APixelsPerInch;
  AFont.Police.setPixelSize(std::max(ArrondiImpression(points * APixelsPerInch / 72.0L), 1));
  return true;
}

void TDessinImp::FixerPolice(TPoliceImp& APolice, const std::string& ANomPolice, TypePica AHauteur) {
  if (ConvertisseurUnitesCourant == nullptr)
    throw EExceptionImpression("FixerPolice sans convertisseur d'unités courant");
  APolice.Police.setFamily(Q(ANomPolice));
  APolice.Police.setPixelSize(std::max(ConvertisseurUnitesCourant->PicasEnPixelsY(AHauteur), 1));
  APolice.PixelsPerInch = ConvertisseurUnitesCourant->PixelsPerInchPrinter().cy;
}

TPoliceImp TDessinImp::CreerPoliceInclinee(const TPoliceImp& AModele, int32_t AAngle) {
  TPoliceImp p = AModele;
  AdapterResolutionFont(AModele.PixelsPerInch, p);
  p.Orientation = AAngle;
  return p;
}

void TDessinImp::EncadrerRect(TCanvasImp& ACanvas, const TRectImp& ARect, TypeTraitsCellule ATraits) {
  const QPoint hg(ARect.Left, ARect.Top), hd(ARect.Right, ARect.Top), bd(ARect.Right, ARect.Bottom),
      bg(ARect.Left, ARect.Bottom);
  if (ATraits & Trait(TypeTraitCellule::impTraitCadre)) {
    ACanvas.Polyligne({hg, hd, bd, bg, hg});
    return;
  }
  if (ATraits & Trait(TypeTraitCellule::impTraitHaut)) ACanvas.Polyligne({hg, hd});
  if (ATraits & Trait(TypeTraitCellule::impTraitDroite)) ACanvas.Polyligne({hd, bd});
  if (ATraits & Trait(TypeTraitCellule::impTraitBas)) ACanvas.Polyligne({bd, bg});
  if (ATraits & Trait(TypeTraitCellule::impTraitGauche)) ACanvas.Polyligne({bg, hg});
}

void TDessinImp::PeindreRect(TCanvasImp& ACanvas, const TRectImp& ARect, TColor AColor, int32_t AEpaisseurBord) {
  TCrayonBrosseGardes gardes(ACanvas);
  ACanvas.CouleurBrosse = AColor;
  ACanvas.BrosseVide = false;
  TRectImp r = ARect;
  r.Right += AEpaisseurBord;
  r.Bottom += AEpaisseurBord;
  ACanvas.FillRect(RectQt(r));
}

void TDessinImp::TracerTrait(TCanvasImp& ACanvas, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) {
  ACanvas.Polyligne({QPoint(X1, Y1), QPoint(X2, Y2)});
}

void TDessinImp::TracerTraitDeCouleur(TCanvasImp& ACanvas, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2,
                                      TColor ACouleurTrait, Qt::PenStyle AStyleTrait) {
  TCrayonBrosseGardes gardes(ACanvas);
  ACanvas.CouleurCrayon = ACouleurTrait;
  ACanvas.StyleCrayon = AStyleTrait;
  TracerTrait(ACanvas, X1, Y1, X2, Y2);
}

void TDessinImp::TracerHachureRect(TCanvasImp& ACanvas, const TRectImp& ARect, int32_t AEspacement, TColor ACouleur,
                                   int32_t AEpaisseurPen, int32_t APosXDepart) {
  const int32_t h = ARect.Bottom - ARect.Top;
  if (h <= 0 || ARect.Right <= ARect.Left) return;
  AEspacement = std::max(AEspacement, 1);
  AEpaisseurPen = std::max(AEpaisseurPen, 1);
  TCrayonBrosseGardes gardes(ACanvas);
  ACanvas.CouleurCrayon = ACouleur;
  ACanvas.StyleCrayon = Qt::SolidLine;
  // The line whose top end is at abscissa s on the top edge, clipped to the rectangle.
  const auto ligne = [&](int32_t s) {
    const int32_t tmin = std::max(0, s - (ARect.Right - 1));
    const int32_t tmax = std::min(h - 1, s - ARect.Left);
    if (tmin <= tmax) ACanvas.Polyligne({QPoint(s - tmin, ARect.Top + tmin), QPoint(s - tmax, ARect.Top + tmax)});
  };
  const int32_t fin = ARect.Right + h;
  // The rest of a band begun in the cell on the left.
  for (int32_t i = 0; i < APosXDepart + AEpaisseurPen - AEspacement; ++i) ligne(ARect.Left + i);
  for (int32_t debut = ARect.Left + APosXDepart; debut < fin; debut += AEspacement)
    for (int32_t i = 0; i < AEpaisseurPen && debut + i < fin; ++i) ligne(debut + i);
}

void TDessinImp::EncadrerParallelogramme(TCanvasImp& ACanvas, const TRectImp& ARect, long double AAngle,
                                         long double ACoeffHauteur, TColor AColor) {
  const long double a = AAngle * std::numbers::pi_v<long double> / 180;
  const long double hauteur = ARect.Bottom - ARect.Top;
  const int32_t w = ARect.Right - ARect.Left;
  const auto d1 = static_cast<int32_t>(std::ceil(std::tan(a) * ACoeffHauteur * hauteur));
  const auto d0 = static_cast<int32_t>(std::ceil(std::tan(a) * (ACoeffHauteur - 1) * hauteur));
  const int32_t y1 = ARect.Bottom - static_cast<int32_t>(std::ceil(ACoeffHauteur * hauteur));
  const int32_t y0 = ARect.Bottom - static_cast<int32_t>(std::ceil((ACoeffHauteur - 1) * hauteur));
  TCrayonBrosseGardes gardes(ACanvas);
  ACanvas.StyleCrayon = Qt::NoPen;
  ACanvas.CouleurBrosse = AColor;
  ACanvas.BrosseVide = false;
  ACanvas.Polygone({QPoint(ARect.Left + d0, y0), QPoint(ARect.Left + d1, y1), QPoint(ARect.Left + d1 + w, y1),
                    QPoint(ARect.Left + d0 + w, y0)});
}

void TDessinImp::DessinerEllipseSurCanvas(TCanvasImp& ACanvas, int32_t Xc, int32_t Yc, int32_t a, int32_t b,
                                          Qt::PenStyle AStylePen, TColor AColorPen, TColor AColorBrush) {
  TCrayonBrosseGardes gardes(ACanvas);
  ACanvas.StyleCrayon = AStylePen;
  ACanvas.CouleurCrayon = AColorPen;
  ACanvas.BrosseVide = AColorBrush == clNone;
  if (AColorBrush != clNone) ACanvas.CouleurBrosse = AColorBrush;
  ACanvas.Ellipse({Xc - a, Yc - b, Xc + a, Yc + b});
}

void TDessinImp::DessinerCercleSurCanvas(TCanvasImp& ACanvas, int32_t Xc, int32_t Yc, int32_t r, Qt::PenStyle AStylePen,
                                         TColor AColorPen, TColor AColorBrush) {
  DessinerEllipseSurCanvas(ACanvas, Xc, Yc, r, r, AStylePen, AColorPen, AColorBrush);
}

TColor TDessinImp::CouleurTexteSurFond(TColor ACouleurFond) {
  const TTripleCouleur t = TMethodesConversionGraphique::ColorToTriple(ACouleurFond);
  return 0.299 * t.Rouge + 0.587 * t.Vert + 0.114 * t.Bleu > 100 ? 0x000000 : 0xFFFFFF;
}

TColor TDessinImp::GetCouleurPalette(int32_t AIndicePalette) {
  static constexpr TColor palette[12] = {0xF0CAA6, 0xFF0000, 0x8000, 0x8080, 0x800000, 0x800080,
                                         0x808000, 0xFF,     0xFF00, 0xFFFF, 0x80,     0xFF00FF};
  const int32_t reste = AIndicePalette % 12;
  return reste < 0 ? 0xFFFFFF : palette[reste];
}

std::string TDessinImp::CouperTexte(TCanvasImp& ACanvas, int32_t AMaxLargeur, const std::string& ATexte,
                                    const std::string& ATexteCoupure) {
  if (Largeur(ACanvas, ATexte) <= AMaxLargeur) return ATexte;
  QString reste = Q(ATexte);
  const QString marque = Q(ATexteCoupure);
  QString resultat = reste;
  int32_t largeur = ACanvas.TailleTexte(resultat).width();
  while (!reste.isEmpty() && largeur > AMaxLargeur) {
    RetirerDernierCaractere(reste);
    resultat = reste + marque;
    largeur = ACanvas.TailleTexte(resultat).width();
  }
  return reste.isEmpty() ? ATexteCoupure : resultat.toStdString();
}

void TDessinImp::EcrireTexte(TCanvasImp& ACanvas, const TRectImp& ARect, const std::string& ATexte,
                             TAlignment AAlignHoriz, TAlignment AAlignVert, bool ACouperSiDepasse,
                             const std::string& ATexteCoupure) {
  const QString texte =
      Q(ACouperSiDepasse ? CouperTexte(ACanvas, ARect.Right - ARect.Left, ATexte, ATexteCoupure) : ATexte);
  const QSize t = ACanvas.TailleTexte(texte);
  // A font turned a quarter reads upwards from its origin: its extent is cy wide and cx high.
  const bool quart = ACanvas.OrientationPolice == 900;
  int32_t y = ARect.Top;
  if (AAlignVert == taRightJustify)
    y = ARect.Bottom - t.height();
  else if (AAlignVert == taCenter)
    y = quart ? (ARect.Top + ARect.Bottom + t.width()) / 2 : (ARect.Top + ARect.Bottom - t.height()) / 2;
  int32_t x = ARect.Left;
  if (AAlignHoriz == taRightJustify)
    x = ARect.Right - t.width();
  else if (AAlignHoriz == taCenter)
    x = (ARect.Left + ARect.Right - (quart ? t.height() : t.width())) / 2;
  const bool vide = ACanvas.BrosseVide;
  ACanvas.BrosseVide = true;
  ACanvas.EcrireA(x, y, texte);
  ACanvas.BrosseVide = vide;
}

void TDessinImp::EcrireTexteAjuste(TCanvasImp& ACanvas, const TRectImp& ARect, const std::string& ATexte,
                                   int32_t ATailleMin, TAlignment AAlignHoriz, TAlignment AAlignVert,
                                   bool ACouperSiDepasse, const std::string& ATexteCoupure) {
  const int32_t hauteur = ACanvas.HauteurPolice();
  if (ATailleMin > 0) ACanvas.SetHauteurPolice(-std::max(CalculerTaillePolice(ACanvas, ARect, ATexte), ATailleMin));
  EcrireTexte(ACanvas, ARect, ATexte, AAlignHoriz, AAlignVert, ACouperSiDepasse, ATexteCoupure);
  ACanvas.SetHauteurPolice(hauteur);
}

void TDessinImp::EcrireTexteVertical(TCanvasImp& ACanvas, const TRectImp& ARect, const std::string& ATexte,
                                     TAlignment AAlignHoriz, TAlignment AAlignVert, bool ACouperTexte,
                                     const std::string& ATexteCoupure) {
  TPoliceGardee police(ACanvas);
  ACanvas.OrientationPolice = 900;
  ACanvas.Police.setFixedPitch(true);
  const QString texte =
      Q(ACouperTexte ? CouperTexte(ACanvas, ARect.Bottom - ARect.Top, ATexte, ATexteCoupure) : ATexte);
  const QSize t = ACanvas.TailleTexte(texte);
  int32_t y = ARect.Top + t.width();
  if (AAlignVert == taRightJustify)
    y = ARect.Bottom;
  else if (AAlignVert == taCenter)
    y = (ARect.Top + ARect.Bottom) / 2 + t.width() / 2;
  int32_t x = ARect.Left;
  if (AAlignHoriz == taRightJustify)
    x = ARect.Right - t.height();
  else if (AAlignHoriz == taCenter)
    x = (ARect.Left + ARect.Right) / 2 - t.height() / 2;
  ACanvas.BrosseVide = true;
  ACanvas.EcrireA(x, y, texte);
}

void TDessinImp::EcrireTexteVerticalAjuste(TCanvasImp& ACanvas, const TRectImp& ARect, const std::string& ATexte,
                                           int32_t ATailleMin, TAlignment AAlignHoriz, TAlignment AAlignVert,
                                           bool ACouperSiDepasse, const std::string& ATexteCoupure) {
  const int32_t hauteur = ACanvas.HauteurPolice();
  if (ATailleMin > 0) {
    const TRectImp tourne{ARect.Left, ARect.Bottom - (ARect.Right - ARect.Left),
                          ARect.Left + (ARect.Bottom - ARect.Top), ARect.Bottom};
    ACanvas.SetHauteurPolice(-std::max(CalculerTaillePolice(ACanvas, tourne, ATexte), ATailleMin));
  }
  EcrireTexteVertical(ACanvas, ARect, ATexte, AAlignHoriz, AAlignVert, ACouperSiDepasse, ATexteCoupure);
  ACanvas.SetHauteurPolice(hauteur);
}

void TDessinImp::EcrireTextesDroiteEtGaucheAjustes(TCanvasImp& ACanvas, const TRectImp& ARect,
                                                   const std::string& ATexteDroite, const std::string& ATexteGauche,
                                                   int32_t ATailleMin, TAlignment AAlignVert) {
  const int32_t largeur = ARect.Right - ARect.Left;
  if (largeur > 0) {
    const long double ratio = static_cast<long double>(Largeur(ACanvas, ATexteGauche) + Largeur(ACanvas, ATexteDroite) +
                                                       Largeur(ACanvas, " ")) /
                              largeur;
    if (ratio > 0.999L)
      ACanvas.SetHauteurPolice(
          -std::max(static_cast<int32_t>(std::floor(AbsHauteur(ACanvas) / ratio)), std::abs(ATailleMin)));
  }
  if (!ATexteGauche.empty()) {
    TRectImp gauche = ARect;
    gauche.Right -= Largeur(ACanvas, ATexteDroite) + Largeur(ACanvas, " ");
    if (gauche.Right > gauche.Left) EcrireTexte(ACanvas, gauche, ATexteGauche, taLeftJustify, AAlignVert, true, ".");
  }
  if (!ATexteDroite.empty()) EcrireTexte(ACanvas, ARect, ATexteDroite, taRightJustify, AAlignVert, true, ".");
}

bool TDessinImp::EcrireTexteMultiligne(TCanvasImp& ACanvas, const TRectImp& ARect, const std::string& ATexte,
                                       TAlignment AAlignHoriz, TAlignment AAlignVert, int32_t AMargeVertical,
                                       const std::string& ASeparateur, const std::string& ATexteCoupure) {
  const int32_t l = AbsHauteur(ACanvas) + AMargeVertical;
  if (l <= 0) return false;
  const int32_t nPlace = (ARect.Bottom - ARect.Top) / l;
  if (nPlace <= 0 || Rogner(ATexte).empty()) return false;
  TypeListeString lignes;
  if (!DecomposerTexteAvecRetourChariot(ACanvas, ATexte, ARect.Right - ARect.Left, ASeparateur, lignes)) {
    TRectImp r = ARect;
    if (AAlignVert == taLeftJustify)
      r.Bottom = std::min(r.Bottom, r.Top + l);
    else if (AAlignVert == taRightJustify)
      r.Top = std::max(r.Top, r.Bottom - l);
    EcrireTexte(ACanvas, r, ATexte, AAlignHoriz, taCenter, true, ATexteCoupure);
    return false;
  }
  std::vector<std::string> v(lignes.begin(), lignes.end());
  // The line that ends the room takes the rest, to be cut with the mark.
  if (static_cast<int32_t>(v.size()) > nPlace)
    v[static_cast<size_t>(nPlace - 1)] += ASeparateur + v[static_cast<size_t>(nPlace)];
  const int32_t n = std::min(static_cast<int32_t>(v.size()), nPlace);
  TRectImp r = ARect;
  if (AAlignVert == taCenter) {
    r.Top = ARect.Top + (ARect.Bottom - ARect.Top) / 2 - (l * n) / 2;
    r.Bottom = (l * n) / 2 + ARect.Bottom - (ARect.Bottom - ARect.Top) / 2;
    AAlignVert = taLeftJustify;
  }
  for (int32_t i = 0; i < n; ++i) {
    TRectImp bande = r;
    if (AAlignVert == taRightJustify) {
      bande.Top = std::max(r.Top, r.Bottom - (n - i) * l);
      bande.Bottom = r.Bottom - (n - i - 1) * l;
    } else {
      bande.Top = r.Top + i * l;
      bande.Bottom = std::min(r.Top + (i + 1) * l, r.Bottom);
    }
    EcrireTexte(ACanvas, bande, v[static_cast<size_t>(i)], AAlignHoriz, taCenter, true, ATexteCoupure);
  }
  return true;
}

void TDessinImp::EcrireTexteIncline(TCanvasImp& ACanvas, const TRectImp& ARect, const std::string& ATexte,
                                    long double AAngle, bool AEffacerectangle) {
  TPoliceGardee police(ACanvas);
  ACanvas.SetPolice(CreerPoliceInclinee(ACanvas.GetPolice(), ArrondiImpression(AAngle * 10)));
  if (AEffacerectangle)
    ACanvas.EcrireA(ARect.Left, ARect.Bottom - AbsHauteur(ACanvas), Q(ATexte), &ARect);
  else
    ACanvas.EcrireA(ARect.Left, ARect.Bottom, Q(ATexte));
}

void TDessinImp::EcrireTexteAvecAngle(TCanvasImp& ACanvas, const TRectImp& ARect, const std::string& ATexte,
                                      long double AAngle, TAlignment AAlignHoriz) {
  TPoliceGardee police(ACanvas);
  ACanvas.OrientationPolice = static_cast<int32_t>(std::ceil(AAngle * 10));
  ACanvas.Police.setFixedPitch(true);
  ACanvas.BrosseVide = true;
  const int32_t h = ACanvas.TailleTexte("T").height() / 2;
  int32_t x = ARect.Left + h;
  if (AAlignHoriz == taRightJustify)
    x = ARect.Right - 3 * h / 2;
  else if (AAlignHoriz == taCenter)
    x = (ARect.Right - ARect.Left - h) / 2 + ARect.Left;
  ACanvas.EcrireA(x, ARect.Bottom - h, Q(ATexte));
}

int32_t TDessinImp::CalculerTaillePolice(TCanvasImp& ACanvas, const TRectImp& ARect, const std::string& ATexte) {
  return CalculerTaillePolice(ACanvas, ARect, ATexte, false);
}

int32_t TDessinImp::CalculerTaillePolice(TCanvasImp& ACanvas, const TRectImp& ARect, const std::string& ATexte,
                                         bool AEstTexteVertical) {
  if (ARect.Bottom <= ARect.Top || ARect.Right <= ARect.Left) return 0;
  const int32_t hauteurRect = AEstTexteVertical ? ARect.Right - ARect.Left : ARect.Bottom - ARect.Top;
  const int32_t largeurRect = AEstTexteVertical ? ARect.Bottom - ARect.Top : ARect.Right - ARect.Left;
  const int32_t avant = ACanvas.HauteurPolice();
  if (hauteurRect < AbsHauteur(ACanvas)) ACanvas.SetHauteurPolice(-hauteurRect);
  int32_t resultat = AbsHauteur(ACanvas);
  const int32_t largeur = Largeur(ACanvas, ATexte);
  if (largeur > largeurRect) {
    ACanvas.SetHauteurPolice(-std::max(
        static_cast<int32_t>(std::floor(static_cast<long double>(largeurRect) / largeur * AbsHauteur(ACanvas))), 1));
    resultat = Largeur(ACanvas, ATexte) <= largeurRect ? AbsHauteur(ACanvas) : std::max(AbsHauteur(ACanvas) - 1, 1);
  }
  ACanvas.SetHauteurPolice(avant);
  return resultat;
}

int32_t TDessinImp::CalculerTaillePoliceAvecAngle(TCanvasImp& ACanvas, const TRectImp& ARect, const std::string& ATexte,
                                                  long double AAngle) {
  if (ARect.Bottom <= ARect.Top || ARect.Right <= ARect.Left) return 0;
  TPoliceGardee police(ACanvas);
  const int32_t point = std::max(ArrondiImpression(ACanvas.PixelsPerInchPolice / 72.0L), 1);
  const long double angle = AAngle * std::numbers::pi_v<long double> / 180;
  for (;;) {
    ACanvas.SetHauteurPolice(-CalculerTaillePolice(ACanvas, ARect, ATexte));
    const QSize t = ACanvas.TailleTexte(Q(ATexte));
    const long double base = t.width() == 0 ? std::numbers::pi_v<long double> / 2
                                            : std::atan(static_cast<long double>(t.height()) / t.width());
    const int32_t e =
        ArrondiImpression(std::hypot(static_cast<long double>(t.width()), t.height()) * std::sin(base + angle));
    if (ARect.Bottom - ARect.Top >= e || AbsHauteur(ACanvas) <= point) break;
    ACanvas.SetHauteurPolice(-std::max(AbsHauteur(ACanvas) - point, 1));
    if (AbsHauteur(ACanvas) <= 1) break;
  }
  return -AbsHauteur(ACanvas);
}

int32_t TDessinImp::CalculerTaillePoliceMultiLigne(TCanvasImp& ACanvas, int32_t ALargeur,
                                                   const std::vector<std::string>& AStrs) {
  if (AStrs.empty()) return AbsHauteur(ACanvas);
  size_t plusLarge = 0;
  int32_t largeurMax = -1;
  for (size_t i = 0; i < AStrs.size(); ++i) {
    const int32_t l = Largeur(ACanvas, AStrs[i]);
    if (l > largeurMax) {
      largeurMax = l;
      plusLarge = i;
    }
  }
  return CalculerTaillePolice(ACanvas, {0, 0, ALargeur, AbsHauteur(ACanvas) + 1}, AStrs[plusLarge]);
}

bool TDessinImp::DecomposerTexte(TCanvasImp& ACanvas, const std::string& AChaineADecouper, int32_t ALargeurMax,
                                 const std::string& ASeparateur, std::vector<std::string>& ATableauChaine) {
  return korvo::DecomposerTexte(MesureCanvas(ACanvas), AChaineADecouper, ALargeurMax, ASeparateur, ATableauChaine);
}

bool TDessinImp::DecomposerTexteAvecRetourChariot(TCanvasImp& ACanvas, const std::string& AChaineADecouper,
                                                  int32_t ALargeurMax, const std::string& ASeparateur,
                                                  TypeListeString& ATableauChaine) {
  return korvo::DecomposerTexteAvecRetourChariot(MesureCanvas(ACanvas), AChaineADecouper, ALargeurMax, ASeparateur,
                                                 ATableauChaine);
}

TRectImp TDessinImp::ReductionCarre(const TRectImp& ARect, long double ARapportCarreRect) {
  const int32_t w = ARect.Right - ARect.Left;
  const int32_t h = ARect.Bottom - ARect.Top;
  const int32_t s = std::min(ArrondiImpression(ARapportCarreRect * h), ArrondiImpression(ARapportCarreRect * w));
  TRectImp r;
  r.Left = s < w ? ARect.Left + (w - s) / 2 : ARect.Left;
  r.Top = s < h ? ARect.Top + (h - s) / 2 : ARect.Top;
  r.Right = r.Left + s;
  r.Bottom = r.Top + s;
  return r;
}

TRectImp TDessinImp::ReduireRect(const TRectImp& ARect, long double ATauxReduction) {
  const int32_t d = ArrondiImpression((1 - ATauxReduction) * (ARect.Right - ARect.Left) / 2);
  const int32_t e = ArrondiImpression((ARect.Bottom - ARect.Top) * (1 - ATauxReduction) / 2);
  TRectImp r{ARect.Left + d, ARect.Top + e, ARect.Right - d, ARect.Bottom - e};
  r.Right = std::max(r.Right, r.Left);
  r.Bottom = std::max(r.Bottom, r.Top);
  return r;
}

TRectImp TDessinImp::GetRectangleLimiteImage(const TRectImp& ARect, const QImage* AImage, TAlignment AAlign) {
  TRectImp r = ARect;
  if (AImage == nullptr || AImage->isNull()) return r;
  const int32_t w = ARect.Right - ARect.Left;
  const int32_t h = ARect.Bottom - ARect.Top;
  const long double echelle =
      std::min(static_cast<long double>(h) / AImage->height(), static_cast<long double>(w) / AImage->width());
  const auto lw = static_cast<int32_t>(std::trunc(AImage->width() * echelle));
  const auto lh = static_cast<int32_t>(std::trunc(AImage->height() * echelle));
  if (lw < w) {
    if (AAlign == taCenter) {
      r.Left += (w - lw) / 2;
      r.Right -= (w - lw) / 2;
    } else if (AAlign == taRightJustify) {
      r.Left = r.Right - lw;
    } else {
      r.Right = r.Left + lw;
    }
  }
  if (lh < h) {
    r.Top += (h - lh) / 2;
    r.Bottom -= (h - lh) / 2;
  }
  return r;
}

void TDessinImp::DessinerImage(TCanvasImp& ACanvas, const TRectImp& ARect, const QImage& AImage) {
  ACanvas.Etirer(ARect, AImage);
}

QImage TDessinImp::EnNiveauxDeGris(const QImage& AImage) {
  QImage r = AImage.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < r.height(); ++y) {
    auto* ligne = reinterpret_cast<QRgb*>(r.scanLine(y));
    for (int x = 0; x < r.width(); ++x) {
      const QRgb p = ligne[x];
      const int g = ArrondiImpression(0.3L * qRed(p) + 0.59L * qGreen(p) + 0.11L * qBlue(p));
      ligne[x] = qRgba(g, g, g, qAlpha(p));
    }
  }
  return r;
}

void TDessinImp::DessinerImageSurCanvas(TCanvasImp& ACanvas, const TRectImp& ARect, const QImage* AImage,
                                        bool ANiveauDeGris, TColor AColorFondImage) {
  if (AImage == nullptr || AImage->isNull()) return;
  QImage travail(AImage->size(), QImage::Format_ARGB32);
  travail.fill(CouleurQt(AColorFondImage == clNone ? ACanvas.CouleurBrosse : AColorFondImage));
  {
    QPainter p(&travail);
    p.drawImage(0, 0, *AImage);
  }
  ACanvas.Etirer(ARect, ANiveauDeGris ? EnNiveauxDeGris(travail) : travail);
}

}  // namespace korvo
