// The small controls of the server windows: a label whose margins exceed it draws nothing outside them, the main
// menu's items (also those added after loading) drawn by its handlers, its vertical gradient and image list, its
// loop notification, the rounded panel's skin colours, the skinned model (cached tab pictures, activation queries,
// grey display), the frame class of a display, with the screenshot of the main menu with a title item and checked
// items.
#include <gtest/gtest.h>

#include <QtGui/QAction>
#include <QtGui/QPainter>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <string>
#include <vector>

#include "ApplicationQtEssai.h"
#include "CapturesEssai.h"
#include "Librairies/DialoguesKorvo/KvPngImage.h"
#include "Librairies/DialoguesKorvo/KvPopupMenu.h"
#include "Librairies/DialoguesKorvo/KvbsSkinData.h"
#include "Librairies/DialoguesKorvo/MenuUtilitaires.h"
#include "ServeurGraphique/Ecrans/KvLabel.h"
#include "ServeurGraphique/Ecrans/KvMainMenu.h"
#include "ServeurGraphique/Ecrans/KvOngletsSkinnes.h"
#include "ServeurGraphique/Ecrans/KvSkinPanelArrondi.h"
#include "ServeurGraphique/Ecrans/ReglesControlesEcrans.h"
#include "ServeurGraphique/Ecrans/SupAffichageZK.h"

