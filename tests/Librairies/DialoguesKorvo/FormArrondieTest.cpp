// Rounded forms: the defaults, the BorderWidth floor, the title band and its absence, the fit to the screen's area,
// Escape through the close event, the title's move and double click, the hit-test table, the queued title repaint,
// the global lookup by name, and the skinned form's screenshot.
#include <gtest/gtest.h>

#include <QtGui/QCloseEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>

#include "ApplicationQtEssai.h"
#include "CapturesEssai.h"
#include "Librairies/DialoguesKorvo/ImplGestionSkin.h"
#include "Librairies/DialoguesKorvo/KvConstantes.h"
#include "Librairies/DialoguesKorvo/KvFormArrondie.h"
#include "Librairies/DialoguesKorvo/KvbsSkinData.h"

namespace korvo {
namespace {

class FormArrondie : public essai::TEssaiQt {};

class TFormeRefus : public TKvCustomFormArrondie {
 public:
  bool Refuser = true;
  int Fermetures = 0;

 protected:
  void closeEvent(QCloseEvent* AEvent) override {
    ++Fermetures;
    if (Refuser)
      AEvent->ignore();
    else
      AEvent->accept();
  }
};

TEST_F(FormArrondie, ValeursParDefautEtPlancherDuBord) {
  TKvCustomFormArrondie forme;
  EXPECT_EQ(forme.size(), QSize(424, 211));
  EXPECT_EQ(forme.GetRayonCourbure(), 8);
  EXPECT_EQ(forme.GetLargeurBordure(), 2u);
  EXPECT_TRUE(forme.GetBordure());
  EXPECT_EQ(forme.BorderWidth(), 4);
  EXPECT_TRUE(forme.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(forme.PanelTitre()->objectName(), "_BarreDeTitre");
  EXPECT_TRUE(forme.PanelTitre()->BoutonFermer());
  EXPECT_FALSE(forme.PanelTitre()->BoutonAide());
  forme.SetBorderWidth(1);
  EXPECT_EQ(forme.BorderWidth(), 4);
  forme.SetBorderWidth(9);
  EXPECT_EQ(forme.BorderWidth(), 9);
}

TEST_F(FormArrondie, SansTitrePasDeBandeNiDeReponseDeTitre) {
  TKvCustomFormArrondie forme;
  const int bande = forme.HauteurBandeTitre();
  EXPECT_EQ(bande, forme.PanelTitre()->height() + 4);
  EXPECT_EQ(forme.contentsMargins().top(), 4 + bande);
  const QPoint titre = forme.PanelTitre()->geometry().center() - QPoint(60, 0);
  EXPECT_EQ(forme.TestZone(titre), kHtObjet);
  const int client = forme.contentsRect().height();
  forme.SetAvecTitre(false);
  EXPECT_EQ(forme.HauteurBandeTitre(), 0);
  EXPECT_EQ(forme.contentsMargins().top(), 4);
  EXPECT_EQ(forme.contentsRect().height(), client);
  EXPECT_EQ(forme.height(), 211 - bande);
  EXPECT_EQ(forme.TestZone(titre), kHtClient);
}

TEST_F(FormArrondie, AjusteeALaZoneDeLEcran) {
  TKvCustomFormArrondie forme;
  forme.resize(424, 1000);
  EXPECT_EQ(forme.AjusterAZone(QRect(0, 0, 1366, 768)), 76);
  EXPECT_EQ(forme.size(), QSize(424 * 76 / 100, 760));
  EXPECT_EQ(forme.AjusterAZone(QRect(0, 0, 1366, 768)), 101);  // fits: unchanged
  EXPECT_EQ(forme.size(), QSize(424 * 76 / 100, 760));
}

TEST_F(FormArrondie, EchapPasseParLEvenementDeFermeture) {
  TFormeRefus forme;
  forme.show();
  QKeyEvent echap(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(&forme, &echap);
  EXPECT_EQ(forme.Fermetures, 1);
  EXPECT_TRUE(forme.isVisible());  // refused
  forme.Refuser = false;
  QApplication::sendEvent(&forme, &echap);
  EXPECT_EQ(forme.Fermetures, 2);
  EXPECT_FALSE(forme.isVisible());
}

TEST_F(FormArrondie, TitreDeplaceEtDoubleClicMaximise) {
  TKvCustomFormArrondie forme;
  forme.SetMaximiser(true);
  forme.show();
  std::vector<int> demandes;
  forme.SurDemandeSysteme = [&](int AZone) { demandes.push_back(AZone); };
  TKvCustomPanelTitre* titre = forme.PanelTitre();
  const QPointF vide(40, titre->height() / 2.0);
  QMouseEvent appui(QEvent::MouseButtonPress, vide, titre->mapToGlobal(vide), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(titre, &appui);
  EXPECT_EQ(demandes, std::vector<int>{kHtObjet});
  // A title button answers HTBORDER and is left to the button.
  const QPoint bouton = titre->BoutonStandard(TBoutonTitre::Fermer)->geometry().center() + titre->pos();
  EXPECT_EQ(forme.TestZone(bouton), kHtBordure);

  QMouseEvent double1(QEvent::MouseButtonDblClick, vide, titre->mapToGlobal(vide), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
  QApplication::sendEvent(titre, &double1);
  EXPECT_FALSE(forme.windowState() & Qt::WindowMaximized);  // not asked
  forme.SetDblClickTitreMaximiser(true);
  EXPECT_TRUE(forme.DblClickTitreMaximiser());
  QApplication::sendEvent(titre, &double1);
  EXPECT_TRUE(forme.windowState() & Qt::WindowMaximized);
  EXPECT_TRUE(titre->BoutonStandard(TBoutonTitre::Restaurer)->isVisibleTo(titre));
  EXPECT_FALSE(titre->BoutonStandard(TBoutonTitre::Maximiser)->isVisibleTo(titre));
  forme.SetDblClickTitreMaximiser(false);
  EXPECT_FALSE(forme.DblClickTitreMaximiser());
}

TEST_F(FormArrondie, TableDesZonesDeRedimension) {
  TKvCustomFormArrondie forme;
  ASSERT_EQ(forme.contentsMargins().top(), 30);  // a 22-pixel title
  struct TCas {
    QPoint Point;
    int Redimensionnable, Fixe;
  };
  const QPoint grip = forme.RectPoignee().center();
  const TCas cas[] = {{{200, 209}, kHtBas, kHtClient}, {{422, 100}, kHtDroite, kHtClient},
                      {{200, 6}, kHtHaut, kHtObjet},   {{5, 100}, kHtGauche, kHtClient},
                      {grip, kHtBasDroite, kHtClient}, {{200, 100}, kHtClient, kHtClient},
                      {{200, 20}, kHtObjet, kHtObjet}};
  for (const TCas& c : cas) {
    EXPECT_EQ(forme.TestZone(c.Point), c.Fixe) << c.Point.x() << ", " << c.Point.y();
    forme.SetResizeable(true);
    EXPECT_EQ(forme.TestZone(c.Point), c.Redimensionnable) << c.Point.x() << ", " << c.Point.y();
    forme.SetResizeable(false);
  }
}

TEST_F(FormArrondie, RedessinDuTitreEnDiffereEtRechercheParNom) {
  TKvCustomFormArrondie forme;
  QCoreApplication::processEvents();
  const int avant = forme.RedessinsTitre();
  forme.SetCaption("Emploi du temps");
  forme.SetAide(true);
  EXPECT_EQ(forme.RedessinsTitre(), avant);
  QCoreApplication::processEvents();
  EXPECT_EQ(forme.RedessinsTitre(), avant + 1);  // one queued repaint
  EXPECT_EQ(forme.Caption(), "Emploi du temps");

  forme.setObjectName("FicheEleves");
  EXPECT_EQ(TKvCustomFormArrondie::TrouverFicheGlobale("ficheeleves"), &forme);
  EXPECT_EQ(TKvCustomFormArrondie::TrouverFicheGlobale("Autre"), nullptr);
}

TEST_F(FormArrondie, CaptureFormeSkinnee) {
  TGestionnaireInvocateursMultiples invocateurs;
  const TRef<TGestionSkinOutils> gestion = CreerRef<TGestionSkinOutils>(&invocateurs);
  const std::unique_ptr<TKvbsSkinData> skin = gestion->CreerSkinData();
  gestion->EnregistrerImagesTitre(skin.get());
  skin->SetSkinJeuxCouleurs(JeuCouleursSouris());
  TKvSkinFormArrondie forme;
  forme.SetCaption("Fiche de l'élève");
  forme.SetAide(true);
  forme.SetMaximiser(true);
  forme.SetResizeable(true);
  forme.SetKvSkinData(skin.get());
  EXPECT_EQ(forme.Couleur(), TKvbsSkinData::VersQColor(skin->SkinJeuxCouleurs().CouleurLight));
  EXPECT_EQ(forme.PanelTitreDlg()->Couleur(), skin->SkinJeuxCouleurs().CouleurFoncee);
  EXPECT_EQ(forme.minimumSize(), QSize(100, 100));
  forme.show();
  QCoreApplication::processEvents();
  essai::EnregistrerCapture(forme, "forme_skinnee");
}

}  // namespace
}  // namespace korvo
