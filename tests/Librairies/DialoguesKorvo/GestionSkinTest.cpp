// The skin manager: the colour sets sorted under the French collation, found by name and by position, the skin
// data loaded and numbered, skinning widgets and the clear error on a widget that cannot take a skin, the menu
// colours, the colour-set multicast, the registry accessor.
#include <gtest/gtest.h>

#include <QtWidgets/QWidget>
#include <algorithm>
#include <string>
#include <vector>

#include "ApplicationQtEssai.h"
#include "Librairies/DialoguesKorvo/ImplGestionSkin.h"
#include "Librairies/DialoguesKorvo/KvConstantes.h"
#include "Librairies/DialoguesKorvo/KvPopupMenu.h"
#include "Librairies/DialoguesKorvo/KvSkinPanel.h"
#include "Librairies/DialoguesKorvo/KvbsSkinData.h"
#include "Librairies/DialoguesKorvo/RessourcesGraphiques.h"

namespace korvo {
namespace {

class GestionSkin : public essai::TEssaiQt {
 protected:
  TGestionnaireInvocateursMultiples FInvocateurs;
  TRef<TGestionSkinOutils> FGestion = CreerRef<TGestionSkinOutils>(&FInvocateurs);
};

class TFicheNonSkinnable : public QWidget {
 public:
  using QWidget::QWidget;
};

TEST_F(GestionSkin, JeuxTriesEtCherches) {
  ASSERT_EQ(FGestion->NombreJeuxCouleurs(), 21);
  std::vector<std::string> noms;
  for (int i = 0; i < 21; ++i) {
    std::string nom;
    FGestion->GetNomJeuCouleurs(i, nom);
    noms.push_back(nom);
  }
  // French collation: "Givré" between "Fraise" and "Iris", whatever the machine's locale.
  EXPECT_EQ(noms,
            (std::vector<std::string>{"Amande",  "Ardoise",  "Azur",   "Banquise", "Bleuet", "Bonbon",    "Caramel",
                                      "Chamois", "Chocolat", "Fraise", "Givré",    "Iris",   "Mandarine", "Mauve",
                                      "Menthe",  "Noisette", "Olive",  "Prairie",  "Souris", "Tomette",   "Violette"}));
  std::string nom = "x";
  FGestion->GetNomJeuCouleurs(21, nom);
  EXPECT_EQ(nom, "");
  EXPECT_THROW(FGestion->GetNomJeuCouleurs(-1, nom), EListError);

  TJeuxCouleurs jeu;
  ASSERT_TRUE(FGestion->ChercherJeuCouleurs("souris", jeu));
  EXPECT_EQ(jeu.Nom, "Souris");
  EXPECT_EQ(jeu.CouleurLight, 0x00F5F5F5);
  ASSERT_TRUE(FGestion->ChercherJeuCouleurs("GIVRÉ", jeu));
  EXPECT_EQ(jeu.CouleurMoyen1, 0x00D9C782);
  EXPECT_FALSE(FGestion->ChercherJeuCouleurs("Rouge", jeu));

  EXPECT_THROW(FGestion->GetJeuCouleursParPosition(-1, jeu), EListError);
  FGestion->GetJeuCouleursParPosition(100, jeu);
  EXPECT_EQ(jeu, JeuCouleursSouris());
  FGestion->GetJeuCouleursParPosition(0, jeu);
  EXPECT_EQ(jeu.Nom, "Amande");
  EXPECT_EQ(jeu.CouleurSombre, 0x0011644B);
  EXPECT_LT(TComparerJeuxCouleurs::Comparer(JeuCouleursOlive(), JeuCouleursSouris()), 0);
}

TEST_F(GestionSkin, SkinDataEtJeuxParNumero) {
  TKvbsSkinData* zero = FGestion->GetSkinData(0);
  TKvbsSkinData* un = FGestion->GetSkinData(1);
  ASSERT_NE(zero, nullptr);
  ASSERT_NE(un, nullptr);
  EXPECT_EQ(FGestion->GetSkinDataPrincipale(), un);
  EXPECT_THROW(FGestion->GetSkinData(2), EListError);
  EXPECT_EQ(zero->SkinJeuxCouleurs().Nom, "Caramel");
  EXPECT_EQ(un->SkinJeuxCouleurs().Nom, "Souris");
  TJeuxCouleurs jeu;
  FGestion->GetJeuCouleurs(0, jeu);
  EXPECT_EQ(jeu.Nom, "Caramel");
  FGestion->GetJeuCouleursSkin(1, jeu);
  EXPECT_EQ(jeu.Nom, "Souris");
  EXPECT_THROW(FGestion->GetJeuCouleurs(7, jeu), EListError);
  // The title glyphs are registered in each.
  EXPECT_EQ(un->Images().size(), 10u);
  EXPECT_NE(FGestion->GetImagePng("MonsieurFiche", 1), nullptr);
  EXPECT_EQ(FGestion->GetImagePng("MonsieurFiche", 5), nullptr);
  EXPECT_EQ(FGestion->GetImagePng("Inconnue", 1), nullptr);

  // New skin data: the style's named pictures from the image generator, in the images' set, and seven fonts.
  const std::unique_ptr<TKvbsSkinData> neuve = FGestion->CreerSkinData();
  const std::vector<std::string> attendus = {"BoutonNormal",   "BoutonSurvole", "BoutonEnfonce",  "BoutonInactif",
                                             "JaugeFond",      "JaugeBarre",    "DefilementFond", "DefilementCurseur",
                                             "DefilementHaut", "DefilementBas", "ZonePage",       "Puce"};
  ASSERT_EQ(neuve->ImagesSkin().size(), attendus.size());
  const TJeuxCouleurs olive = JeuCouleursOlive();
  const std::vector<QColor> nuancesOlive = {
      TKvbsSkinData::VersQColor(olive.CouleurLegere), TKvbsSkinData::VersQColor(olive.CouleurClaire),
      TKvbsSkinData::VersQColor(olive.CouleurMoyen1), TKvbsSkinData::VersQColor(olive.CouleurFoncee),
      TKvbsSkinData::VersQColor(olive.CouleurSombre)};
  for (size_t i = 0; i < attendus.size(); ++i) {
    EXPECT_EQ(neuve->ImagesSkin()[i].first, attendus[i]);
    const QImage& image = neuve->ImagesSkin()[i].second;
    EXPECT_GT(image.width(), 2) << attendus[i];
    bool trouve = false;
    for (int y = 0; y < image.height() && !trouve; ++y)
      for (int x = 0; x < image.width() && !trouve; ++x)
        trouve = std::find(nuancesOlive.begin(), nuancesOlive.end(), image.pixelColor(x, y)) != nuancesOlive.end();
    EXPECT_TRUE(trouve) << attendus[i];
  }
  EXPECT_NO_THROW(neuve->GetFont(6));

  // Setting a set recolours the skin's pictures.
  const QImage avant = un->ImagesSkin()[0].second;
  TJeuxCouleurs tomette;
  ASSERT_TRUE(FGestion->ChercherJeuCouleurs("Tomette", tomette));
  FGestion->SetJeuCouleurs(1, tomette);
  EXPECT_EQ(un->SkinJeuxCouleurs().Nom, "Tomette");
  EXPECT_NE(un->ImagesSkin()[0].second, avant);
  FGestion->GetJeuCouleurs(1, jeu);
  EXPECT_EQ(jeu.Nom, "Tomette");
  const QImage recolore = FGestion->ChargerBitmapRecolore("BoutonNormal", 1, false);
  EXPECT_EQ(recolore.pixelColor(0, 0), TKvbsSkinData::VersQColor(tomette.CouleurFoncee));
}

TEST_F(GestionSkin, AppliquerSkinEtErreurClaire) {
  QWidget* panneau = FGestion->CreerFicheSkinnee([](QWidget* o) { return new TKvSkinPanel(o); }, nullptr, 0);
  EXPECT_EQ(dynamic_cast<TKvSkinPanel*>(panneau)->GetKvSkinData(), FGestion->GetSkinData(0));
  delete panneau;
  QWidget* fiche = nullptr;
  FGestion->CreerForm([](QWidget* o) { return new TKvSkinPanel(o); }, fiche);
  EXPECT_EQ(dynamic_cast<TKvSkinPanel*>(fiche)->GetKvSkinData(), FGestion->GetSkinData(1));
  delete fiche;

  QWidget simple;
  try {
    FGestion->AppliquerSkin(&simple, 1);
    ADD_FAILURE() << "no error";
  } catch (const EIntfCastError& e) {
    EXPECT_EQ(std::string(e.what()), "Le composant QWidget n'implémente pas ISkinnable");
  }
  QWidget proprietaire;
  try {
    FGestion->CreerFicheSkinnee([](QWidget* o) { return new TFicheNonSkinnable(o); }, &proprietaire, 1);
    ADD_FAILURE() << "no error";
  } catch (const EIntfCastError& e) {
    EXPECT_NE(std::string(e.what()).find("TFicheNonSkinnable"), std::string::npos) << e.what();
  }
  EXPECT_TRUE(proprietaire.children().isEmpty());  // the widget made is freed
}

TEST_F(GestionSkin, CouleursDesMenus) {
  TKvPopupMenu menu;
  const TKvPopupMenu reference;
  FGestion->AppliquerCouleursMenu(&menu, 5);  // no skin data of that number
  FGestion->AppliquerCouleursMenuDegrade(&menu, 5);
  EXPECT_EQ(menu.Color(), reference.Color());
  EXPECT_EQ(menu.BarColor(), reference.BarColor());
  EXPECT_EQ(menu.SelectedColor(), reference.SelectedColor());
  EXPECT_EQ(menu.Degrade(), reference.Degrade());

  const TJeuxCouleurs souris = JeuCouleursSouris();
  FGestion->AppliquerCouleursMenu(&menu, 1);
  EXPECT_FALSE(menu.Degrade());
  EXPECT_EQ(menu.Color(), souris.CouleurMoyen1);
  EXPECT_EQ(menu.BarColor(), souris.CouleurMoyen1);
  EXPECT_EQ(menu.SelectedColor(), souris.CouleurFoncee);
  EXPECT_EQ(menu.SelectedBorderColor(), souris.CouleurMoyen1);
  EXPECT_EQ(menu.SeparatorColor(), souris.CouleurFoncee);
  FGestion->AppliquerCouleursMenuDegrade(&menu, 1);
  EXPECT_TRUE(menu.Degrade());
  TColor debut = 0, fin = 0;
  CouleursDegradeMenu(souris.CouleurLight, souris.CouleurMoyen1, debut, fin);
  EXPECT_EQ(menu.Color(), debut);
  EXPECT_EQ(menu.EndGradientColor(), fin);
  EXPECT_EQ(menu.BarWidth(), 10);
  EXPECT_EQ(menu.BarColor(), souris.CouleurMoyen1);
}

TEST_F(GestionSkin, MulticastEtRegistre) {
  auto invocateur = FInvocateurs.GetInvocateur<TJeuCouleursFenetreChangeEvent>();
  EXPECT_EQ(invocateur->NombreEcouteurs(), 1);
  TJeuxCouleurs menthe;
  ASSERT_TRUE(FGestion->ChercherJeuCouleurs("Menthe", menthe));
  invocateur->Invoquer(menthe);
  EXPECT_EQ(FGestion->GetSkinData(1)->SkinJeuxCouleurs().Nom, "Menthe");
  EXPECT_EQ(FGestion->GetSkinData(0)->SkinJeuxCouleurs().Nom, "Caramel");

  EXPECT_FALSE(GetGestionSkin());
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionSkin::IID, static_cast<IGestionSkin*>(FGestion.get()));
  EXPECT_EQ(GetGestionSkin().get(), static_cast<IGestionSkin*>(FGestion.get()));
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionSkin::IID);
  EXPECT_FALSE(GetGestionSkin());

  FGestion = {};  // the last reference: unsubscribed
  EXPECT_EQ(invocateur->NombreEcouteurs(), 0);
}

}  // namespace
}  // namespace korvo
