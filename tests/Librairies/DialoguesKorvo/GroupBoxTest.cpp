// The group boxes: the border-width floor, the caption strip above the client area, enabling passed to the children,
// right to left, the frame drawn; the check-box title's clicks (screenshots).
#include <gtest/gtest.h>

#include <QtGui/QFontMetrics>
#include <QtWidgets/QApplication>
#include <QtWidgets/QVBoxLayout>

#include "ApplicationQtEssai.h"
#include "CapturesEssai.h"
#include "Librairies/DialoguesKorvo/KvCheckBoxGroupBox.h"
#include "Librairies/DialoguesKorvo/KvGroupBox.h"
#include "SourisEssai.h"

namespace korvo {
namespace {

TEST(GroupBoxRegles, BordureMinimale) {
  EXPECT_EQ(BordureMinimaleGroupBox(1, 8), 3);   // 2.4 → 2
  EXPECT_EQ(BordureMinimaleGroupBox(1, 5), 3);   // 1.5 → 2 (even)
  EXPECT_EQ(BordureMinimaleGroupBox(2, 15), 6);  // 4.5 → 4 (even)
  EXPECT_EQ(BordureMinimaleGroupBox(0, 0), 0);
}

class GroupBox : public essai::TEssaiQt {};

TEST_F(GroupBox, BordureTitreActivationEtDessin) {
  QWidget fiche;
  fiche.resize(420, 130);
  TKvSkinGroupBox boite(&fiche);
  boite.setGeometry(10, 10, 190, 110);
  EXPECT_EQ(boite.BorderWidth(), 10);
  EXPECT_EQ(boite.font().family(), "Arial");
  boite.SetBorderWidth(0);
  EXPECT_EQ(boite.BorderWidth(), 3);
  // Without caption the strip is kept above the client area.
  const int h = QFontMetrics(boite.font()).height();
  EXPECT_EQ(boite.contentsMargins(), QMargins(3, 3 + h, 3, 3));
  EXPECT_EQ(boite.contentsRect(), QRect(3, 3 + h, 184, 104 - h));
  boite.SetBorderWidth(10);

  QWidget* panneau = new QWidget(&boite);
  QWidget* enfant = new QWidget(panneau);
  int activations = 0;
  boite.SetSurActivation([&](QWidget* s) {
    EXPECT_EQ(s, &boite);
    ++activations;
  });
  boite.setEnabled(false);
  EXPECT_FALSE(enfant->isEnabled());
  fiche.show();
  QApplication::processEvents();
  const QColor gris(0xB3, 0xB3, 0xB3), fond = boite.palette().color(QPalette::Window);
  QImage image = boite.grab().toImage();
  // The frame's top line runs half a caption down; its top-left corner is square, the bottom-right one rounded.
  const int ligne = h / 2 + 3;
  EXPECT_EQ(image.pixelColor(150, ligne), gris);
  EXPECT_EQ(image.pixelColor(0, ligne), gris);
  EXPECT_EQ(image.pixelColor(0, 60), gris);
  EXPECT_EQ(image.pixelColor(189, 109), fond);
  EXPECT_EQ(image.pixelColor(189, 60), gris);
  EXPECT_EQ(image.pixelColor(150, ligne - 2), fond);
  // The caption covers the line under it.
  boite.SetCaption(QStringLiteral("Désactivée"));
  image = boite.grab().toImage();
  const int finTitre = boite.RectangleTitre().right();
  EXPECT_NE(image.pixelColor(finTitre - 1, ligne), gris);
  EXPECT_EQ(image.pixelColor(finTitre + 3, ligne), gris);
  essai::EnregistrerCapture(boite, "desactivee");
  boite.setEnabled(true);
  EXPECT_TRUE(enfant->isEnabled());
  EXPECT_EQ(activations, 1);
  // Without GestionActivation the children keep their own state.
  boite.SetGestionActivation(false);
  boite.setEnabled(false);
  EXPECT_FALSE(enfant->isEnabled());  // Qt blocks them
  boite.setEnabled(true);
  EXPECT_EQ(activations, 1);

  // Right to left: the caption at the right end.
  TKvCustomGroupBox droite(&fiche);
  droite.setGeometry(210, 10, 190, 110);
  droite.setLayoutDirection(Qt::RightToLeft);
  droite.SetCaption(QStringLiteral("Droite à gauche"));
  droite.show();
  const QRect titre = droite.RectangleTitre();
  EXPECT_EQ(titre.right() + 1, 190);
  EXPECT_EQ(titre.width(), QFontMetrics(droite.font()).horizontalAdvance(droite.Caption()));
  QImage imageDroite = droite.grab().toImage();
  bool encreADroite = false, encreAGauche = false;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < 190; ++x) {
      if (imageDroite.pixelColor(x, y).lightness() < 100) (x >= titre.left() ? encreADroite : encreAGauche) = true;
    }
  }
  EXPECT_TRUE(encreADroite);
  EXPECT_FALSE(encreAGauche);
  essai::EnregistrerCapture(droite, "droite_a_gauche");
  // A resize recomputes the frame.
  const auto avant = droite.RegionCadre().Rangees().size();
  droite.resize(190, 60);
  droite.grab();
  EXPECT_LT(droite.RegionCadre().Rangees().size(), avant);
}

