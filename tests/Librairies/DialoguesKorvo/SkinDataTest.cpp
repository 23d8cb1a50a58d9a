// Skin data on a tree of test widgets: colour-set changes over the skin's pictures and the program's images, the
// fonts, propagation down the tree and the two kinds of attachment; screenshots of the sets and a skinned tree.
#include <gtest/gtest.h>

#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "ApplicationQtEssai.h"
#include "CapturesEssai.h"
#include "Librairies/DialoguesKorvo/KvConstantes.h"
#include "Librairies/DialoguesKorvo/KvCouleurActive.h"
#include "Librairies/DialoguesKorvo/KvWidgetSkinnable.h"
#include "Librairies/DialoguesKorvo/KvbsSkinData.h"
#include "Librairies/DialoguesKorvo/RessourcesGraphiques.h"
#include "Librairies/DialoguesKorvo/StyleKorvo.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"

namespace korvo {
namespace {

using TWidgetSkinnable = TKvWidgetSkinnable<QWidget>;

// A wrapper of a Qt control: its skin data is its own property.
class TBoutonEssai : public QPushButton, public ISkinnable, public IProprieteSkinData {
 public:
  explicit TBoutonEssai(const QString& texte, QWidget* parent = nullptr) : QPushButton(texte, parent), FBS(this) {}
  TKvbsSkinData* GetSkinDataControle() override { return FPropriete; }
  void SetSkinDataControle(TKvbsSkinData* s) override { FPropriete = s; }
  TKvbsSkinData* GetKvSkinData() override { return FBS.GetKvSkinData(); }
  void SetKvSkinData(TKvbsSkinData* s) override { FBS.SetKvSkinData(s); }
  bool IsInitialized() override { return FBS.IsInitialized(); }
  TEventInitSkinData GetOnInitialiseSkinData() override { return FBS.GetOnInitialiseSkinData(); }
  void SetOnInitialiseSkinData(TEventInitSkinData e) override { FBS.SetOnInitialiseSkinData(std::move(e)); }
  bool GetUseSkinFont() override { return FBS.GetUseSkinFont(); }
  void SetUseSkinFont(bool u) override { FBS.SetUseSkinFont(u); }
  void ResetSkinData(bool fils) override { FBS.ResetSkinData(fils); }

 private:
  TKvbsSkinData* FPropriete = nullptr;
  TKvBSCustomSkinnable FBS;
};

// A picture in the images' set: its seven shades, white, black and a grey.
QImage ImageDuJeu(const TJeuxCouleurs& j) {
  QImage image(70, 10, QImage::Format_RGB32);
  const TColor couleurs[] = {j.CouleurLight,  j.CouleurLegere, j.CouleurClaire,
                             j.CouleurMoyen1, j.CouleurMoyen2, j.CouleurFoncee,
                             j.CouleurSombre, 0x00FFFFFF,      0,
                             0x00808080};
  for (int x = 0; x < 70; ++x)
    for (int y = 0; y < 10; ++y) image.setPixelColor(x, y, TKvbsSkinData::VersQColor(couleurs[x / 7]));
  return image;
}

TJeuxCouleurs Jeu(int n, const char* nom = "") {
  TJeuxCouleurs j = JeuCouleurs(n);
  j.Nom = nom;
  return j;
}

class SkinData : public essai::TEssaiQt {
 protected:
  void SetUp() override {
    const QImage dessin = ImageDuJeu(JeuCouleurs(kJeuCouleursImages));
    FSkin.AjouterImageSkin("Fond", dessin.copy());
    FSkin.AjouterImageSkin("xMask", dessin.copy());
    FSkin.AjouterImageSkin("ci_Bouton", dessin.copy());
    FSkin.AjouterImage(dessin.copy(), "Programme", nullptr, false);
    FOrigine = dessin;
  }
  const QImage& Image(size_t i) { return FSkin.ImagesSkin()[i].second; }

