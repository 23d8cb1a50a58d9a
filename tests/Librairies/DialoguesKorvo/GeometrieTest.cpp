// Plane points and lines, and the piecewise-linear curves: pure units, no QApplication.
#include <gtest/gtest.h>

#include "Librairies/DialoguesKorvo/Droite2D.h"
#include "Librairies/DialoguesKorvo/DroitesParMorceaux.h"

namespace korvo {
namespace {

TEST(Point2D, Operations) {
  TPoint2D p(3, 4);
  EXPECT_EQ(p.Norme(), 5);
  EXPECT_TRUE(p.Divise(0).EstEgalA(p));
  TPoint2D q = p;
  q.DiviseEgale(0);
  EXPECT_TRUE(q.EstEgalA(p));
  EXPECT_TRUE(p.Divise(2).EstEgalA({1.5, 2}));
  EXPECT_EQ(p.ProduitScalaire({1, 1}), 7);
  EXPECT_TRUE(p.Normalise());
  EXPECT_NEAR(p.Norme(), 1, 1e-12);
  TPoint2D nul;
  EXPECT_TRUE(nul.EstVecteurNul());
  EXPECT_FALSE(nul.Normalise());
  TPoint2D n;
  EXPECT_FALSE(nul.GetVecteurNormal(&n, true));
  EXPECT_FALSE(TPoint2D(1, 0).GetVecteurNormal(nullptr, true));
  EXPECT_TRUE(TPoint2D(0, 2).GetVecteurNormal(&n, true));
  EXPECT_TRUE(n.EstEgalA({1, 0}));
  TPoint2D r;
  EXPECT_TRUE(TPoint2D(1, 0).GetVecteurRotated(&r, 3.141592653589793 / 2));
  EXPECT_TRUE(r.EstEgalA({0, 1}));
  EXPECT_EQ(TPoint2D::Determinant({1, 2}, {3, 4}), -2);
}

TEST(Droite2D, ParallelesEtIntersections) {
  const TDroite2D d1({1, 1}, {0, 0}, true), d2({-1, -1}, {5, 0}, true), d3({2, 2}, {0, 3}, true);
  EXPECT_FALSE(d1.EstParallele(d2));
  EXPECT_TRUE(d1.EstParallele(d3));
  TPoint2D p(7, 7);
  // Opposite directions: not parallel, and no intersection either (zero determinant).
  EXPECT_FALSE(d1.GetPointIntersection(d2, &p));
  EXPECT_TRUE(p.EstEgalA({7, 7}));
  EXPECT_FALSE(d1.GetPointIntersection(d3, &p));
  const TDroite2D axeY({0, 1}, {2, 0}, true);
  EXPECT_TRUE(d1.GetPointIntersection(axeY, &p));
  EXPECT_TRUE(p.EstEgalA({2, 2}));
  EXPECT_FALSE(TDroite2D().EstParallele(d1));
  EXPECT_FALSE(TDroite2D().GetPointIntersection(d1, &p));
}

TEST(Droite2D, EquationsEtDistance) {
  const TDroite2D segment({0, 0}, {100, 100}, false);
  double y = 0;
  EXPECT_TRUE(segment.CalcYFromX(50, y));
  EXPECT_EQ(y, 50);
  EXPECT_TRUE(segment.CalcYFromX(150, y));
  EXPECT_EQ(y, 150);
  const TDroite2D verticale({0, 1}, {3, 0}, true);
  EXPECT_FALSE(verticale.CalcYFromX(1, y));
  double o = 0;
  EXPECT_TRUE(verticale.GetOrd0(o));
  EXPECT_EQ(o, 3);
  const TDroite2D horizontale({1, 0}, {0, 4}, true);
  double x;
  EXPECT_FALSE(horizontale.CalcXFromY(1, x));
  EXPECT_TRUE(horizontale.GetOrd0(o));
  EXPECT_EQ(o, 4);
  double a, b, c;
  EXPECT_FALSE(TDroite2D().GetEquationForme(a, b, c));
  EXPECT_EQ(a + b + c, 0);
  EXPECT_TRUE(segment.IsPointBelongTo({30, 30}));
  EXPECT_FALSE(segment.IsPointBelongTo({30, 31}));
  const TDroite2D axeX({1, 0}, {0, 0}, true);
  double distance = 0;
  TPoint2D pied(9, 9);
  EXPECT_TRUE(axeX.DistancePoint({0, 5}, distance, &pied));
  EXPECT_NEAR(distance, 5, 1e-12);
  EXPECT_TRUE(pied.EstEgalA({0, 0}));
  EXPECT_FALSE(TDroite2D().DistancePoint({0, 5}, distance, nullptr));
}

TEST(DroitesParMorceaux, PointsEtExtrapolation) {
  TDroitesParMorceaux courbe;
  double y;
  EXPECT_FALSE(courbe.CalculeYFromX(1, y));
  courbe.AjoutePoint(100, 100);
  EXPECT_FALSE(courbe.CalculeYFromX(1, y));
  courbe.AjoutePoint(0, 0);
  courbe.AjoutePoint(50, 80);
  courbe.AjoutePoint(50, 10);  // same X: ignored
  ASSERT_EQ(courbe.NombrePoints(), 3u);
  EXPECT_EQ(courbe.Points()[1].Y, 80);
  EXPECT_TRUE(courbe.CalculeYFromX(25, y));
  EXPECT_EQ(y, 40);
  EXPECT_TRUE(courbe.CalculeYFromX(75, y));
  EXPECT_EQ(y, 90);
  EXPECT_TRUE(courbe.CalculeYFromX(150, y));  // beyond the end, on the last segment
  EXPECT_EQ(y, 120);
  EXPECT_TRUE(courbe.CalculeYFromX(-50, y));
  EXPECT_EQ(y, -80);
  courbe.Clear();
  EXPECT_EQ(courbe.NombrePoints(), 0u);
}

}  // namespace
}  // namespace korvo
