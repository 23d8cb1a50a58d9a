// TPoint2D: a point or vector of the plane in 64-bit reals. No Qt header.
#pragma once

namespace korvo {

class TPoint2D {
 public:
  static constexpr double kTolerance = 1e-9;

  TPoint2D() = default;
  TPoint2D(double AX, double AY) : X(AX), Y(AY) {}

  void Assign(const TPoint2D& APoint) { *this = APoint; }
  void SetNull() { X = Y = 0; }

  TPoint2D Plus(const TPoint2D& APoint) const { return {X + APoint.X, Y + APoint.Y}; }
  TPoint2D Moins(const TPoint2D& APoint) const { return {X - APoint.X, Y - APoint.Y}; }
  void PlusEgale(const TPoint2D& APoint);
  void MoinsEgale(const TPoint2D& APoint);
  TPoint2D Multiplie(double AFacteur) const { return {X * AFacteur, Y * AFacteur}; }
  void MultiplieEgale(double AFacteur);
  // An unchanged copy when the factor is 0.
  TPoint2D Divise(double AFacteur) const;
  // Nothing when the factor is 0.
  void DiviseEgale(double AFacteur);

  double ProduitScalaire(const TPoint2D& APoint) const { return X * APoint.X + Y * APoint.Y; }
  // Both coordinates within 1e-9.
  bool EstEgalA(const TPoint2D& APoint) const;
  // Both coordinates exactly 0.
  bool EstVecteurNul() const { return X == 0 && Y == 0; }
  double Norme() const;
  // False, unchanged, for a length of 0 within 1e-9.
  bool Normalise();
  // (Y, -X), normalised when ANorme; False for a null vector or a nil target.
  bool GetVecteurNormal(TPoint2D* AVecteurNormal, bool ANorme) const;
  // Rotated by AAngle radians; False for a null vector or a nil target.
  bool GetVecteurRotated(TPoint2D* AVecteurRotated, double AAngle) const;

  static double Determinant(double AVct1x, double AVct1y, double AVct2x, double AVct2y) {
    return AVct1x * AVct2y - AVct1y * AVct2x;
  }
  static double Determinant(const TPoint2D& AVect1, const TPoint2D& AVect2) {
    return Determinant(AVect1.X, AVect1.Y, AVect2.X, AVect2.Y);
  }

  double X = 0;
  double Y = 0;
};

}  // namespace korvo
