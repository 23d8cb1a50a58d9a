#include "Librairies/DialoguesKorvo/DroitesParMorceaux.h"

#include <algorithm>

namespace korvo {

void TDroitesParMorceaux::AjoutePoint(double AX, double AY) {
  for (const TPoint2D& p : FListePoints)
    if (p.X == AX) return;
  const auto apres =
      std::find_if(FListePoints.begin(), FListePoints.end(), [&](const TPoint2D& p) { return p.X > AX; });
  FListePoints.insert(apres, TPoint2D(AX, AY));
  FListeEquations.clear();
}

bool TDroitesParMorceaux::CalculeYFromX(double AX, double& AY) {
  if (FListeEquations.empty()) {
    if (FListePoints.size() < 2) return false;
    for (size_t i = 0; i + 1 < FListePoints.size(); ++i)
      FListeEquations.emplace_back(FListePoints[i], FListePoints[i + 1], false);
  }
  size_t segment = FListeEquations.size() - 1;
  for (size_t i = 0; i < FListeEquations.size(); ++i)
    if (FListePoints[i + 1].X > AX) {
      segment = i;
      break;
    }
  return FListeEquations[segment].CalcYFromX(AX, AY);
}

void TDroitesParMorceaux::Clear() {
  FListePoints.clear();
  FListeEquations.clear();
}

}  // namespace korvo
