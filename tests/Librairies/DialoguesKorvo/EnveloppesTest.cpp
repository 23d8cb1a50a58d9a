// The skin-attached wrappers: the gauge's private recoloured copy, the rounded mask only when skinned, creation and
// destruction without parent, the panel-edit's entry rectangle, the scroll bar's range, guard and events, the skin's
// background; the wrappers on a skinned form and recoloured gauges (screenshots).
#include <gtest/gtest.h>

#include <QtWidgets/QApplication>
#include <functional>
#include <memory>
#include <vector>

#include "ApplicationQtEssai.h"
#include "CapturesEssai.h"
#include "Librairies/DialoguesKorvo/ImplGestionSkin.h"
#include "Librairies/DialoguesKorvo/KvConstantes.h"
#include "Librairies/DialoguesKorvo/KvSkinPanel.h"
#include "Librairies/DialoguesKorvo/KvbsSkinBoxCtrls.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "Librairies/DialoguesKorvo/KvbsSkinData.h"
#include "Librairies/DialoguesKorvo/KvbsUtils.h"

namespace korvo {
namespace {

class Enveloppes : public essai::TEssaiQt {};

QImage Uni(int ALargeur, int AHauteur, const QColor& ACouleur) {
  QImage image(ALargeur, AHauteur, QImage::Format_RGB32);
  image.fill(ACouleur);
  return image;
}

TEST_F(Enveloppes, JaugeRecoloreeSaCopie) {
  TKvbsSkinData skin;
  QImage barre = Uni(32, 12, Qt::red);
  barre.setPixelColor(0, 0, Qt::black);
  skin.AjouterImageSkin("JaugeBarre", barre);
  skin.AjouterImageSkin("JaugeFond", Uni(32, 12, Qt::white));
  QWidget fiche;
  fiche.resize(220, 60);
  auto* premiere = new TKvbsSkinGauge(&fiche);
  auto* seconde = new TKvbsSkinGauge(&fiche);
  premiere->setGeometry(4, 4, 200, 17);
  seconde->setGeometry(4, 30, 200, 17);
  EXPECT_EQ(premiere->KvCouleur(), 0x33FF33);
  for (auto* jauge : {premiere, seconde}) {
    jauge->setValue(60);
    jauge->SetKvSkinData(&skin);
  }
  const QColor vert(51, 255, 51), bleu(0, 0, 255);
  EXPECT_EQ(premiere->ImageBarre().pixelColor(5, 5), vert);
  EXPECT_EQ(premiere->ImageBarre().pixelColor(0, 0), QColor(Qt::black));
  EXPECT_EQ(premiere->grab().toImage().pixelColor(60, 8), vert);
  EXPECT_EQ(premiere->grab().toImage().pixelColor(180, 8), QColor(Qt::white));
  premiere->SetKvCouleur(0xFF0000);
  EXPECT_EQ(premiere->grab().toImage().pixelColor(60, 8), bleu);
  EXPECT_EQ(seconde->grab().toImage().pixelColor(60, 8), vert);
  EXPECT_EQ(skin.ImagesSkin()[0].second.pixelColor(5, 5), QColor(Qt::red));
  essai::EnregistrerCapture(fiche, "jauges");
}

TEST_F(Enveloppes, MasqueSeulementSkinneEtSansParent) {
  const std::vector<std::function<QWidget*()>> fabriques = {
      [] { return new TKvbsSkinScrollBar; }, [] { return new TKvbsSkinGauge; },
      [] { return new TKvbsSkinPanel; },     [] { return new TKvbsSkinPanelEdit; },
      [] { return new TKvbsSkinListView; },  [] { return new TKvbsSkinSlider; },
      [] { return new TKvbsSkinScrollBox; }, [] { return new TKvbsSkinSpinEdit; },
      [] { return new TKvbsSkinMaskEdit; },  [] { return new TKvbsSkinPasswordEdit; },
      [] { return new TKvbsPopupListBox; }};
  // Made without parent and destroyed: nothing left behind (the sanitizer's leak check at exit).
  for (size_t i = 0; i < fabriques.size(); ++i) {
    std::unique_ptr<QWidget> controle(fabriques[i]());
    auto* skinnable = dynamic_cast<ISkinnable*>(controle.get());
    EXPECT_EQ(skinnable != nullptr, i != fabriques.size() - 1) << i;
    if (skinnable) EXPECT_EQ(skinnable->GetKvSkinData(), nullptr);
    EXPECT_TRUE(controle->mask().isEmpty()) << i;
  }
  for (int i : {1, 2, 3, 5, 7, 8, 9}) {
    std::unique_ptr<QWidget> controle(fabriques[static_cast<size_t>(i)]());
    EXPECT_EQ(controle->height(), 17) << i;
  }

  // Skinned (the skin has a picture for the name): rounded corners; the skin gone, no mask again.
  TKvbsSkinData skin;
  skin.AjouterImageSkin("edit", Uni(8, 8, Qt::white));
  TKvbsSkinData sansEdition;
  TKvbsSkinPasswordEdit mot;
  mot.resize(80, 17);
  mot.SetKvSkinData(&sansEdition);
  EXPECT_TRUE(mot.mask().isEmpty());
  mot.SetKvSkinData(&skin);
  ASSERT_FALSE(mot.mask().isEmpty());
  EXPECT_FALSE(mot.mask().contains(QPoint(0, 0)));
  EXPECT_FALSE(mot.mask().contains(QPoint(79, 16)));
  EXPECT_TRUE(mot.mask().contains(QPoint(2, 8)));
  EXPECT_TRUE(mot.mask().contains(QPoint(79, 8)));
  EXPECT_FALSE(mot.mask().contains(QPoint(80, 8)));
  // Qt sends a hidden widget's resize when it is shown.
  mot.resize(120, 17);
  mot.show();
  EXPECT_TRUE(mot.mask().contains(QPoint(119, 8)));
  EXPECT_FALSE(mot.mask().contains(QPoint(119, 0)));
  mot.hide();
  mot.ResetSkinData(true);
  EXPECT_TRUE(mot.mask().isEmpty());
  EXPECT_EQ(mot.echoMode(), QLineEdit::Password);
}

TEST_F(Enveloppes, PanelEditEtBarreDeDefilement) {
  TKvbsSkinPanelEdit face;
  face.resize(100, 20);
  auto* facade = dynamic_cast<IControleFacadeEdition*>(&face);
  ASSERT_NE(facade, nullptr);
  EXPECT_EQ(facade->RectangleSaisie(0), QRect(2, 1, 96, 18));
  EXPECT_EQ(facade->RectangleSaisie(2), QRect(2, 1, 96, 18));
  EXPECT_TRUE(face.font().bold());
  EXPECT_EQ(face.font().pointSize(), 8);

  TKvbsSkinScrollBar barre(Qt::Vertical);
  int changements = 0, pagesBas = 0, pagesHaut = 0, haut = 0;
  barre.OnChange = [&](QWidget*) { ++changements; };
  barre.SetRange(0, 100, 10, 40);
  EXPECT_EQ(changements, 1);
  EXPECT_EQ(barre.value(), 40);
  EXPECT_EQ(barre.pageStep(), 10);
  barre.SetRange(0, 50, 5, 40);
  EXPECT_EQ(changements, 1);
  barre.OnPageDown = [&](QWidget*) { ++pagesBas; };
  barre.OnPageUp = [&](QWidget*) { ++pagesHaut; };
  // The guard refuses positions past 42.
  barre.GardePosition = [](int APosition) { return APosition <= 42; };
  barre.triggerAction(QAbstractSlider::SliderPageStepAdd);
  EXPECT_EQ(pagesBas, 1);
  EXPECT_EQ(barre.value(), 40);
  barre.triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(barre.value(), 41);
  EXPECT_EQ(changements, 2);
  barre.triggerAction(QAbstractSlider::SliderPageStepSub);
  EXPECT_EQ(pagesHaut, 1);
  EXPECT_EQ(barre.value(), 36);
  // The increment button's handler replaces its step.
  barre.OnUpButtonClick = [&](QWidget*) { ++haut; };
  barre.triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(haut, 1);
  EXPECT_EQ(barre.value(), 36);
}

TEST_F(Enveloppes, FicheSkinnee) {
  TGestionnaireInvocateursMultiples invocateurs;
  const std::unique_ptr<TKvbsSkinData> skin = CreerRef<TGestionSkinOutils>(&invocateurs)->CreerSkinData();
  skin->SetSkinJeuxCouleurs(JeuCouleursOlive());
  TKvSkinPanel fiche;
  fiche.resize(300, 230);
  auto* barre = new TKvbsSkinScrollBar(Qt::Horizontal, &fiche);
  barre->setGeometry(8, 8, 200, 17);
  auto* inactive = new TKvbsSkinScrollBar(Qt::Horizontal, &fiche);
  inactive->setGeometry(8, 30, 200, 17);
  inactive->setEnabled(false);
  auto* jauge = new TKvbsSkinGauge(&fiche);
  jauge->setGeometry(8, 52, 200, 17);
  jauge->setValue(45);
  auto* panneau = new TKvbsSkinPanelEdit(&fiche);
  panneau->setGeometry(8, 74, 120, 20);
  auto* curseur = new TKvbsSkinSlider(&fiche);
  curseur->setGeometry(8, 100, 200, 17);
  auto* boite = new TKvbsSkinScrollBox(&fiche);
  boite->setGeometry(8, 122, 120, 40);
  auto* compteur = new TKvbsSkinSpinEdit(&fiche);
  compteur->setGeometry(8, 168, 80, 20);
  auto* masque = new TKvbsSkinMaskEdit(&fiche);
  masque->setGeometry(96, 168, 80, 20);
  masque->setInputMask("99/99/9999");
  auto* mot = new TKvbsSkinPasswordEdit(&fiche);
  mot->setGeometry(184, 168, 80, 20);
  mot->setText("secret");
  auto* liste = new TKvbsPopupListBox(&fiche);
  liste->setGeometry(216, 8, 76, 60);
  for (int i = 0; i < 8; ++i) liste->addItem(QString("Élément %1").arg(i + 1));
  fiche.SetKvSkinData(skin.get());
  fiche.show();
  QApplication::processEvents();
  // The skin reached the wrappers, its light colour the slider's and the scroll box's background.
  EXPECT_EQ(jauge->GetKvSkinData(), skin.get());
  const QColor clair = TKvbsSkinData::VersQColor(skin->SkinJeuxCouleurs().CouleurLight);
  EXPECT_EQ(curseur->palette().color(QPalette::Window), clair);
  EXPECT_EQ(boite->palette().color(QPalette::Window), clair);
  EXPECT_FALSE(jauge->mask().isEmpty());
  EXPECT_FALSE(barre->mask().isEmpty());
  EXPECT_TRUE(compteur->mask().isEmpty());  // the skin has no picture for spin edits
  EXPECT_NE(liste->BarreDefilement(), nullptr);
  EXPECT_EQ(liste->verticalScrollBar(), liste->BarreDefilement());
  EXPECT_EQ(liste->palette().color(QPalette::Base), QColor(Qt::white));
  // The disabled bar draws the skin's picture.
  const QImage image = inactive->grab().toImage();
  const QImage attendue = EtirerImageAvecMarges(*ImageSkin(skin.get(), "DefilementFond"), inactive->size(), 3);
  EXPECT_EQ(image.pixelColor(100, 8), attendue.pixelColor(100, 8));
  EXPECT_EQ(image.pixelColor(0, 8), attendue.pixelColor(0, 8));
  essai::EnregistrerCapture(fiche, "fiche_skinnee");
  fiche.hide();
}

}  // namespace
}  // namespace korvo