  TKvbsSkinData FSkin;
  QImage FOrigine;
};

TEST_F(SkinData, PremierJeuEnregistreMemeJeuNeChangeRienAllerRetour) {
  FSkin.SetSkinJeuxCouleurs(Jeu(3));
  EXPECT_EQ(FSkin.JeuReference(), Jeu(3));
  EXPECT_EQ(Image(0), FOrigine);
  FSkin.SetSkinJeuxCouleurs(Jeu(3));
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(Image(i), FOrigine) << i;
  EXPECT_EQ(*FSkin.GetImagePng("Programme"), FOrigine);
  FSkin.SetSkinJeuxCouleurs(Jeu(12));
  EXPECT_EQ(Image(0), ImageDuJeu(JeuCouleurs(12)));
  EXPECT_EQ(*FSkin.GetImagePng("Programme"), ImageDuJeu(JeuCouleurs(12)));
  // "xMask" and "ci_" pictures keep their colours; the registered images have no such exception.
  EXPECT_EQ(Image(1), FOrigine);
  EXPECT_EQ(Image(2), FOrigine);
  FSkin.SetSkinJeuxCouleurs(Jeu(3));
  EXPECT_EQ(Image(0), FOrigine);
  EXPECT_EQ(*FSkin.GetImagePng("Programme"), FOrigine);
  EXPECT_EQ(FSkin.SkinJeuxCouleurs(), Jeu(3));
}

TEST_F(SkinData, JeuToutNoirCompteCommeJamaisColore) {
  TJeuxCouleurs noir;
  noir.CouleurLegere2 = 0x00123456;  // not looked at
  noir.Nom = "Noir";
  FSkin.SetSkinJeuxCouleurs(noir);
  FSkin.SetSkinJeuxCouleurs(Jeu(12));
  // Recorded, not recoloured: set 12 now names the colours the pictures are drawn in.
  EXPECT_EQ(Image(0), FOrigine);
  EXPECT_EQ(FSkin.JeuReference(), Jeu(12));
}

TEST_F(SkinData, CacheDesJeux) {
  FSkin.SetOptions(TKvbsSkinData::kOptionConserverCopies | TKvbsSkinData::kOptionCacheJeux);
  FSkin.SetSkinJeuxCouleurs(Jeu(3));
  FSkin.SetSkinJeuxCouleurs(Jeu(5));
  EXPECT_EQ(Image(0), ImageDuJeu(JeuCouleurs(5)));
  FSkin.SetSkinJeuxCouleurs(Jeu(3));
  EXPECT_EQ(Image(0), FOrigine);
  EXPECT_EQ(*FSkin.GetImagePng("Programme"), FOrigine);
}

TEST_F(SkinData, PolicesEtImagesDuProgramme) {
  EXPECT_EQ(FSkin.GetFont(0).Police.family(), "Arial");
  EXPECT_EQ(FSkin.GetFont(0).Police.pointSize(), 8);
  EXPECT_TRUE(FSkin.GetFont(3).Police.bold());
  EXPECT_EQ(FSkin.GetFont(3).Couleur, 0x00FFFFFF);
  EXPECT_TRUE(FSkin.GetFont(5).Police.bold());
  EXPECT_FALSE(FSkin.GetFont(6).Couleur.has_value());
  EXPECT_FALSE(FSkin.GetFont(4).Police.bold());
  EXPECT_THROW(FSkin.GetFont(7), EListError);
  EXPECT_THROW(FSkin.GetFont(-1), EListError);
  EXPECT_EQ(FSkin.GetImagePng("Absente"), nullptr);
  // Registered under the current set, recoloured from the images' set.
  FSkin.SetSkinJeuxCouleurs(Jeu(3));
  FSkin.SetSkinJeuxCouleurs(Jeu(17));
  FSkin.AjouterImage(ChargerGraphicRessource(TClasseGraphique::Bitmap, "EssaiNuancesOlive"), "Nuances", nullptr, true);
  const QImage* nuances = FSkin.GetImagePng("Nuances");
  ASSERT_NE(nuances, nullptr);
  EXPECT_EQ(nuances->pixelColor(30, 2), TKvbsSkinData::VersQColor(JeuCouleurs(17).CouleurMoyen1));
  EXPECT_EQ(nuances->pixelColor(0, 0), TKvbsSkinData::VersQColor(JeuCouleurs(17).CouleurClaire));
  // Reloaded from the resources: the same picture again.
  FSkin.AjouterImage(ChargerGraphicRessource(TClasseGraphique::PngImage, "CoursPerso"), "CoursPerso", nullptr, true);
  const QImage avant = *FSkin.GetImagePng("CoursPerso");
  FSkin.RechargerImages();
  EXPECT_EQ(*FSkin.GetImagePng("CoursPerso"), avant);
}

TEST_F(SkinData, ChangerCouleurImages) {
  std::vector<QImage> vide;
  EXPECT_TRUE(TKvbsSkinData::ChangerCouleurImages(vide, 0x00112233, false, 0x00445566));
  std::vector<QImage> images = {ImageDuJeu(JeuCouleurs(3)), QImage()};
  EXPECT_FALSE(TKvbsSkinData::ChangerCouleurImages(images, JeuCouleurs(3).CouleurMoyen1, true, 0x00445566));
  EXPECT_EQ(images[0].pixelColor(21, 0), TKvbsSkinData::VersQColor(0x00445566));
  EXPECT_EQ(images[0].pixelColor(14, 0), TKvbsSkinData::VersQColor(JeuCouleurs(3).CouleurClaire));
  EXPECT_TRUE(TKvbsSkinData::EstImageExclue("BoutonMask"));
  EXPECT_TRUE(TKvbsSkinData::EstImageExclue("Ci_Fond"));
  EXPECT_FALSE(TKvbsSkinData::EstImageExclue("Masque"));
}

class AttachementSkin : public essai::TEssaiQt {};

TEST_F(AttachementSkin, PropagationArretEtNil) {
  TKvbsSkinData skin1, skin2;
  skin1.SetSkinJeuxCouleurs(Jeu(3));
  skin2.SetSkinJeuxCouleurs(Jeu(12));
  TWidgetSkinnable forme;
  auto* simple = new QWidget(&forme);  // not skinnable: searched through
  auto* bouton = new TWidgetSkinnable(simple);
  auto* panneau = new TWidgetSkinnable(&forme);
  auto* dansPanneau = new TWidgetSkinnable(panneau);
  auto* etiquette = new QLabel("texte", &forme);
  int appels = 0;
  TKvbsSkinData* recu = nullptr;
  bouton->SetOnInitialiseSkinData([&](TKvbsSkinData* s) {
    ++appels;
    recu = s;
  });
  panneau->SetKvSkinData(&skin2);
  EXPECT_EQ(dansPanneau->GetKvSkinData(), &skin2);
  forme.SetKvSkinData(&skin1);
  EXPECT_EQ(bouton->GetKvSkinData(), &skin1);
  EXPECT_EQ(appels, 1);
  EXPECT_EQ(recu, &skin1);
  EXPECT_EQ(panneau->GetKvSkinData(), &skin2);
  EXPECT_EQ(dansPanneau->GetKvSkinData(), &skin2);
  // The palette reaches plain Qt children.
  EXPECT_EQ(etiquette->palette().color(QPalette::Window), TKvbsSkinData::VersQColor(JeuCouleurs(3).CouleurLight));
  forme.SetKvSkinData(&skin1);
  EXPECT_EQ(appels, 1);  // already attached: nothing
  forme.SetKvSkinData(nullptr);
  for (ISkinnable* s : std::initializer_list<ISkinnable*>{&forme, bouton, panneau, dansPanneau})
    EXPECT_FALSE(s->IsInitialized());
  EXPECT_EQ(appels, 1);
}

TEST_F(AttachementSkin, PremierePeintureEtNouveauParent) {
  TKvbsSkinData skin;
  skin.SetSkinJeuxCouleurs(Jeu(6));
  TWidgetSkinnable forme;
  forme.resize(40, 40);
  forme.SetKvSkinData(&skin);
  auto* tardif = new TWidgetSkinnable(&forme);
  EXPECT_FALSE(tardif->IsInitialized());
  tardif->resize(10, 10);
  forme.grab();
  EXPECT_EQ(tardif->GetKvSkinData(), &skin);
  TWidgetSkinnable orphelin;
  EXPECT_FALSE(orphelin.Attachement().Init());
  orphelin.setParent(&forme);
  EXPECT_EQ(orphelin.GetKvSkinData(), &skin);
  orphelin.setParent(nullptr);
}

TEST_F(AttachementSkin, ResetDesDeuxSortes) {
  TKvbsSkinData skin;
  skin.SetSkinJeuxCouleurs(Jeu(3));
  TWidgetSkinnable forme;
  auto* enfant = new TWidgetSkinnable(&forme);
  auto* bouton = new TBoutonEssai("B", &forme);
  auto* dansBouton = new TWidgetSkinnable(bouton);
  forme.SetKvSkinData(&skin);
  ASSERT_EQ(bouton->GetKvSkinData(), &skin);
  ASSERT_EQ(dansBouton->GetKvSkinData(), &skin);
  forme.ResetSkinData(false);
  EXPECT_FALSE(forme.IsInitialized());
  EXPECT_EQ(enfant->GetKvSkinData(), &skin);
  forme.SetKvSkinData(&skin);
  forme.ResetSkinData(true);
  EXPECT_FALSE(enfant->IsInitialized());
  EXPECT_FALSE(bouton->IsInitialized());
  // The wrapper's reset: only the control itself, whichever the flag.
  int appels = 0;
  bouton->SetOnInitialiseSkinData([&](TKvbsSkinData*) { ++appels; });
  bouton->SetKvSkinData(&skin);
  EXPECT_EQ(dansBouton->GetKvSkinData(), &skin);
  bouton->SetKvSkinData(&skin);
  EXPECT_EQ(appels, 2);  // fired again, also unchanged
  bouton->ResetSkinData(true);
  EXPECT_FALSE(bouton->IsInitialized());
  EXPECT_EQ(dansBouton->GetKvSkinData(), &skin);
  bouton->SetKvSkinData(&skin);
  bouton->ResetSkinData(false);
  EXPECT_FALSE(bouton->IsInitialized());
  EXPECT_EQ(appels, 3);
}

TEST_F(AttachementSkin, CouleurActive) {
  TKvCouleurActive sansParent;
  EXPECT_EQ(sansParent.GetCouleur(true), 0);
  EXPECT_EQ(sansParent.GetCouleur(false), 0x00B3B3B3);
  sansParent.SetCouleur(false, 0x00123456);
  EXPECT_EQ(sansParent.CouleurInactive(), 0x00123456);
  QWidget parent;
  TKvCouleurActive avecParent(&parent);
  avecParent.SetCouleurActive(0x00FF0000);
  EXPECT_EQ(avecParent.GetCouleur(true), 0x00FF0000);
}

class CapturesSkin : public essai::TEssaiQt {};

TEST_F(CapturesSkin, VingtEtUnJeux) {
  QImage planche(8 * 24 + 30, kNombreJeuxCouleurs * 20, QImage::Format_RGB32);
  planche.fill(Qt::white);
  QPainter p(&planche);
  for (int n = 0; n < kNombreJeuxCouleurs; ++n) {
    const TJeuxCouleurs& j = JeuCouleurs(n);
    p.setPen(Qt::black);
    p.drawText(2, n * 20 + 14, QString::number(n));
    const TColor c[] = {j.CouleurLight,  j.CouleurLegere, j.CouleurLegere2, j.CouleurClaire,
                        j.CouleurMoyen1, j.CouleurMoyen2, j.CouleurFoncee,  j.CouleurSombre};
    for (int i = 0; i < 8; ++i) p.fillRect(30 + i * 24, n * 20 + 2, 22, 16, TKvbsSkinData::VersQColor(c[i]));
  }
  p.end();
  essai::EnregistrerCapture(planche, "jeux_couleurs");
}

TEST_F(CapturesSkin, ImageOliveEtFraise) {
  TKvbsSkinData skin;
  skin.AjouterImageSkin("Nuances", ChargerGraphicRessource(TClasseGraphique::Bitmap, "EssaiNuancesOlive"));
  skin.SetSkinJeuxCouleurs(Jeu(kJeuCouleursImages, "Olive"));
  essai::EnregistrerCapture(skin.ImagesSkin()[0].second.scaled(192, 96), "image_olive");
  skin.SetSkinJeuxCouleurs(Jeu(17, "Fraise"));
  const QImage fraise = skin.ImagesSkin()[0].second;
  EXPECT_EQ(fraise.pixelColor(30, 2), TKvbsSkinData::VersQColor(JeuCouleurs(17).CouleurMoyen1));
  essai::EnregistrerCapture(fraise.scaled(192, 96), "image_fraise");
}

TEST_F(CapturesSkin, ArbreSkinne) {
  TStyleKorvo style;
  TKvbsSkinData skin;
  skin.SetSkinJeuxCouleurs(Jeu(kJeuCouleursImages, "Olive"));
  skin.SetSkinJeuxCouleurs(Jeu(14, "Bleu"));
  TWidgetSkinnable forme;
  forme.setStyle(&style);
  forme.setAutoFillBackground(true);
  auto* disposition = new QVBoxLayout(&forme);
  auto* groupe = new QGroupBox("Ressources");
  auto* dansGroupe = new QVBoxLayout(groupe);
  dansGroupe->addWidget(new QLabel("Salle 101"));
  auto* bouton = new TKvWidgetSkinnable<QPushButton>("Valider");
  dansGroupe->addWidget(bouton);
  disposition->addWidget(groupe);
  disposition->addWidget(new QPushButton("Annuler"));
  for (QWidget* w : forme.findChildren<QWidget*>()) w->setStyle(&style);
  forme.SetKvSkinData(&skin);
  forme.resize(220, 140);
  EXPECT_EQ(bouton->GetKvSkinData(), &skin);
  const QImage capture = forme.grab().toImage();
  EXPECT_EQ(capture.pixelColor(2, 2), TKvbsSkinData::VersQColor(JeuCouleurs(14).CouleurLight));
  essai::EnregistrerCapture(capture, "arbre_skinne");
}

}  // namespace
}  // namespace korvo
