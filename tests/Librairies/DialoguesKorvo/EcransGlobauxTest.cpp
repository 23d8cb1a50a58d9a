// The bullet titles (the grey 8 × 8 bullet without skin, the skin's bullet and colours, a caption wider than the
// control, no line at thickness 0, the height kept without VertAutoSize, right to left), the global screen module
// (its flag, ViderMenu, the colour dialog component, BaseAfficheeModifiee on a list of bases), the start-up of the
// units run twice and the check mark's circle; screenshots of the bullet titles.
#include <gtest/gtest.h>

#include <QtCore/QPointer>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>

#include "ApplicationQtEssai.h"
#include "BaseEssai.h"
#include "CapturesEssai.h"
#include "Librairies/DialoguesKorvo/EcrGlobale.h"
#include "Librairies/DialoguesKorvo/I_Saisies.h"
#include "Librairies/DialoguesKorvo/InitialisationDialoguesKorvo.h"
#include "Librairies/DialoguesKorvo/KvPopupMenu.h"
#include "Librairies/DialoguesKorvo/KvSkinMenu.h"
#include "Librairies/DialoguesKorvo/KvSkinPuceTitre.h"
#include "Librairies/DialoguesKorvo/KvbsColorCtrls.h"
#include "Librairies/DialoguesKorvo/KvbsSkinData.h"
#include "bases/ListeNetBases.h"

