// Hint windows and the hint manager: the choice of the hint class (object, exact class, default), the bubble's
// 200-pixel wrap, the keyboard left alone without SensibleClavier, the bubble's outline per orientation, its
// placement, the rounded radius, and the four bubbles' screenshots.
#include <gtest/gtest.h>

#include <QtGui/QHelpEvent>
#include <QtGui/QImage>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include "ApplicationQtEssai.h"
#include "CapturesEssai.h"
#include "Librairies/DialoguesKorvo/KvHint.h"

namespace korvo {
namespace {

class Hints : public essai::TEssaiQt {};

class TBoutonDerive : public QPushButton {};

THintClasse ClasseChoisie(THintManager& AManager, QWidget* AControle) {
  QString texte = "Aide";
  bool peut = true;
  THintInfo info;
  info.HintControl = AControle;
  AManager.OnShowHint(texte, peut, info);
  EXPECT_TRUE(peut);
  EXPECT_TRUE(info.HintData);
  if (info.HintData) EXPECT_EQ(info.HintData->HintControl, AControle);
  return info.HintWindowClass;
}

TEST_F(Hints, ObjetPuisClasseExactePuisDefaut) {
  THintManager manager;
  EXPECT_EQ(manager.DefautTypeHint(), nullptr);  // Qt's own tooltip
  manager.SetDefautTypeHint(TKvHintBulle::Classe());
  manager.AssociationClasseHint().SetValeur(&typeid(QPushButton), TKvHintArrondiBlanc::Classe());
  QPushButton bouton;
  TBoutonDerive derive;
  QLabel label;
  EXPECT_EQ(ClasseChoisie(manager, &bouton), TKvHintArrondiBlanc::Classe());
  manager.AjouterAssociationObjetHint(&bouton, TKvHintArrondi::Classe());
  EXPECT_EQ(ClasseChoisie(manager, &bouton), TKvHintArrondi::Classe());
  manager.SupprimerAssociationObjetHint(&bouton);
  EXPECT_EQ(ClasseChoisie(manager, &bouton), TKvHintArrondiBlanc::Classe());
  EXPECT_EQ(ClasseChoisie(manager, &derive), TKvHintBulle::Classe());  // no inheritance
  EXPECT_EQ(ClasseChoisie(manager, &label), TKvHintBulle::Classe());

  QString vide;
  bool peut = false;
  THintInfo info;
  info.HintControl = &bouton;
  manager.OnShowHint(vide, peut, info);
  EXPECT_EQ(info.HintWindowClass, nullptr);
  EXPECT_FALSE(info.HintData);
  EXPECT_FALSE(peut);  // left unchanged
}

TEST_F(Hints, EvenementToolTipMontreLaClasseChoisie) {
  THintManager manager;
  manager.Installer();
  manager.SetDefautTypeHint(TKvHintBulle::Classe());
  manager.HintPropriete().SensibleClavier = false;
  QPushButton bouton("Bouton");
  bouton.setToolTip("Une aide");
  bouton.resize(80, 24);
  bouton.show();
  QHelpEvent aide(QEvent::ToolTip, QPoint(5, 5), bouton.mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(&bouton, &aide);
  ASSERT_NE(manager.HintCourant(), nullptr);
  EXPECT_NE(dynamic_cast<TKvHintBulle*>(manager.HintCourant()), nullptr);
  EXPECT_TRUE(manager.HintCourant()->isVisible());
  EXPECT_EQ(manager.HintCourant()->Texte(), "Une aide");
  ASSERT_TRUE(manager.HintCourant()->Proprietes());
  EXPECT_FALSE(manager.HintCourant()->Proprietes()->SensibleClavier);

  // A widget without hint text: no hint.
  QLabel label;
  label.show();
  QHelpEvent aide2(QEvent::ToolTip, QPoint(1, 1), label.mapToGlobal(QPoint(1, 1)));
  QApplication::sendEvent(&label, &aide2);
  EXPECT_EQ(manager.HintCourant(), nullptr);
}

TEST_F(Hints, BulleReplieeA200PixelsQuelleQueSoitLaLargeur) {
  TKvHintBulle bulle;
  const QString texte =
      "Un long texte d'aide qui ne tient pas sur une ligne de deux cents pixels et doit donc passer à la ligne.";
  const QRect large = bulle.CalcHintRect(2000, texte);
  EXPECT_EQ(bulle.Rayon(), 8);
  EXPECT_LE(large.width(), 200 + 6 + 2 * 8 + 10);
  EXPECT_GT(large.width(), 150 + 6 + 2 * 8 + 10);
  EXPECT_GT(large.height(), 2 * bulle.fontMetrics().height() + 2 + 10 - 1);
  EXPECT_EQ(bulle.CalcHintRect(50, texte), large);  // whatever was asked

  TKvHintArrondi arrondi;
  const QRect libre = arrondi.CalcHintRect(2000, texte);
  EXPECT_LT(libre.height(), 2 * arrondi.fontMetrics().lineSpacing());  // one line
}

TEST_F(Hints, ClavierSansEffetSansSensibleClavierClicCache) {
  QWidget cible;
  cible.show();
  for (const bool sensible : {false, true}) {
    TKvHintArrondi hint;
    hint.ActivateHintData(QRect(10, 10, 80, 24), "Aide",
                          std::make_unique<TKvHintData>(TKvHintData{{sensible}, &cible}));
    ASSERT_TRUE(hint.isVisible());
    QKeyEvent touche(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QApplication::sendEvent(&cible, &touche);
    EXPECT_EQ(hint.isVisible(), !sensible) << sensible;
    QMouseEvent mouvement(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&cible, &mouvement);
    EXPECT_EQ(hint.isVisible(), !sensible);
    QMouseEvent clic(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&cible, &clic);
    EXPECT_FALSE(hint.isVisible());
  }
  // Activated without data: the standard answer, the keyboard hides it.
  TKvHint simple;
  simple.ActivateHint(QRect(10, 10, 40, 20), "Aide");
  EXPECT_FALSE(simple.Proprietes());
  QKeyEvent touche(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
  EXPECT_TRUE(simple.IsHintMsg(touche));
  EXPECT_TRUE(simple.ShouldHideHint());
}

TEST(HintGeometrie, RayonArrondi) {
  struct TCas {
    int W, H, R;
  };
  for (const TCas c : {TCas{100, 30, 8}, TCas{10, 40, 5}, TCas{100, 12, 6}, TCas{16, 16, 8}, TCas{0, 20, 0}}) {
    EXPECT_EQ(RayonHint(c.W, c.H), c.R) << c.W << " x " << c.H;
    TRectHint r{0, 0, c.W, c.H};
    EXPECT_EQ(AgrandirRectArrondi(r), c.R);
    EXPECT_EQ(r.Largeur(), c.W + 2 * c.R);
    TRectHint b{0, 0, c.W, c.H};
    EXPECT_EQ(AgrandirRectBulle(b), c.R);
    EXPECT_EQ(b, (TRectHint{0, 0, c.W + 2 * c.R + 10, c.H + 10}));
  }
}

// On 60 × 40 with r = 8: the tail's tip is the window corner on its side, the two 10-pixel bands beside the tail
// are outside, the opposite corner is rounded, the middle inside.
TEST(HintGeometrie, RegionDeLaBulleParOrientation) {
  constexpr int W = 60, H = 40, r = 8;
  struct TCas {
    int Orientation;
    bool Droite, Dessus;
  };
  for (const TCas c : {TCas{0, false, false}, TCas{1, true, false}, TCas{2, false, true}, TCas{3, true, true}}) {
    const TRegionKorvo region = RegionBulle(W, H, r, c.Orientation);
    auto x = [&](int AX) { return c.Droite ? W - 1 - AX : AX; };
    auto y = [&](int AY) { return c.Dessus ? H - 1 - AY : AY; };
    SCOPED_TRACE(c.Orientation);
    EXPECT_TRUE(region.Contient(x(0), y(0)));    // the tip
    EXPECT_TRUE(region.Contient(x(12), y(12)));  // the tail's base
    EXPECT_FALSE(region.Contient(x(3), y(25)));  // side band
    EXPECT_FALSE(region.Contient(x(30), y(3)));  // end band
    EXPECT_FALSE(region.Contient(x(9), y(30)));  // side band, beside the body
    EXPECT_TRUE(region.Contient(x(10), y(25)));  // the body starts at 10
    EXPECT_TRUE(region.Contient(x(30), y(10)));
    EXPECT_FALSE(region.Contient(x(W - 1), y(H - 1)));  // rounded far corner
    EXPECT_TRUE(region.Contient(x(W - 1), y(25)));
    EXPECT_TRUE(region.Contient(x(30), y(20)));
    EXPECT_FALSE(region.Contient(x(W), y(20)));  // stops at the window's edge
  }
  EXPECT_EQ(RectTexteBulle(W, H, r, 0), (TRectHint{18, 11, 52, 39}));
  EXPECT_EQ(RectTexteBulle(W, H, r, 3), (TRectHint{8, 1, 42, 29}));
}

TEST(HintGeometrie, PlacementEtOrientation) {
  const TRectHint moniteur{0, 0, 1024, 768};
  const TRectHint controle{100, 100, 200, 120};
  struct TCas {
    TRectHint Avant, Apres;
    int Orientation;
  };
  const TCas cas[] = {
      // Below the control, starting inside it: tail left, moved up to the control's bottom.
      {{150, 140, 250, 170}, {150, 120, 250, 150}, 0},
      // Wider than the control on both sides: right edge at the control's centre, tail right.
      {{90, 120, 260, 150}, {-20, 120, 150, 150}, 1},
      // Above the control: bottom moved to its top, tail left.
      {{120, 40, 220, 70}, {120, 70, 220, 100}, 2},
      // Above the control, starting left of it: tail right.
      {{50, 40, 150, 70}, {50, 70, 150, 100}, 3},
      // Far below and starting left of the control: moved up to its bottom, tail right.
      {{50, 750, 150, 790}, {50, 120, 150, 160}, 1},
      // Past the monitor's right edge: pulled back inside.
      {{950, 140, 1050, 170}, {924, 120, 1024, 150}, 0},
  };
  for (const TCas& c : cas) {
    TRectHint r = c.Avant;
    const int o = PlacerBulle(controle, moniteur, r);
    EXPECT_EQ(o, c.Orientation) << c.Avant.Left << ", " << c.Avant.Top;
    EXPECT_EQ(r, c.Apres) << c.Avant.Left << ", " << c.Avant.Top;
  }
}

TEST_F(Hints, CapturesDesBullesEtDuHintArrondi) {
  for (int o = 0; o < 4; ++o) {
    TKvHintBulle bulle;
    const QRect rect = bulle.CalcHintRect(400, "Fermer la fenêtre et revenir à l'écran précédent");
    bulle.SetOrientation(o);
    bulle.ActivateHint(rect.translated(100, 100), "Fermer la fenêtre et revenir à l'écran précédent");
    QImage image(bulle.size(), QImage::Format_RGB32);
    image.fill(qRgb(90, 90, 160));
    bulle.render(&image, QPoint(), bulle.mask());
    EXPECT_EQ(image.pixel(1, 1) == qRgb(90, 90, 160), o != 0) << o;  // the tail only at the top left
    essai::EnregistrerCapture(image, "bulle_" + std::to_string(o));
  }
  TKvHintArrondiBlanc blanc;
  const QRect rect = blanc.CalcHintRect(400, "Élève absent");
  blanc.ActivateHint(rect.translated(50, 50), "Élève absent");
  QImage image(blanc.size(), QImage::Format_RGB32);
  image.fill(qRgb(90, 90, 160));
  blanc.render(&image, QPoint(), blanc.mask());
  EXPECT_EQ(image.pixel(blanc.width() / 2, blanc.height() - 1), qRgb(0, 0, 0));
  EXPECT_EQ(image.pixel(0, 0), qRgb(90, 90, 160));
  essai::EnregistrerCapture(image, "arrondi_blanc");
}

}  // namespace
}  // namespace korvo