namespace korvo {
namespace {

class Controles : public essai::TEssaiQt {};

TEST(ReglesControles, MargesEtMesures) {
  struct TCas {
    const char* Nom;
    TRectangleEntier Obtenu, Attendu;
  };
  const TCas cas[] = {
      {"sans marge", RectangleDansMarges({0, 0, 100, 20}, {}, 100, 20), {0, 0, 100, 20}},
      {"marges", RectangleDansMarges({0, 0, 100, 20}, {2, 5, 3, 7}, 100, 20), {5, 2, 93, 17}},
      {"rectangle deja a l'interieur", RectangleDansMarges({10, 4, 50, 10}, {2, 5, 3, 7}, 100, 20), {10, 4, 50, 10}},
      {"marges plus grandes que le label", RectangleDansMarges({0, 0, 40, 10}, {8, 30, 8, 30}, 40, 10), {30, 8, 10, 2}},
  };
  for (const TCas& c : cas) EXPECT_EQ(c.Obtenu, c.Attendu) << c.Nom;
  EXPECT_TRUE(RectangleDansMarges({0, 0, 40, 10}, {8, 30, 8, 30}, 40, 10).EstVide());
  EXPECT_EQ(HauteurItemMenu(true, true, 17, 10), 10);
  EXPECT_EQ(HauteurItemMenu(false, true, 17, 10), 21);
  EXPECT_EQ(HauteurItemMenu(false, false, 17, 10), 17);
  EXPECT_EQ(LargeurItemMenu(true, 50, 30, 18), 50);
  EXPECT_EQ(LargeurItemMenu(false, 50, 30, 18), 138);
  EXPECT_EQ(LargeurBarreMenu(18, 24), 26);
  EXPECT_EQ(LargeurBarreMenu(26, 16), 26);
}

int PixelsSombres(const QImage& AImage, const QRect& AZone) {
  int n = 0;
  for (int y = AZone.top(); y <= AZone.bottom(); ++y)
    for (int x = AZone.left(); x <= AZone.right(); ++x)
      if (qGray(AImage.pixel(x, y)) < 128) ++n;
  return n;
}

TEST_F(Controles, LabelDansSesMarges) {
  TKvLabel label;
  label.setText(QStringLiteral("WWWWWWWWWWWWWWWWWWWW"));
  label.setAutoFillBackground(true);
  QPalette palette = label.palette();
  palette.setColor(QPalette::Window, Qt::white);
  palette.setColor(QPalette::WindowText, Qt::black);
  label.setPalette(palette);
  label.resize(120, 30);
  QImage image = label.grab().toImage();
  ASSERT_GT(PixelsSombres(image, image.rect()), 20);
  // Margins of 10 on the left and right: no ink in either band.
  label.Marges().SetLeft(10);
  label.Marges().SetRight(10);
  image = label.grab().toImage();
  EXPECT_EQ(PixelsSombres(image, QRect(0, 0, 10, 30)), 0);
  EXPECT_EQ(PixelsSombres(image, QRect(110, 0, 10, 30)), 0);
  EXPECT_GT(PixelsSombres(image, QRect(10, 0, 100, 30)), 20);
  EXPECT_EQ(label.Marges().Get(1), 10);
  // Margins larger than the label: nothing drawn at all.
  label.Marges().SetTop(20);
  label.Marges().SetBottom(20);
  EXPECT_TRUE(label.RectangleTexte().isEmpty());
  image = label.grab().toImage();
  EXPECT_EQ(PixelsSombres(image, image.rect()), 0);
}

TEST_F(Controles, MenuPrincipal) {
  QWidget fenetre;
  fenetre.resize(300, 240);
  auto* menu = new TKvMainMenu(&fenetre);
  AppliquerReglagesFenetreServeur(*menu);
  EXPECT_EQ(menu->MenuItemHeight(), 17);
  EXPECT_TRUE(menu->FlatMenu());
  TKvPopupMenu* fichier = menu->AjouterMenu(QStringLiteral("&Fichier"));
  menu->AjouterMenu(QStringLiteral("&Affichage"));
  fichier->addAction(QStringLiteral("Base de données"));  // a title: no handler, no children
  QAction* ouvrir = fichier->addAction(QStringLiteral("Ouvrir..."));
  TKvPopupMenu::SetOnClick(ouvrir, [] {});
  QAction* coche = fichier->addAction(QStringLiteral("Publication automatique"));
  coche->setCheckable(true);
  coche->setChecked(true);
  TKvPopupMenu::SetOnClick(coche, [] {});
  fichier->addSeparator();
  QAction* quitter = fichier->addAction(QStringLiteral("Quitter"));
  TKvPopupMenu::SetOnClick(quitter, [] {});
  menu->Loaded();
  for (QAction* a : fichier->actions()) ASSERT_NE(TMenuUtilitaires::MeasureItemEvent(a), nullptr);
  // Items added after loading get the handlers too and are drawn like the others.
  QAction* tard = fichier->addAction(QStringLiteral("Quitter"));
  TKvPopupMenu::SetOnClick(tard, [] {});
  ASSERT_NE(TMenuUtilitaires::DrawItemEvent(tard), nullptr);
  fichier->removeAction(quitter);
  fichier->insertAction(tard, quitter);

  std::vector<bool> boucle;
  menu->NotifyEnterLoop = [&](TKvMainMenu*, bool AEntree) { boucle.push_back(AEntree); };
  fenetre.show();
  fichier->popup(fenetre.mapToGlobal(QPoint(0, 20)));
  QApplication::processEvents();
  EXPECT_TRUE(menu->DansBoucleMenu());
  const QRect rTitre = fichier->actionGeometry(fichier->actions()[0]);
  const QRect rOuvrir = fichier->actionGeometry(ouvrir);
  const QRect rSep = fichier->actionGeometry(fichier->actions()[3]);
  EXPECT_EQ(rTitre.height(), 21);  // the first item 4 pixels taller
  EXPECT_EQ(rOuvrir.height(), 17);
  EXPECT_EQ(rSep.height(), 10);
  const QImage image = fichier->grab().toImage();
  const QRect r1 = fichier->actionGeometry(quitter), r2 = fichier->actionGeometry(tard);
  ASSERT_EQ(r1.size(), r2.size());
  // The item added late is drawn like the one loaded with the menu (same text, same place in the gradient aside).
  const QImage i1 = image.copy(r1.adjusted(0, 0, 0, -3)), i2 = image.copy(r2.adjusted(0, 0, 0, -3));
  int differents = 0;
  for (int y = 0; y < i1.height(); ++y)
    for (int x = 0; x < i1.width(); ++x)
      if (std::abs(qGray(i1.pixel(x, y)) - qGray(i2.pixel(x, y))) > 40) ++differents;
  EXPECT_LT(differents, 3);
  EXPECT_GT(PixelsSombres(image, r2), 10);
  essai::EnregistrerCapture(*fichier, "menu_principal_fichier");
  // The bar and its open menu in one picture.
  QImage ensemble(fenetre.width(), fenetre.height(), QImage::Format_RGB32);
  ensemble.fill(Qt::white);
  {
    QPainter p(&ensemble);
    menu->setActiveAction(menu->actions()[0]);
    p.drawImage(0, 0, menu->grab().toImage());
    p.drawImage(fenetre.mapFromGlobal(fichier->geometry().topLeft()), image);
  }
  essai::EnregistrerCapture(ensemble, "menu_principal");
  fichier->close();
  QApplication::processEvents();
  EXPECT_FALSE(menu->DansBoucleMenu());
  EXPECT_EQ(boucle, (std::vector<bool>{true, false}));
}

TEST_F(Controles, MenuPrincipalDegradeVerticalEtImages) {
  QWidget fenetre;
  auto* menu = new TKvMainMenu(&fenetre);
  AppliquerReglagesFenetreServeur(*menu);
  menu->SetCheckedColor(0x0000FF00);
  // Without a list of its own: the internal one, the check mark alone.
  ASSERT_EQ(menu->Images().size(), 1u);
  EXPECT_EQ(menu->Images().front().size(), QSize(16, 16));
  TKvPopupMenu* fichier = menu->AjouterMenu(QStringLiteral("&Fichier"));
  std::vector<QAction*> items;
  for (const char* texte : {"Ouvrir...", "Fermer", "Enregistrer", "Imprimer"}) {
    items.push_back(fichier->addAction(QString::fromUtf8(texte)));
    TKvPopupMenu::SetOnClick(items.back(), [] {});
  }
  QAction* separateur = fichier->addSeparator();
  QAction* coche = fichier->addAction(QStringLiteral("Publication automatique"));
  QAction* image = fichier->addAction(QStringLiteral("Avec image"));
  for (QAction* a : {coche, image}) {
    a->setCheckable(true);
    a->setChecked(true);
    TKvPopupMenu::SetOnClick(a, [] {});
  }
  TKvMainMenu::SetImageIndex(image, 0);
  EXPECT_EQ(TKvMainMenu::ImageIndex(image), 0);
  EXPECT_EQ(TKvMainMenu::ImageIndex(coche), -1);
  menu->Loaded();
  fenetre.show();
  fichier->popup(fenetre.mapToGlobal(QPoint(0, 20)));
  QApplication::processEvents();

  QImage grab = fichier->grab().toImage();
  const int droite = grab.width() - 6;
  // Vertical: along a row the background does not change; down the popup it goes from Color to the end colour,
  // one gradient across the items' edges.
  const int ySep = fichier->actionGeometry(separateur).top() + 1;
  EXPECT_LE(std::abs(qGray(grab.pixel(30, ySep)) - qGray(grab.pixel(droite, ySep))), 2);
  const int haut = qGray(grab.pixel(droite, 1)), bas = qGray(grab.pixel(droite, grab.height() - 2));
  EXPECT_GE(haut, 0xE4);
  EXPECT_LE(bas, 0xD2);
  for (size_t i = 1; i < items.size(); ++i) {
    const QRect r = fichier->actionGeometry(items[i]);
    EXPECT_LE(std::abs(qGray(grab.pixel(droite, r.top() - 1)) - qGray(grab.pixel(droite, r.top()))), 2);
  }
  // The internal list's check mark for both checked items (the second's index finds nothing in it).
  const QRect rCoche = fichier->actionGeometry(coche), rImage = fichier->actionGeometry(image);
  EXPECT_GT(PixelsSombres(grab, QRect(4, rCoche.top(), 16, rCoche.height())), 3);
  EXPECT_GT(PixelsSombres(grab, QRect(4, rImage.top(), 16, rImage.height())), 3);

  // A list of its own: the item shows its picture in a checked box, the one without a picture a framed box.
  QImage rouge(16, 16, QImage::Format_ARGB32);
  rouge.fill(Qt::red);
  menu->SetImages({rouge});
  grab = fichier->grab().toImage();
  const int yImage = rImage.top() + (rImage.height() - 16) / 2;
  EXPECT_EQ(QColor(grab.pixel(12, yImage + 8)), QColor(Qt::red));
  EXPECT_EQ(QColor(grab.pixel(3, yImage + 8)), QColor(Qt::green));
  const int yBoite = rCoche.top() + (rCoche.height() - 19) / 2;
  EXPECT_EQ(QColor(grab.pixel(11, yBoite + 9)), QColor(Qt::green));
  EXPECT_EQ(QColor(grab.pixel(2, yBoite + 9)), QColor(Qt::black));
  // Back to the internal list.
  menu->RetirerImages();
  EXPECT_EQ(menu->Images().size(), 1u);
  grab = fichier->grab().toImage();
  EXPECT_NE(QColor(grab.pixel(12, yImage + 8)), QColor(Qt::red));
  fichier->close();
  QApplication::processEvents();
}

TEST_F(Controles, PanelArrondiSkinne) {
  TKvbsSkinData skin;
  TJeuxCouleurs jeu;
  jeu.CouleurLight = 0x00E0F0FF;
  jeu.CouleurFoncee = 0x00204080;
  skin.SetSkinJeuxCouleurs(jeu);
  TKvSkinPanelArrondi panel;
  panel.SetKvSkinData(&skin);
  EXPECT_EQ(panel.palette().color(QPalette::Window), TKvbsSkinData::VersQColor(skin.SkinJeuxCouleurs().CouleurLight));
  EXPECT_EQ(panel.Arrondi().CouleurBordure().CouleurActive(), skin.SkinJeuxCouleurs().CouleurFoncee);
  EXPECT_EQ(panel.Arrondi().CouleurBordure().CouleurInactive(), skin.SkinJeuxCouleurs().CouleurFoncee);
}

class TGroupesControles : public TGroupesDeTravail {
 public:
  TGroupesControles() : TGroupesDeTravail(nullptr) {}
  void OnQueryActivation(TObjetAffichage* AObjet, intptr_t, bool& AAccepter) override {
    Demandes.push_back(AObjet->GetIdent());
    AAccepter = true;
  }
  std::vector<std::string> Demandes;
};

TEST_F(Controles, ModeleSkinne) {
  int chargements = 0;
  auto ancien = TKvOnglet::ChargeurImages();
  TKvOnglet::ChargeurImages() = [&](std::string_view) {
    ++chargements;
    return QImage(12, 2, QImage::Format_ARGB32);
  };
  {
    TGroupesControles groupes;
    auto* groupe = Creer<TKvGroupeDeTravail>(&groupes, "G").release();
    auto* onglet = Creer<TKvOnglet>(groupe->Onglets(), "O").release();
    TKvPngImage* image = onglet->Image("ImageListe");
    EXPECT_EQ(onglet->Image("ImageListe"), image);
    EXPECT_EQ(chargements, 1);
    onglet->Image("AutreImage");
    EXPECT_EQ(chargements, 2);
    auto* affichage = Creer<TKvAffichage>(onglet->Affichages(), "A").release();
    EXPECT_FALSE(affichage->PossedeImage());
    affichage->SetImage(image);
    EXPECT_EQ(affichage->GetImage(), image);
    EXPECT_EQ(affichage->ClasseReference(), nullptr);
    // Both take the groups' default query.
    EXPECT_TRUE(affichage->Selectionner(true, 0));
    EXPECT_EQ(groupes.Demandes, (std::vector<std::string>{"O", "A"}));
    // Grey display: the fixed grey set, changes ignored meanwhile.
    TJeuxCouleurs jeu;
    jeu.CouleurMoyen1 = 0x00123456;
    groupe->SetJeuCouleurs(jeu);
    groupes.SetAffichageEnGris(true);
    EXPECT_EQ(groupe->GetCouleurFond(), JeuCouleursGris().CouleurMoyen1);
    TJeuxCouleurs autre;
    autre.CouleurMoyen1 = 0x00654321;
    groupe->SetJeuCouleurs(autre);
    groupes.SetAffichageEnGris(false);
    EXPECT_EQ(groupe->GetCouleurFond(), 0x00123456);
  }
  // Without groups collection, the work group's own query.
  auto groupeSeul = Creer<TKvGroupeDeTravail>(nullptr, "SEUL");
  int demandes = 0;
  groupeSeul->SurAvantSelection =
      TMethode<TEvenementAvantSelectionObjetAffichage>(&demandes, [&](TObjetAffichage*, intptr_t, bool& AAccepter) {
        ++demandes;
        AAccepter = false;
      });
  auto* ongletSeul = Creer<TKvOnglet>(groupeSeul->Onglets(), "O").release();
  EXPECT_FALSE(ongletSeul->Selectionner(false, 0));
  EXPECT_EQ(demandes, 1);
  TKvOnglet::ChargeurImages() = ancien;
}

class TFrameListe : public TKvSkinFrame {
 public:
  using TKvSkinFrame::TKvSkinFrame;
};
class TFrameUtilisateurs : public TKvSkinFrame {
 public:
  using TKvSkinFrame::TKvSkinFrame;
};

TEST_F(Controles, ClasseControleAffichage) {
  TypeClasseFrame liste = ClasseFrameDe<TFrameListe>("TFrameListe");
  TypeClasseFrame utilisateurs = ClasseFrameDe<TFrameUtilisateurs>("TFrameUtilisateurs");
  RecenserClasseFrame(liste);
  RecenserClasseFrame(utilisateurs);
  EXPECT_EQ(ClasseFrameDuNom("TFrameListe"), liste);
  EXPECT_EQ(ClasseFrameDuNom("Inconnue"), nullptr);
  EXPECT_TRUE(liste->HeriteDe(ClasseFrameDeBase()));

  TGroupesControles groupes;
  auto* groupe = Creer<TKvGroupeDeTravail>(&groupes, "G").release();
  auto* onglet = Creer<TKvOnglet>(groupe->Onglets(), "O").release();
  auto* sans = Creer<TAffichageZK>(onglet->Affichages(), "SANS").release();
  auto* avec = Creer<TAffichageZK>(onglet->Affichages(), "AVEC").release();
  QWidget hote;
  // Never set: activating the display makes no frame.
  std::vector<QWidget*> frames;
  auto activer = [&](TObjetAffichage* a) {
    ASSERT_TRUE(a->Selectionner(true, 0));
    frames.push_back(CreerControleAffichage(a, &hote));
  };
  EXPECT_EQ(sans->ClasseControle(), nullptr);
  activer(sans);
  EXPECT_EQ(frames.back(), nullptr);
  // Set twice: the second class in both fields.
  TAffichageZK::DefinirClasseControle(avec, liste);
  TAffichageZK::DefinirClasseControle(avec, utilisateurs);
  EXPECT_EQ(avec->ClasseControle(), utilisateurs);
  EXPECT_EQ(avec->ClasseReference(), utilisateurs);
  activer(avec);
  ASSERT_NE(frames.back(), nullptr);
  EXPECT_NE(dynamic_cast<TFrameUtilisateurs*>(frames.back()), nullptr);
  EXPECT_EQ(frames.back()->parentWidget(), &hote);
}

}  // namespace
}  // namespace korvo