namespace korvo {
namespace {

TEST(GeometriePuceTitre, CasDuTrait) {
  TMesuresPuceTitre m{200, 0, 8, 8, 40, 11, 1, true, false};
  TGeometriePuceTitre g = GeometriePuceTitre(m);
  EXPECT_EQ(g.Hauteur, 14);
  EXPECT_EQ(g.Puce, (TRectControle{0, 5, 8, 13}));  // centred on 14 - 11 / 2 = 9
  EXPECT_EQ(g.Texte, (TRectControle{14, 3, 54, 14}));
  EXPECT_EQ(g.Trait, (TRectControle{56, 10, 200, 11}));
  m.LargeurTexte = 250;  // wider than the control
  EXPECT_TRUE(GeometriePuceTitre(m).TraitVide());
  m.LargeurTexte = 40;
  m.LargeurTrait = 0;
  EXPECT_TRUE(GeometriePuceTitre(m).TraitVide());
  m.LargeurTrait = 2;
  m.VertAutoSize = false;
  m.Hauteur = 30;
  g = GeometriePuceTitre(m);
  EXPECT_EQ(g.Hauteur, 30);
  EXPECT_EQ(g.Texte.Bottom, 30);
  EXPECT_EQ(g.Trait, (TRectControle{56, 25, 200, 27}));
  m.DroiteAGauche = true;
  g = GeometriePuceTitre(m);
  EXPECT_EQ(g.Puce.Left, 200 - 8 - 6);
  EXPECT_EQ(g.Puce.Right, 199);
  EXPECT_EQ(g.Texte, (TRectControle{146, 19, 186, 30}));
  EXPECT_EQ(g.Trait.Left, 0);
  EXPECT_EQ(g.Trait.Right, 141);
}

class EcransGlobaux : public essai::TEssaiQt {};

TEST_F(EcransGlobaux, PuceGriseSansSkin) {
  TKvSkinPuceTitre titre;
  titre.resize(200, 10);
  titre.SetCaption(QStringLiteral("Envoi des courriels"));
  EXPECT_EQ(titre.IndiceElement(), -1);
  const QImage puce = titre.GraphicPuce();
  ASSERT_EQ(puce.size(), QSize(8, 8));
  EXPECT_EQ(puce.pixel(4, 4) & 0xFFFFFF, 0xB3B3B3u);
  EXPECT_EQ(qAlpha(puce.pixel(0, 0)), 0);
  EXPECT_EQ(titre.Picture().size(), QSize(8, 8));
  EXPECT_EQ(titre.height(), std::max(8, QFontMetrics(titre.font()).boundingRect(QStringLiteral("W")).height()) + 3);
  // No line beyond a caption wider than the control: the right end keeps the background.
  titre.resize(60, titre.height());
  const QImage image = titre.Dessiner();
  const TGeometriePuceTitre g = titre.Geometrie();
  EXPECT_TRUE(g.TraitVide());
  EXPECT_EQ(image.pixelColor(59, g.Hauteur - 4), titre.Couleur());
}

TEST_F(EcransGlobaux, PuceEtCouleursDuSkin) {
  TKvbsSkinData skin;
  QImage puce(10, 10, QImage::Format_ARGB32);
  puce.fill(QColor(0x20, 0x60, 0xA0));
  skin.AjouterImageSkin("autre", QImage(4, 4, QImage::Format_ARGB32));
  skin.AjouterImageSkin("puce", puce);
  TJeuxCouleurs jeu = skin.SkinJeuxCouleurs();
  jeu.CouleurLight = 0xF0E0D0;
  jeu.CouleurMoyen1 = 0x204080;
  skin.SetSkinJeuxCouleurs(jeu);
  QWidget fenetre;
  fenetre.resize(420, 120);
  fenetre.setAutoFillBackground(true);
  auto* titre = new TKvSkinPuceTitre(&fenetre);
  titre->setGeometry(10, 10, 400, 20);
  titre->SetCaption(QStringLiteral("Paramètres du serveur de courriels"));
  titre->SetKvSkinData(&skin);
  EXPECT_EQ(titre->IndiceElement(), 1);
  EXPECT_EQ(titre->LargeurPuce(), 10);
  EXPECT_EQ(titre->Couleur(), TKvbsSkinData::VersQColor(skin.SkinJeuxCouleurs().CouleurLight));
  EXPECT_EQ(titre->CouleurTrait(), TKvbsSkinData::VersQColor(skin.SkinJeuxCouleurs().CouleurMoyen1));
  auto* sansSkin = new TKvSkinPuceTitre(&fenetre);
  sansSkin->setGeometry(10, 45, 400, 20);
  sansSkin->SetCaption(QStringLiteral("Sécurité du réseau"));
  sansSkin->SetLargeurTrait(2);
  auto* droite = new TKvSkinPuceTitre(&fenetre);
  droite->setGeometry(10, 80, 400, 20);
  droite->setLayoutDirection(Qt::RightToLeft);
  droite->SetCaption(QStringLiteral("Exportation automatique"));
  fenetre.show();
  QApplication::processEvents();
  const QImage image = titre->Dessiner();
  EXPECT_EQ(image.pixelColor(titre->Geometrie().Puce.Left + 5, titre->Geometrie().Puce.Top + 5),
            QColor(0x20, 0x60, 0xA0));
  EXPECT_FALSE(essai::EnregistrerCapture(fenetre, "puces_titres").empty());
}

TEST_F(EcransGlobaux, FicheGlobalesEtViderMenu) {
  InitialiserEcrGlobale();
  EXPECT_FALSE(FicheGlobalesExiste());
  {
    TFicheGlobales fiche;
    EXPECT_TRUE(FicheGlobalesExiste());
    ASSERT_NE(fiche.ColorDialog(), nullptr);
    EXPECT_EQ(fiche.ColorDialog()->Color(), QColor(Qt::black));
    EXPECT_EQ(fiche.ColorDialog()->CouleursPerso()[11], QColor(Qt::white));
    EXPECT_EQ(fiche.PopUpListe()->actions().size(), 1);
    EXPECT_EQ(fiche.PopUpListe()->RayonCourbure(), 8);
  }
  EXPECT_FALSE(FicheGlobalesExiste());
  QMenu menu;
  QPointer<QAction> premier = menu.addAction(QStringLiteral("Un"));
  menu.addSeparator();
  QPointer<QMenu> sousMenu = menu.addMenu(QStringLiteral("Sous-menu"));
  sousMenu->addAction(QStringLiteral("Deux"));
  QAction partagee(QStringLiteral("Partagée"));
  menu.addAction(&partagee);
  ViderMenu(&menu);
  EXPECT_TRUE(menu.actions().isEmpty());
  EXPECT_TRUE(premier.isNull());
  EXPECT_TRUE(sousMenu.isNull());
  EXPECT_EQ(partagee.text(), QStringLiteral("Partagée"));  // owned elsewhere: removed, not freed
  ViderMenu(nullptr);
  TKvbsSkinColorDialog dialogue;
  TKvbsSkinData skin;
  dialogue.SetSkinData(&skin);
  dialogue.Notification(&skin);
  EXPECT_EQ(dialogue.SkinData(), nullptr);
}

TEST_F(EcransGlobaux, BaseAfficheeModifiee) {
  EXPECT_FALSE(BaseAfficheeModifiee());  // no list
  TRef<tests::TInstanciateurBaseCompteurs> instanciateur = CreerRef<tests::TInstanciateurBaseCompteurs>(true);
  TRef<TListeNetBases> liste = CreerRef<TListeNetBases>(2, instanciateur.get());
  TSingletonDictionnaireExtensions::AjouterExtension(IListeNetBases::IID, static_cast<IListeNetBases*>(liste.get()));
  EXPECT_FALSE(BaseAfficheeModifiee());  // no base
  TNetBase* base = liste->CreerNetBaseAuRang(0);
  ASSERT_NE(base, nullptr);
  base->SetModifiee(true);
  EXPECT_FALSE(BaseAfficheeModifiee());  // not loaded
  base->EntrerEtat(ENB_Chargee);
  base->SetModifiee(false);
  EXPECT_FALSE(BaseAfficheeModifiee());
  base->SetModifiee(true);
  EXPECT_TRUE(BaseAfficheeModifiee());
  liste->DechargerToutesLesBases();
  TSingletonDictionnaireExtensions::SupprimerExtension(IListeNetBases::IID);
  EXPECT_FALSE(BaseAfficheeModifiee());
}

TEST_F(EcransGlobaux, DemarrageDeuxFoisCommeUneEtCercle) {
  InitialiserDialoguesKorvo();
  ASSERT_EQ(ImagesCocheMenu().size(), 1u);
  const QImage coche = ImagesCocheMenu().front();
  EXPECT_EQ(coche.size(), QSize(13, 13));
  {
    TFicheGlobales fiche;
    InitialiserDialoguesKorvo();  // the flag is not reset again
    EXPECT_TRUE(FicheGlobalesExiste());
    EXPECT_EQ(ImagesCocheMenu().size(), 1u);
    EXPECT_EQ(ImagesCocheMenu().front(), coche);
  }
  // The query hook of the input fields is installed: no field, no entry in progress.
  EXPECT_FALSE(TerminerSaisieEnCours(false));
  // Without a check-mark picture: the circle, a ring from (2, 2) to (10, 10) with a transparent centre.
  CreerImagesCocheMenu([] { return QImage(); });
  ASSERT_EQ(ImagesCocheMenu().size(), 1u);
  const QImage cercle = ImagesCocheMenu().front();
  EXPECT_EQ(cercle, CercleCocheMenu());
  EXPECT_EQ(qAlpha(cercle.pixel(6, 6)), 0);
  EXPECT_EQ(qAlpha(cercle.pixel(6, 2)), 255);
  EXPECT_EQ(qAlpha(cercle.pixel(0, 0)), 0);
  // A checked item of a menu draws the circle.
  TKvPopupMenu menu;
  QAction* item = menu.addAction(QStringLiteral("Coché"));
  item->setCheckable(true);
  item->setChecked(true);
  menu.Loaded();
  QImage rendu(200, 30, QImage::Format_ARGB32);
  rendu.fill(Qt::white);
  QPainter p(&rendu);
  menu.DessinerItem(&menu, item, p, QRect(0, 0, 200, 21), false);
  p.end();
  EXPECT_FALSE(essai::EnregistrerCapture(rendu, "menu_cercle").empty());
  CreerImagesCocheMenu([] { return ImageCocheMenu(); });
}

}  // namespace
}  // namespace korvo
