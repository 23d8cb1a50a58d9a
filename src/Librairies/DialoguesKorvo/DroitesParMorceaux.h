// TDroitesParMorceaux: a piecewise-linear curve through points of ascending X, extrapolated beyond its ends from
// its end segments. No Qt header.
#pragma once

#include <cstddef>
#include <vector>

#include "Librairies/DialoguesKorvo/Droite2D.h"

namespace korvo {

class TDroitesParMorceaux {
 public:
  // A point with an X already present is ignored.
  void AjoutePoint(double AX, double AY);
  // False with fewer than two points.
  bool CalculeYFromX(double AX, double& AY);
  void Clear();
  size_t NombrePoints() const { return FListePoints.size(); }
  const std::vector<TPoint2D>& Points() const { return FListePoints; }

 private:
  std::vector<TPoint2D> FListePoints;
  // One per pair of neighbouring points, built at the first evaluation after a change.
  std::vector<TDroite2D> FListeEquations;
};

}  // namespace korvo
