// The flat image button: sizes from the strip, the shown slice in each state, groups with and without AllowAllUp,
// a press left with the mouse held, PNG alpha kept, a bitmap's transparent colour (pixels and screenshot).
#include <gtest/gtest.h>

#include <QtGui/QPainter>
#include <vector>

#include "ApplicationQtEssai.h"
#include "CapturesEssai.h"
#include "Librairies/DialoguesKorvo/KvFlatBoutonImage.h"
#include "Librairies/DialoguesKorvo/KvPngImage.h"
#include "SourisEssai.h"

namespace korvo {
namespace {

class BoutonImage : public essai::TEssaiQt {};

const QColor kCouleursPlaces[6] = {Qt::white, Qt::gray, Qt::blue, Qt::darkGreen, Qt::yellow, Qt::red};

// Six slices of one colour each, every slice ALargeur wide.
QImage Bandeau(int ALargeurTotale, int AHauteur, QImage::Format AFormat = QImage::Format_RGB32) {
  QImage image(ALargeurTotale, AHauteur, AFormat);
  const int largeur = ALargeurTotale / 6;
  for (int x = 0; x < ALargeurTotale; ++x)
    for (int y = 0; y < AHauteur; ++y) image.setPixelColor(x, y, kCouleursPlaces[std::min(5, x / largeur)]);
  return image;
}

QColor Montre(TKvFlatBoutonImage& ABouton) { return ABouton.grab().toImage().pixelColor(3, 3); }

TEST_F(BoutonImage, TaillesEtEtats) {
  QWidget parent;
  TKvFlatBoutonImage bouton(&parent);
  EXPECT_EQ(bouton.size(), QSize(20, 20));
  EXPECT_EQ(bouton.ImageEtat(), nullptr);
  // No image: nothing painted over the parent's background.
  parent.setStyleSheet("background: rgb(1, 2, 3)");
  EXPECT_EQ(bouton.grab().toImage().pixelColor(5, 5), QColor(1, 2, 3));
  parent.setStyleSheet({});

  QImage bande = Bandeau(120, 20);
  bouton.SetImage(&bande);
  EXPECT_EQ(bouton.size(), QSize(20, 20));
  // 100 wide: 16 per slice, the last four columns never shown.
  QImage etroite(100, 20, QImage::Format_RGB32);
  etroite.fill(Qt::black);
  {
    QPainter p(&etroite);
    p.fillRect(0, 0, 16, 20, Qt::white);
  }
  bouton.SetImage(&etroite);
  EXPECT_EQ(bouton.size(), QSize(16, 20));
  EXPECT_EQ(bouton.ImageEtat()->pixelColor(15, 5), QColor(Qt::white));
  bouton.SetImage(&bande);
  EXPECT_EQ(Montre(bouton), kCouleursPlaces[0]);

  essai::Entrer(bouton);
  EXPECT_EQ(bouton.PlaceCourante(), 4);
  EXPECT_EQ(Montre(bouton), kCouleursPlaces[4]);
  // Press, leave with the button held: normal; the release ends the press (no click outside).
  int clics = 0;
  bouton.OnClick = [&](QWidget*) { ++clics; };
  essai::Appuyer(bouton);
  EXPECT_EQ(bouton.PlaceCourante(), 2);
  essai::Sortir(bouton);
  EXPECT_EQ(bouton.PlaceCourante(), 2);  // still pressed
  essai::Relacher(bouton, {50, 50});
  EXPECT_EQ(bouton.PlaceCourante(), 0);
  EXPECT_EQ(Montre(bouton), kCouleursPlaces[0]);
  EXPECT_EQ(clics, 0);

  // Disabled: slice 1 whatever Down.
  bouton.SetGroupIndex(3);
  bouton.SetDown(true);
  EXPECT_EQ(bouton.PlaceCourante(), 3);
  bouton.setEnabled(false);
  EXPECT_EQ(bouton.PlaceCourante(), 1);
  EXPECT_EQ(Montre(bouton), kCouleursPlaces[1]);
  bouton.SetDown(false);
  EXPECT_EQ(bouton.PlaceCourante(), 1);
  bouton.setEnabled(true);
  EXPECT_EQ(bouton.PlaceCourante(), 0);

  // Without a group a button is never down.
  bouton.SetGroupIndex(0);
  bouton.SetDown(true);
  EXPECT_FALSE(bouton.GetDown());
  bouton.SetImage(static_cast<const QImage*>(nullptr));
  EXPECT_EQ(bouton.ImageEtat(), nullptr);
}

TEST_F(BoutonImage, Groupes) {
  QWidget parent;
  parent.resize(100, 30);
  QImage bande = Bandeau(120, 20);
  std::vector<TKvFlatBoutonImage*> boutons;
  for (int i = 0; i < 3; ++i) {
    auto* b = new TKvFlatBoutonImage(&parent);
    b->SetImage(&bande);
    b->move(i * 25, 0);
    b->SetGroupIndex(i < 2 ? 1 : 2);
    boutons.push_back(b);
  }
  TKvFlatBoutonImage *a = boutons[0], *b = boutons[1], *autre = boutons[2];
  int clics = 0;
  a->OnClick = [&](QWidget* AEmetteur) {
    EXPECT_EQ(AEmetteur, a);
    ++clics;
  };
  autre->SetDown(true);
  essai::Cliquer(*a);
  EXPECT_TRUE(a->GetDown());
  EXPECT_EQ(clics, 1);
  // A click on the down button without AllowAllUp leaves it down.
  essai::Cliquer(*a);
  EXPECT_TRUE(a->GetDown());
  EXPECT_EQ(clics, 2);
  // The other of the group goes down and puts the first up; the other group is left alone.
  b->SetDown(true);
  EXPECT_FALSE(a->GetDown());
  EXPECT_TRUE(autre->GetDown());
  // AllowAllUp is passed on by the group's notice; then a click puts the down button up.
  b->SetAllowAllUp(true);
  EXPECT_TRUE(a->AllowAllUp());
  EXPECT_FALSE(autre->AllowAllUp());
  essai::Cliquer(*b);
  EXPECT_FALSE(b->GetDown());
  EXPECT_FALSE(a->GetDown());
  essai::EnregistrerCapture(parent, "groupe");
}

TEST_F(BoutonImage, PngAlphaEtCouleurTransparente) {
  QImage bande = Bandeau(60, 10, QImage::Format_ARGB32);
  for (int x = 0; x < 60; ++x) bande.setPixelColor(x, 0, QColor(10, 20, 30, 77));
  TKvPngImage png(bande);
  TKvFlatBoutonImage bouton;
  bouton.SetImage(&png);
  ASSERT_NE(bouton.ImageEtat(), nullptr);
  EXPECT_TRUE(bouton.ImageEtat()->hasAlphaChannel());
  EXPECT_EQ(bouton.ImageEtat()->pixelColor(4, 0), QColor(10, 20, 30, 77));
  EXPECT_EQ(bouton.ImageEtat()->pixelColor(4, 5), kCouleursPlaces[0]);

  // A bitmap: its magenta pixels are not painted; a caption is written on the state picture.
  QImage bitmap = Bandeau(120, 20);
  for (int y = 0; y < 20; ++y) bitmap.setPixelColor(0, y, QColor(255, 0, 255));
  QWidget fond;
  fond.resize(40, 20);
  fond.setStyleSheet("background: rgb(0, 128, 0)");
  auto* b = new TKvFlatBoutonImage(&fond);
  b->SetImage(&bitmap);
  b->SetCaption("A");
  QFont police("Arial");
  police.setPixelSize(14);
  b->SetPolice(police);
  b->SetCaption("B");
  const QImage vu = fond.grab().toImage();
  EXPECT_EQ(vu.pixelColor(0, 10), QColor(0, 128, 0));
  EXPECT_EQ(vu.pixelColor(1, 1), kCouleursPlaces[0]);
  int encre = 0;
  for (int x = 0; x < 20; ++x)
    for (int y = 0; y < 20; ++y) encre += vu.pixelColor(x, y) != kCouleursPlaces[0] && x > 0;
  EXPECT_GT(encre, 10);
  essai::EnregistrerCapture(fond, "legende_transparence");
}

}  // namespace
}  // namespace korvo