// Children laid out before the group box is shown or placed already stay inside its client area, and follow the
// caption strip when the font changes.
TEST_F(GroupBox, EnfantsDisposesAvantAffichage) {
  TKvSkinGroupBox boite;
  auto* disposition = new QVBoxLayout(&boite);
  disposition->setContentsMargins(0, 0, 0, 0);
  auto* enfant = new QWidget;
  disposition->addWidget(enfant);
  boite.resize(150, 80);
  disposition->activate();
  EXPECT_EQ(enfant->geometry(), boite.contentsRect());
  EXPECT_EQ(enfant->y(), 10 + QFontMetrics(boite.font()).height());
  QFont grande = boite.font();
  grande.setPointSize(16);
  boite.setFont(grande);
  disposition->activate();
  EXPECT_EQ(enfant->y(), 10 + QFontMetrics(grande).height());
  EXPECT_EQ(enfant->geometry(), boite.contentsRect());
}

TEST_F(GroupBox, TitreCaseACocher) {
  QWidget fiche;
  fiche.resize(220, 120);
  TKvSkinCheckBoxGroupBox boite(&fiche);
  boite.setGeometry(10, 10, 200, 100);
  boite.SetCaption(QStringLiteral("Sécurité du réseau"));
  fiche.show();
  QApplication::processEvents();
  int clics = 0;
  boite.OnCBClick = [&](QWidget* s) {
    EXPECT_EQ(s, &boite);
    ++clics;
  };
  const QRect caseTitre = boite.RectangleCase();
  EXPECT_EQ(caseTitre.topLeft(), QPoint(0, 0));
  EXPECT_LT(caseTitre.bottom(), boite.contentsRect().top());  // outside the client area
  EXPECT_GE(boite.contentsMargins().top() - boite.BorderWidth(), kTailleCase);
  EXPECT_FALSE(boite.CBChecked());
  essai::Cliquer(boite.CaseTitre());
  EXPECT_TRUE(boite.CBChecked());
  EXPECT_EQ(clics, 1);
  // Elsewhere on the frame: nothing.
  essai::Souris(boite, QEvent::MouseButtonPress, QPoint(150, 50));
  essai::Souris(boite, QEvent::MouseButtonRelease, QPoint(150, 50));
  EXPECT_TRUE(boite.CBChecked());
  EXPECT_EQ(clics, 1);
  // A double click toggles twice.
  TKvCustomCheckBox& c = boite.CaseTitre();
  essai::Souris(c, QEvent::MouseButtonPress, QPoint(3, 3));
  essai::Souris(c, QEvent::MouseButtonRelease, QPoint(3, 3));
  essai::Souris(c, QEvent::MouseButtonDblClick, QPoint(3, 3));
  essai::Souris(c, QEvent::MouseButtonRelease, QPoint(3, 3));
  EXPECT_TRUE(boite.CBChecked());
  EXPECT_EQ(clics, 3);
  boite.SetCBChecked(false);
  EXPECT_FALSE(c.Checked());
  essai::EnregistrerCapture(fiche, "titre_case");
  // Right to left the box goes to the right end.
  boite.setLayoutDirection(Qt::RightToLeft);
  EXPECT_EQ(boite.RectangleCase().right() + 1, 200);
}

}  // namespace
}  // namespace korvo
