// Skinned and bevelled panels: the enabled state passed on or not, the activation event, the skin taken when given
// a parent, the resize events and loading, the bevels, band and caption (pixels and screenshot).
#include <gtest/gtest.h>

#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>
#include <string>
#include <vector>

#include "ApplicationQtEssai.h"
#include "CapturesEssai.h"
#include "Librairies/DialoguesKorvo/KvConstantes.h"
#include "Librairies/DialoguesKorvo/KvSkinPanel.h"
#include "Librairies/DialoguesKorvo/KvbsSkinData.h"
#include "Librairies/DialoguesKorvo/vclpanel.h"

namespace korvo {
namespace {

class Panneaux : public essai::TEssaiQt {};

bool ActifEnPropre(const QWidget& AWidget) { return !AWidget.testAttribute(Qt::WA_ForceDisabled); }

TEST_F(Panneaux, SkinPanelActivation) {
  // GestionActivation False: disabling leaves the children's own state enabled.
  TKvSkinPanel libre;
  QLabel etiquette(&libre);
  libre.setEnabled(false);
  EXPECT_TRUE(ActifEnPropre(etiquette));
  EXPECT_FALSE(etiquette.isEnabled());  // Qt still stops its input
  libre.setEnabled(true);
  EXPECT_TRUE(etiquette.isEnabled());

  TKvSkinPanel gere;
  gere.SetGestionActivation(true);
  QWidget conteneur(&gere);
  QPushButton bouton(&conteneur);
  int activations = 0;
  gere.SetSurActivation([&](QWidget* ASender) {
    EXPECT_EQ(ASender, &gere);
    ++activations;
  });
  gere.setEnabled(false);
  EXPECT_FALSE(ActifEnPropre(conteneur));
  EXPECT_FALSE(ActifEnPropre(bouton));
  EXPECT_EQ(activations, 0);
  gere.setEnabled(true);
  EXPECT_TRUE(ActifEnPropre(bouton));
  EXPECT_TRUE(bouton.isEnabled());
  EXPECT_EQ(activations, 1);
}

TEST_F(Panneaux, SkinPanelSkinEtRedimensionnement) {
  TKvbsSkinData skin;
  skin.SetSkinJeuxCouleurs(JeuCouleursOlive());
  TKvSkinPanel fiche;
  fiche.SetKvSkinData(&skin);
  auto* panneau = new TKvSkinPanel;
  std::vector<TKvbsSkinData*> recus;
  panneau->OnPostInitSkinData = [&](TKvbsSkinData* ASender) { recus.push_back(ASender); };
  panneau->setParent(&fiche);  // made in code, then parented: it takes the form's skin
  panneau->show();
  EXPECT_EQ(panneau->GetKvSkinData(), &skin);
  EXPECT_EQ(recus, std::vector<TKvbsSkinData*>{&skin});
  EXPECT_EQ(panneau->palette().color(QPalette::Window), TKvbsSkinData::VersQColor(JeuCouleursOlive().CouleurLight));

  std::vector<std::string> journal;
  panneau->OnPreResize = [&](QWidget*) { journal.push_back("avant"); };
  panneau->OnPostResize = [&](QWidget*) { journal.push_back("apres"); };
  panneau->SetEnChargement(true);
  panneau->resize(50, 40);
  QApplication::sendPostedEvents();
  fiche.show();
  QApplication::processEvents();
  EXPECT_TRUE(journal.empty());
  panneau->SetEnChargement(false);
  panneau->resize(60, 40);
  QApplication::processEvents();
  EXPECT_EQ(journal, (std::vector<std::string>{"avant", "apres"}));
  int peintures = 0, visibilite = 0;
  panneau->OnPaint = [&](QWidget*) { ++peintures; };
  panneau->OnShowingChanged = [&](QWidget*) { ++visibilite; };
  panneau->grab();
  EXPECT_EQ(peintures, 1);
  panneau->hide();
  panneau->show();
  EXPECT_EQ(visibilite, 2);
  delete panneau;  // before the counters go
}

TEST_F(Panneaux, VeskPanelActivationEtBande) {
  TVeskPanel panneau;
  EXPECT_EQ(panneau.size(), QSize(185, 41));
  QLabel a(&panneau), b(&panneau);
  b.setEnabled(false);
  panneau.setEnabled(false);
  EXPECT_FALSE(ActifEnPropre(a));
  panneau.setEnabled(true);
  EXPECT_TRUE(a.isEnabled());
  EXPECT_TRUE(b.isEnabled());  // also the one disabled before

  // No bevel and a band of 3: the laid-out child keeps 3 pixels from each edge.
  TVeskPanel bande;
  bande.SetBevelOuter(TBevelCut::bvNone);
  bande.SetBevelInner(TBevelCut::bvNone);
  bande.SetBorderWidth(3);
  auto* disposition = new QVBoxLayout(&bande);
  disposition->setContentsMargins(0, 0, 0, 0);
  QWidget enfant;
  disposition->addWidget(&enfant);
  bande.resize(100, 60);
  bande.show();
  QApplication::processEvents();
  EXPECT_EQ(enfant.geometry(), QRect(3, 3, 94, 54));
  bande.SetBevelOuter(TBevelCut::bvRaised);
  bande.SetBevelWidth(2);
  QApplication::processEvents();
  EXPECT_EQ(enfant.geometry(), QRect(5, 5, 90, 50));
  disposition->removeWidget(&enfant);
  enfant.setParent(nullptr);

  std::vector<std::string> journal;
  bande.OnPreResize = [&](QWidget*) { journal.push_back("avant"); };
  bande.OnPostResize = [&](QWidget*) { journal.push_back("apres"); };
  bande.resize(120, 60);
  QApplication::processEvents();
  EXPECT_EQ(journal, (std::vector<std::string>{"avant", "apres"}));
}

TEST_F(Panneaux, VeskPanelPeinture) {
  TVeskPanel panneau;
  panneau.resize(160, 60);
  panneau.SetBevelOuter(TBevelCut::bvRaised);
  panneau.SetBevelInner(TBevelCut::bvLowered);
  panneau.SetBevelWidth(2);
  panneau.SetBorderWidth(3);
  panneau.SetBevelOuterLightColor(QColor(255, 255, 255));
  panneau.SetBevelOuterShadowColor(QColor(80, 80, 80));
  panneau.SetBevelInnerLightColor(QColor(230, 230, 255));
  panneau.SetBevelInnerShadowColor(QColor(0, 0, 128));
  panneau.SetColor(QColor(200, 220, 200));
  panneau.SetDisabledColor(QColor(180, 180, 180));
  panneau.SetCaption(QStringLiteral("&Biseaux"));
  QImage image = panneau.grab().toImage();
  // Outer: light on top and left, shadow at the bottom and right.
  EXPECT_EQ(image.pixelColor(0, 0), QColor(255, 255, 255));
  EXPECT_EQ(image.pixelColor(1, 30), QColor(255, 255, 255));
  EXPECT_EQ(image.pixelColor(159, 30), QColor(80, 80, 80));
  EXPECT_EQ(image.pixelColor(80, 58), QColor(80, 80, 80));
  // The band in the fill colour, then the lowered inner bevel: shadow on top and left.
  EXPECT_EQ(image.pixelColor(4, 30), QColor(200, 220, 200));
  EXPECT_EQ(image.pixelColor(5, 30), QColor(0, 0, 128));
  EXPECT_EQ(image.pixelColor(80, 6), QColor(0, 0, 128));
  EXPECT_EQ(image.pixelColor(154, 30), QColor(230, 230, 255));
  EXPECT_EQ(panneau.RectangleInterieur(), QRect(7, 7, 146, 46));
  int encre = 0;
  for (int y = 9; y < 51; ++y)
    for (int x = 9; x < 151; ++x)
      if (qGray(image.pixel(x, y)) < 100) ++encre;
  EXPECT_GT(encre, 20);  // the caption
  essai::EnregistrerCapture(image.scaled(320, 120), "panneau_biseaute");
  panneau.setEnabled(false);
  image = panneau.grab().toImage();
  EXPECT_EQ(image.pixelColor(20, 12), QColor(180, 180, 180));
  EXPECT_EQ(image.pixelColor(4, 30), QColor(200, 220, 200));  // the band keeps its colour

  // No caption when the panel is not taller than a line.
  TVeskPanel bas;
  bas.SetBevelOuter(TBevelCut::bvNone);
  bas.SetColor(QColor(255, 255, 255));
  bas.SetCaption(QStringLiteral("Texte"));
  bas.resize(100, QFontMetrics(bas.font()).height());
  image = bas.grab().toImage();
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) ASSERT_EQ(image.pixelColor(x, y), QColor(255, 255, 255)) << x << "," << y;
}

}  // namespace
}  // namespace korvo
