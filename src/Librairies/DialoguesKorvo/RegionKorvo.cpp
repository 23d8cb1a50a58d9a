#include "Librairies/DialoguesKorvo/RegionKorvo.h"

#include <QtGui/QRegion>
#include <QtWidgets/QWidget>
#include <algorithm>
#include <cmath>

namespace korvo {

TRegionKorvo TRegionKorvo::Rectangle(int ALeft, int ATop, int ARight, int ABottom) {
  TRegionKorvo r;
  for (int y = ATop; y < ABottom; ++y) r.AjouterSpan(y, ALeft, ARight);
  return r;
}

TRegionKorvo TRegionKorvo::RectangleArrondi(int ALeft, int ATop, int ARight, int ABottom, int AEllipseLargeur,
                                            int AEllipseHauteur) {
  TRegionKorvo r;
  const int largeur = ARight - ALeft;
  const int hauteur = ABottom - ATop;
  if (largeur <= 0 || hauteur <= 0) return r;
  const double a = std::min(AEllipseLargeur, largeur) / 2.0;
  const double b = std::min(AEllipseHauteur, hauteur) / 2.0;
  for (int y = 0; y < hauteur; ++y) {
    // Distance of the pixel's centre from the corner ellipses' centre line, when it lies in a corner band.
    const double cy = y + 0.5;
    double dy = 0;
    if (cy < b)
      dy = b - cy;
    else if (cy > hauteur - b)
      dy = cy - (hauteur - b);
    int retrait = 0;
    if (dy > 0 && a > 0 && b > 0) {
      const double t = 1.0 - (dy * dy) / (b * b);
      const double demi = t > 0 ? a * std::sqrt(t) : 0.0;
      // Pixels whose centre x + 0.5 lies within a - demi of the edge are outside.
      retrait = static_cast<int>(std::ceil(a - demi - 0.5));
      retrait = std::max(retrait, 0);
    }
    r.AjouterSpan(ATop + y, ALeft + retrait, ARight - retrait);
  }
  return r;
}

void TRegionKorvo::AjouterSpan(int AY, int ADebut, int AFin) {
  if (ADebut >= AFin) return;
  TSpans& spans = FRangees[AY];
  spans.emplace_back(ADebut, AFin);
  std::sort(spans.begin(), spans.end());
  TSpans fusion;
  for (const auto& s : spans)
    if (!fusion.empty() && s.first <= fusion.back().second)
      fusion.back().second = std::max(fusion.back().second, s.second);
    else
      fusion.push_back(s);
  spans = std::move(fusion);
}

void TRegionKorvo::Soustraire(int ALeft, int ATop, int ARight, int ABottom) {
  if (ALeft >= ARight) return;
  for (auto it = FRangees.lower_bound(ATop); it != FRangees.end() && it->first < ABottom;) {
    TSpans reste;
    for (const auto& [debut, fin] : it->second) {
      if (fin <= ALeft || debut >= ARight) {
        reste.emplace_back(debut, fin);
        continue;
      }
      if (debut < ALeft) reste.emplace_back(debut, ALeft);
      if (fin > ARight) reste.emplace_back(ARight, fin);
    }
    if (reste.empty()) {
      it = FRangees.erase(it);
    } else {
      it->second = std::move(reste);
      ++it;
    }
  }
}

bool TRegionKorvo::Contient(int AX, int AY) const {
  const auto it = FRangees.find(AY);
  if (it == FRangees.end()) return false;
  return std::any_of(it->second.begin(), it->second.end(),
                     [AX](const auto& s) { return AX >= s.first && AX < s.second; });
}

QRegion TRegionKorvo::VersQRegion() const {
  QRegion region;
  for (const auto& [y, spans] : FRangees)
    for (const auto& [debut, fin] : spans) region += QRect(debut, y, fin - debut, 1);
  return region;
}

TRegionKorvo CreerRegionCoinsCoupes(int ALargeur, int AHauteur, int AForme) {
  const int w = ALargeur;
  const int h = AHauteur;
  if (AForme == 0) return TRegionKorvo::RectangleArrondi(0, 0, w + 1, h + 1, 5, 5);
  TRegionKorvo r = TRegionKorvo::Rectangle(0, 0, w, h);
  if (AForme == 1) {
    r.Soustraire(0, 0, 2, 1);
    r.Soustraire(0, 1, 1, 2);
    r.Soustraire(0, h - 2, 1, h - 1);
    r.Soustraire(0, h - 1, 2, h);
    r.Soustraire(w - 3, 0, w, 1);
    r.Soustraire(w - 2, 0, w, 2);
    r.Soustraire(w - 1, 0, w, 3);
    r.Soustraire(w - 1, h - 3, w, h - 2);
    r.Soustraire(w - 2, h - 2, w, h - 1);
    r.Soustraire(w - 3, h - 1, w, h);
  }
  return r;
}

TRegionKorvo CreerRegionCoinsCoupes(const QWidget& AControl, int AForme) {
  return CreerRegionCoinsCoupes(AControl.width(), AControl.height(), AForme);
}

}  // namespace korvo
