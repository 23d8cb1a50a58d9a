#include "Librairies/DialoguesKorvo/KvHintGeometrie.h"

#include <algorithm>
#include <cmath>

namespace korvo {
namespace {

struct TPointHint {
  double X;
  double Y;
};

double Cote(TPointHint AA, TPointHint AB, TPointHint AP) {
  return (AB.X - AA.X) * (AP.Y - AA.Y) - (AB.Y - AA.Y) * (AP.X - AA.X);
}

// The pixels whose centre lies inside the triangle (edges included), within the W × H window.
void AjouterTriangle(TRegionKorvo& ARegion, TPointHint AA, TPointHint AB, TPointHint AC, int ALargeur, int AHauteur) {
  const int yMin = std::max(0, static_cast<int>(std::floor(std::min({AA.Y, AB.Y, AC.Y}))));
  const int yMax = std::min(AHauteur, static_cast<int>(std::ceil(std::max({AA.Y, AB.Y, AC.Y}))) + 1);
  const int xMin = std::max(0, static_cast<int>(std::floor(std::min({AA.X, AB.X, AC.X}))));
  const int xMax = std::min(ALargeur, static_cast<int>(std::ceil(std::max({AA.X, AB.X, AC.X}))) + 1);
  for (int y = yMin; y < yMax; ++y) {
    int debut = -1;
    for (int x = xMin; x <= xMax; ++x) {
      const TPointHint p{x + 0.5, y + 0.5};
      const double d1 = Cote(AA, AB, p), d2 = Cote(AB, AC, p), d3 = Cote(AC, AA, p);
      const bool dedans = x < xMax && !((d1 < 0 || d2 < 0 || d3 < 0) && (d1 > 0 || d2 > 0 || d3 > 0));
      if (dedans && debut < 0) debut = x;
      if (!dedans && debut >= 0) {
        ARegion.AjouterSpan(y, debut, x);
        debut = -1;
      }
    }
  }
}

}  // namespace

int RayonHint(int ALargeur, int AHauteur) { return std::min({ALargeur / 2, AHauteur / 2, kRayonHintMax}); }

int AgrandirRectArrondi(TRectHint& ARect) {
  const int r = RayonHint(ARect.Largeur(), ARect.Hauteur());
  ARect.Right += 2 * r;
  return r;
}

int AgrandirRectBulle(TRectHint& ARect) {
  const int r = RayonHint(ARect.Largeur(), ARect.Hauteur());
  ARect.Right += 2 * r + kBandeQueueBulle;
  ARect.Bottom += kBandeQueueBulle;
  return r;
}

int PlacerBulle(const TRectHint& AControle, const TRectHint& AMoniteur, TRectHint& ARect) {
  if (AControle.Bottom < ARect.Top)
    ARect.Decaler(0, AControle.Bottom - ARect.Top);
  else if (ARect.Bottom < AControle.Top)
    ARect.Decaler(0, AControle.Top - ARect.Bottom);
  if (ARect.Bottom > AMoniteur.Bottom) ARect.Decaler(0, AMoniteur.Bottom - ARect.Bottom);
  if (ARect.Right > AMoniteur.Right) ARect.Decaler(AMoniteur.Right - ARect.Right, 0);
  if (ARect.Left < AMoniteur.Left) ARect.Decaler(AMoniteur.Left - ARect.Left, 0);
  if (ARect.Top < AMoniteur.Top) ARect.Decaler(0, AMoniteur.Top - ARect.Top);

  bool queueDroite = false;
  if (ARect.Left < AControle.Left && ARect.Right > AControle.Right) {
    ARect.Decaler((AControle.Left + AControle.Right) / 2 - ARect.Right, 0);
    queueDroite = true;
  } else {
    // Starting left of the control, the bubble points right at it.
    queueDroite = ARect.Left < AControle.Left;
  }
  bool dessus = false;
  if (ARect.Top < AControle.Top) {
    dessus = true;
    if (ARect.Bottom > AControle.Bottom) ARect.Decaler(0, (AControle.Top + AControle.Bottom) / 2 - ARect.Bottom);
  }
  return (dessus ? 2 : 0) + (queueDroite ? 1 : 0);
}

TRegionKorvo RegionBulle(int ALargeur, int AHauteur, int ARayon, int AOrientation) {
  const int W = ALargeur, H = AHauteur, r = ARayon, b = kBandeQueueBulle;
  // The rectangles stop at the window's edges (right and bottom excluded), as every rounded region here.
  TRegionKorvo region;
  TPointHint p1{}, p2{}, p3{};
  switch (AOrientation) {
    case 1:
      region = TRegionKorvo::RectangleArrondi(0, b, W - b, H, 2 * r, 2 * r);
      p1 = {double(W - r - b), double(b)}, p2 = {double(W), 0}, p3 = {double(W - b), double(r + b)};
      break;
    case 2:
      region = TRegionKorvo::RectangleArrondi(b, 0, W, H - b, 2 * r, 2 * r);
      p1 = {double(b), double(H - r - b)}, p2 = {0, double(H)}, p3 = {double(r + b), double(H - b)};
      break;
    case 3:
      region = TRegionKorvo::RectangleArrondi(0, 0, W - b, H - b, 2 * r, 2 * r);
      p1 = {double(W - b), double(H - r - b)}, p2 = {double(W), double(H)}, p3 = {double(W - r - b), double(H - b)};
      break;
    default:
      region = TRegionKorvo::RectangleArrondi(b, b, W, H, 2 * r, 2 * r);
      p1 = {double(b), double(r + b)}, p2 = {0, 0}, p3 = {double(r + b), double(b)};
      break;
  }
  AjouterTriangle(region, p1, p2, p3, W, H);
  return region;
}

TRectHint RectTexteBulle(int ALargeur, int AHauteur, int ARayon, int AOrientation) {
  TRectHint r{0, 0, ALargeur, AHauteur};
  if (AOrientation == 1 || AOrientation == 3)
    r.Right -= kBandeQueueBulle;
  else
    r.Left += kBandeQueueBulle;
  if (AOrientation >= 2)
    r.Bottom -= kBandeQueueBulle;
  else
    r.Top += kBandeQueueBulle;
  r.Left += ARayon;
  r.Right -= ARayon;
  r.Top += 1;
  r.Bottom -= 1;
  return r;
}

}  // namespace korvo
