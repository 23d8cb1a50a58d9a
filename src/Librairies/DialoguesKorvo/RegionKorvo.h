// TRegionKorvo: a window region as spans per row (half-open [debut, fin) runs, sorted and disjoint), built by the
// region routines and turned into a QRegion for QWidget::setMask. CreerRegionCoinsCoupes: the corner-cut outlines of
// the skinned controls. Values; safe from any thread (the widget form reads the widget on the main thread).
#pragma once

#include <map>
#include <utility>
#include <vector>

class QRegion;
class QWidget;

namespace korvo {

class TRegionKorvo {
 public:
  using TSpans = std::vector<std::pair<int, int>>;

  TRegionKorvo() = default;
  // The rectangle's pixels (ARight and ABottom excluded); empty when it has no area.
  static TRegionKorvo Rectangle(int ALeft, int ATop, int ARight, int ABottom);
  // A rectangle whose corners are quarters of an ellipse AEllipseLargeur × AEllipseHauteur: a pixel of a corner
  // belongs to the region when its centre lies inside the ellipse.
  static TRegionKorvo RectangleArrondi(int ALeft, int ATop, int ARight, int ABottom, int AEllipseLargeur,
                                       int AEllipseHauteur);

  void Soustraire(int ALeft, int ATop, int ARight, int ABottom);
  void AjouterSpan(int AY, int ADebut, int AFin);
  bool Contient(int AX, int AY) const;
  bool EstVide() const { return FRangees.empty(); }
  const std::map<int, TSpans>& Rangees() const { return FRangees; }
  QRegion VersQRegion() const;

  bool operator==(const TRegionKorvo&) const = default;

 private:
  std::map<int, TSpans> FRangees;  // rows without pixels are absent
};

// AForme 0: rounded rectangle from (0, 0) to (width + 1, height + 1) with 5 × 5 corners; 1: the rectangle with its
// corners cut by ten small rectangles; any other: the whole rectangle.
TRegionKorvo CreerRegionCoinsCoupes(int ALargeur, int AHauteur, int AForme);
TRegionKorvo CreerRegionCoinsCoupes(const QWidget& AControl, int AForme);

}  // namespace korvo
