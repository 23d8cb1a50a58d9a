// TDroite2D: a line of the plane, a direction vector through a point (undefined for a null vector). No Qt header.
#pragma once

#include "Librairies/DialoguesKorvo/Point2D.h"

namespace korvo {

class TDroite2D {
 public:
  TDroite2D() = default;
  // AEstVecteur: the line of direction AVecteur through APoint; otherwise the line through the two points.
  TDroite2D(const TPoint2D& AVecteur, const TPoint2D& APoint, bool AEstVecteur);

  void Assign(const TDroite2D& ADroite) { *this = ADroite; }
  void ConstructFrom2Point(const TPoint2D& AP1, const TPoint2D& AP2);
  void ConstructFromVecteurAndPoint(const TPoint2D& AVecteur, const TPoint2D& AP1);

  const TPoint2D& Vecteur() const { return FVecteur; }
  const TPoint2D& Point() const { return FPoint; }
  // Copy the coordinates; nil is ignored.
  void SetVecteur(const TPoint2D* AVecteur);
  void SetPoint(const TPoint2D* APoint);

  // AA x + AB y + AC = 0 on the line; all 0 and False for a null vector.
  bool GetEquationForme(double& AA, double& AB, double& AC) const;
  // False when undefined or vertical.
  bool CalcYFromX(double AX, double& AY) const;
  // False when undefined or horizontal.
  bool CalcXFromY(double AY, double& AX) const;
  // The Y at X = 0, or the X of a vertical line; False for a null vector.
  bool GetOrd0(double& AOrd0) const;
  // The normalised directions equal within 1e-9 (opposite directions are not parallel).
  bool EstParallele(const TDroite2D& ADroite) const;
  // False for null vectors, parallel lines and a zero determinant (opposite directions).
  bool GetPointIntersection(const TDroite2D& ADroite, TPoint2D* APt) const;
  bool GetVecteurNormal(TPoint2D* AVecteurNormal, bool ANorme) const;
  bool IsPointBelongTo(const TPoint2D& APoint) const;
  // The perpendicular distance, and the foot on the line when APtOnDroite is not nil.
  bool DistancePoint(const TPoint2D& APoint, double& ADistance, TPoint2D* APtOnDroite) const;

 private:
  TPoint2D FVecteur;
  TPoint2D FPoint;
};

}  // namespace korvo
