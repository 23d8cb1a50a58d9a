#include "Librairies/DialoguesKorvo/Point2D.h"

#include <cmath>

namespace korvo {

void TPoint2D::PlusEgale(const TPoint2D& APoint) {
  X += APoint.X;
  Y += APoint.Y;
}

void TPoint2D::MoinsEgale(const TPoint2D& APoint) {
  X -= APoint.X;
  Y -= APoint.Y;
}

void TPoint2D::MultiplieEgale(double AFacteur) {
  X *= AFacteur;
  Y *= AFacteur;
}

TPoint2D TPoint2D::Divise(double AFacteur) const {
  if (AFacteur == 0) return *this;
  return {X / AFacteur, Y / AFacteur};
}

void TPoint2D::DiviseEgale(double AFacteur) {
  if (AFacteur == 0) return;
  X /= AFacteur;
  Y /= AFacteur;
}

bool TPoint2D::EstEgalA(const TPoint2D& APoint) const {
  return std::fabs(X - APoint.X) <= kTolerance && std::fabs(Y - APoint.Y) <= kTolerance;
}

double TPoint2D::Norme() const { return std::hypot(X, Y); }

bool TPoint2D::Normalise() {
  const double n = Norme();
  if (std::fabs(n) <= kTolerance) return false;
  X /= n;
  Y /= n;
  return true;
}

bool TPoint2D::GetVecteurNormal(TPoint2D* AVecteurNormal, bool ANorme) const {
  if (EstVecteurNul() || !AVecteurNormal) return false;
  *AVecteurNormal = TPoint2D(Y, -X);
  if (ANorme) AVecteurNormal->Normalise();
  return true;
}

bool TPoint2D::GetVecteurRotated(TPoint2D* AVecteurRotated, double AAngle) const {
  if (EstVecteurNul() || !AVecteurRotated) return false;
  const double c = std::cos(AAngle), s = std::sin(AAngle);
  *AVecteurRotated = TPoint2D(X * c - Y * s, X * s + Y * c);
  return true;
}

}  // namespace korvo
