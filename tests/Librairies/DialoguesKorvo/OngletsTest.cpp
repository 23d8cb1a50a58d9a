// The page control and tab sheets: the tab shape (plain with radius 0), bold captions without the skin font, a
// disabled page's tab not bold, the scroller when the tabs do not fit and its removal by MultiLine, the sheet's
// border floor, the skin font's height and the tabs' height; the screenshots skinned and not.
#include <gtest/gtest.h>

#include <QtWidgets/QLabel>
#include <QtWidgets/QSpinBox>

#include "ApplicationQtEssai.h"
#include "CapturesEssai.h"
#include "Librairies/DialoguesKorvo/ImplGestionSkin.h"
#include "Librairies/DialoguesKorvo/KvConstantes.h"
#include "Librairies/DialoguesKorvo/KvbsSkinData.h"
#include "Librairies/DialoguesKorvo/KvbsSkinTabs.h"
#include "Librairies/LibrairiesKorvo/GestionnaireInvocateursMultiples.h"

namespace korvo {
namespace {

class Onglets : public essai::TEssaiQt {
 protected:
  Onglets() {
    gestion = CreerRef<TGestionSkinOutils>(&invocateurs);
    skin = gestion->CreerSkinData();
    skin->SetSkinJeuxCouleurs(JeuCouleursSouris());
  }
  TKvbsSkinTabSheet* Ajouter(TKvbsSkinPageControl& APage, const QString& ATitre) {
    auto* feuille = new TKvbsSkinTabSheet;
    new QLabel(QStringLiteral("Contenu de ") + ATitre, feuille);
    APage.addTab(feuille, ATitre);
    return feuille;
  }
  TGestionnaireInvocateursMultiples invocateurs;
  TRef<TGestionSkinOutils> gestion;
  std::unique_ptr<TKvbsSkinData> skin;
};

TEST_F(Onglets, FormeDesOnglets) {
  EXPECT_EQ(FormeOnglet(60, 20, 0), QRegion(0, 0, 60, 20));
  const QRegion arrondie = FormeOnglet(60, 20, 7);
  EXPECT_FALSE(arrondie.contains(QPoint(59, 0)));
  EXPECT_TRUE(arrondie.contains(QPoint(0, 0)));
  EXPECT_TRUE(arrondie.contains(QPoint(59, 19)));
  EXPECT_TRUE(arrondie.contains(QPoint(52, 3)));
}

TEST_F(Onglets, GrasSelonPoliceEtPageInactive) {
  TKvbsSkinPageControl page;
  page.resize(400, 200);
  Ajouter(page, QStringLiteral("Général"));
  TKvbsSkinTabSheet* inactive = Ajouter(page, QStringLiteral("Réseau"));
  inactive->setEnabled(false);
  page.SetUseSkinFont(false);
  for (int i = 0; i < 2; ++i)
    for (const bool chaud : {false, true})
      for (const bool selection : {false, true}) EXPECT_TRUE(page.StyleOnglet(i, chaud, selection).Gras);
  page.SetUseSkinFont(true);
  EXPECT_FALSE(page.StyleOnglet(1, false, false).Gras);
  EXPECT_FALSE(page.StyleOnglet(1, false, true).Gras);
  EXPECT_FALSE(page.StyleOnglet(1, true, false).Gras);
  EXPECT_EQ(page.StyleOnglet(1, false, true).Texte, page.CouleurTexteSelectionneInactif);
  EXPECT_EQ(page.StyleOnglet(1, false, false).Texte, page.CouleurTexteInactif);
  EXPECT_TRUE(page.StyleOnglet(0, false, true).Gras);
  EXPECT_FALSE(page.StyleOnglet(0, false, false).Gras);
}

TEST_F(Onglets, ScrollerEtMultiLine) {
  TKvbsSkinPageControl page;
  page.resize(200, 120);
  page.show();
  Ajouter(page, QStringLiteral("Un"));
  EXPECT_EQ(page.Scroller(), nullptr);
  for (const char* t : {"Paramètres généraux", "Sauvegardes", "Archivage", "Connexions"}) Ajouter(page, t);
  ASSERT_NE(page.Scroller(), nullptr);
  EXPECT_GT(page.OngletsCaches(), 0);
  EXPECT_EQ(page.UpDown()->maximum(), page.OngletsCaches());
  EXPECT_EQ(page.Scroller()->x() + page.Scroller()->width(), page.width());
  page.UpDown()->setValue(2);
  EXPECT_FALSE(page.tabBar()->isTabVisible(1));
  EXPECT_TRUE(page.tabBar()->isTabVisible(2));
  page.SetMultiLine(true);
  EXPECT_EQ(page.Scroller(), nullptr);
  EXPECT_TRUE(page.tabBar()->isTabVisible(0));
}

TEST_F(Onglets, BordureMinimaleDeLaFeuille) {
  TKvbsSkinPageControl page;
  page.Arrondi().SetLargeurBordure(2);
  page.Arrondi().SetRayonCourbure(20);
  TKvbsSkinTabSheet* feuille = Ajouter(page, QStringLiteral("A"));
  feuille->SetBorderWidth(0);
  EXPECT_EQ(feuille->BorderWidth(), 8);
  feuille->SetBorderWidth(12);
  EXPECT_EQ(feuille->BorderWidth(), 12);
  TKvbsSkinTabSheet seule;
  EXPECT_EQ(seule.BorderWidth(), 5);
  seule.SetBorderWidth(0);
  EXPECT_EQ(seule.BorderWidth(), 0);
  // With the control's own values the floor is 2 + 2.
  TKvbsSkinPageControl defaut;
  TKvbsSkinTabSheet* cinq = Ajouter(defaut, QStringLiteral("B"));
  cinq->SetBorderWidth(0);
  EXPECT_EQ(cinq->BorderWidth(), 4);
}

TEST_F(Onglets, PoliceDuSkinEtHauteurDesOnglets) {
  skin->GetFont(kPoliceSkinOnglets).Police = QFont(QStringLiteral("Arial"));
  skin->GetFont(kPoliceSkinOnglets).Police.setPixelSize(11);
  TKvbsSkinPageControl page;
  Ajouter(page, QStringLiteral("A"));
  page.SetUseSkinFont(true);
  page.SetKvSkinData(skin.get());
  EXPECT_EQ(page.font().pixelSize(), 13);
  EXPECT_EQ(page.TabHeight(), 17);
  EXPECT_EQ(page.tabBar()->tabRect(0).height(), 17);
  EXPECT_EQ(page.CouleurBande, TKvbsSkinData::VersQColor(JeuCouleursSouris().CouleurLight));
}

TEST_F(Onglets, Captures) {
  for (const bool skinne : {false, true}) {
    TKvbsSkinPageControl page;
    page.resize(360, 160);
    if (skinne) page.SetKvSkinData(skin.get());
    Ajouter(page, QStringLiteral("Général"));
    Ajouter(page, QStringLiteral("Sauvegardes"));
    Ajouter(page, QStringLiteral("Réseau"))->setEnabled(false);
    page.setCurrentIndex(1);
    page.SetOngletChaud(0);
    page.show();
    essai::EnregistrerCapture(page, skinne ? "onglets_skinnes" : "onglets_simples");
  }
}

}  // namespace
}  // namespace korvo
