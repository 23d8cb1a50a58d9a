// Owner-drawn popup menus: titles, item heights and the last item's foot, checked items, the animation setting, the
// popup's order and the bar-like placement, the skinned menu's colours, the flat rounded window (pixels and
// screenshots).
#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <cstdlib>
#include <vector>

#include "ApplicationQtEssai.h"
#include "CapturesEssai.h"
#include "Librairies/DialoguesKorvo/KvConstantes.h"
#include "Librairies/DialoguesKorvo/KvPopupMenu.h"
#include "Librairies/DialoguesKorvo/KvWidgetSkinnable.h"
#include "Librairies/DialoguesKorvo/KvbsSkinData.h"
#include "Librairies/DialoguesKorvo/MenuUtilitaires.h"

namespace korvo {
namespace {

class PopupMenu : public essai::TEssaiQt {};

QColor Q(TColor c) { return TKvbsSkinData::VersQColor(c); }

bool AUnPres(const QColor& a, TColor b) {
  const QColor c = Q(b);
  return std::abs(a.red() - c.red()) <= 1 && std::abs(a.green() - c.green()) <= 1 && std::abs(a.blue() - c.blue()) <= 1;
}

bool AUnPres(TColor a, TColor b) { return AUnPres(Q(a), b); }

int CompterPixels(const QImage& AImage, const QRect& AZone, const QColor& ACouleur) {
  int n = 0;
  for (int y = AZone.top(); y <= AZone.bottom(); ++y)
    for (int x = AZone.left(); x <= AZone.right(); ++x)
      if (AImage.pixelColor(x, y) == ACouleur) ++n;
  return n;
}

QIcon IconeCarree(const QColor& ACouleur) {
  QPixmap pixmap(16, 16);
  pixmap.fill(ACouleur);
  return QIcon(pixmap);
}

// The menu shown without blocking, laid out and painted.
QImage Afficher(TKvPopupMenu& AMenu) {
  AMenu.popup(QPoint(20, 20));
  QApplication::processEvents();
  return AMenu.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The picture as the screen shows it: pixels outside the window's mask in white.
QImage SelonMasque(const TKvPopupMenu& AMenu, QImage AImage) {
  const QRegion masque = AMenu.mask();
  if (masque.isEmpty()) return AImage;
  for (int y = 0; y < AImage.height(); ++y)
    for (int x = 0; x < AImage.width(); ++x)
      if (!masque.contains(QPoint(x, y))) AImage.setPixelColor(x, y, Qt::white);
  return AImage;
}

TEST_F(PopupMenu, TitreHauteursEtPied) {
  TKvPopupMenu menu;
  menu.SetEndGradientColor(0x00FFFFFF);  // green to white: the text is the only dark ink
  QAction* titre = menu.addAction(QStringLiteral("Titre && suite"));
  QAction* ouvrir = menu.addAction(QStringLiteral("Ouvrir"));
  TKvPopupMenu::SetOnClick(ouvrir, [] {});
  QAction* separateur = menu.addSeparator();
  QAction* fermer = menu.addAction(QStringLiteral("Fermer"));
  TKvPopupMenu::SetOnClick(fermer, [] {});
  EXPECT_TRUE(TKvPopupMenu::EstTitre(titre));
  EXPECT_FALSE(TKvPopupMenu::EstTitre(ouvrir));
  EXPECT_FALSE(TKvPopupMenu::EstTitre(separateur));
  ASSERT_NE(TMenuUtilitaires::DrawItemEvent(titre), nullptr);  // installed when added

  const QFont police = menu.PoliceItem(titre);
  EXPECT_EQ(police.family(), QStringLiteral("Arial"));
  EXPECT_EQ(police.pointSize(), 8);
  EXPECT_TRUE(police.bold());

  QImage image = Afficher(menu);
  const QRect rTitre = menu.actionGeometry(titre), rOuvrir = menu.actionGeometry(ouvrir),
              rSeparateur = menu.actionGeometry(separateur), rFermer = menu.actionGeometry(fermer);
  EXPECT_EQ(rTitre.height(), 25);  // the first item is 4 pixels taller
  EXPECT_EQ(rOuvrir.height(), 21);
  EXPECT_EQ(rSeparateur.height(), 21);
  EXPECT_EQ(rFermer.height(), 21);
  EXPECT_EQ(menu.height(), rFermer.bottom() + 1 + 7);
  // The last item's background (the gradient, green on its left) runs 7 pixels below it; the menu's own brush is
  // the gradient's end colour (white).
  for (int y = rFermer.bottom() + 1; y <= rFermer.bottom() + 7; ++y)
    EXPECT_EQ(image.pixelColor(0, y), QColor(0, 128, 0)) << y;
  EXPECT_EQ(image.pixelColor(0, rFermer.bottom() - 3), QColor(0, 128, 0));

  // The title's ink is centred beside the bar.
  int gauche = image.width(), droite = -1;
  for (int y = rTitre.top() + 4; y <= rTitre.bottom(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (x >= menu.BarWidth() && qGray(image.pixel(x, y)) < 40) {
        gauche = std::min(gauche, x);
        droite = std::max(droite, x);
      }
  ASSERT_LT(gauche, droite);
  EXPECT_NEAR((gauche + droite) / 2.0, (menu.BarWidth() + rTitre.right()) / 2.0, 3.0);

  // Never highlighted; an ordinary item is.
  const QColor rouge(255, 0, 0);
  menu.setActiveAction(titre);
  image = menu.grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(CompterPixels(image, rTitre, rouge), 0);
  essai::EnregistrerCapture(image, "titre_non_surligne");
  TKvPopupMenu::SetOnClick(titre, [] {});
  EXPECT_FALSE(TKvPopupMenu::EstTitre(titre));
  EXPECT_NE(menu.PoliceItem(titre), menu.FontMenuTitre());
  menu.setActiveAction(titre);
  image = menu.grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_GT(CompterPixels(image, rTitre, rouge), rTitre.width() * 10);
  EXPECT_EQ(image.pixelColor(rTitre.left(), rTitre.top()), QColor(255, 0, 255));  // the highlight's frame
  menu.close();
}

TEST_F(PopupMenu, ElementsCoches) {
  TKvPopupMenu menu;
  menu.SetCheckedColor(0x0000FFFF);  // yellow
  menu.addAction(QStringLiteral("Premier"));
  QAction* avecImage = menu.addAction(IconeCarree(QColor(0, 0, 255)), QStringLiteral("Avec image"));
  QAction* sansImage = menu.addAction(QStringLiteral("Sans image"));
  for (QAction* a : {avecImage, sansImage}) {
    a->setCheckable(true);
    a->setChecked(true);
    TKvPopupMenu::SetOnClick(a, [] {});
  }
  const QImage image = Afficher(menu);
  const QRect r = menu.actionGeometry(avecImage);
  const int x = r.left() + 4, haut = r.top();
  // The black frame from (x - 2, top + 1) to (x + 16, top + 19): 19 × 19.
  for (int i = 0; i < 19; ++i) {
    EXPECT_EQ(image.pixelColor(x - 2 + i, haut + 1), QColor(0, 0, 0)) << i;
    EXPECT_EQ(image.pixelColor(x - 2 + i, haut + 19), QColor(0, 0, 0)) << i;
    EXPECT_EQ(image.pixelColor(x - 2, haut + 1 + i), QColor(0, 0, 0)) << i;
    EXPECT_EQ(image.pixelColor(x + 16, haut + 1 + i), QColor(0, 0, 0)) << i;
  }
  EXPECT_NE(image.pixelColor(x + 17, haut + 10), QColor(0, 0, 0));
  EXPECT_EQ(image.pixelColor(x - 1, haut + 2), QColor(255, 255, 0));  // the checked colour
  EXPECT_EQ(image.pixelColor(x + 8, haut + 10), QColor(0, 0, 255));   // the image over it
  // Without image: the check mark.
  const QRect s = menu.actionGeometry(sansImage);
  EXPECT_GT(CompterPixels(image, QRect(s.left() + 4, s.top() + 3, 13, 13), QColor(0, 0, 0)), 8);
  EXPECT_EQ(ImageCocheMenu().size(), QSize(13, 13));
  essai::EnregistrerCapture(image, "elements_coches");
  menu.close();
}

TEST_F(PopupMenu, AnimationOrdreEtPlacement) {
  TKvPopupMenu menu;
  menu.SetMenuAnimation(kMaTopToBottom | kMaLeftToRight);
  EXPECT_EQ(menu.MenuAnimation(), kMaNone);
  QAction* item = menu.addAction(QStringLiteral("Un élément assez long pour le menu"));
  TKvPopupMenu::SetOnClick(item, [] {});
  menu.SetPositionnementLikeBarMenu(true);
  std::vector<std::string> journal;
  menu.OnInitBeforePopup = [&](TKvPopupMenu*) { journal.push_back("avant"); };
  menu.OnPopupClosed = [&](TKvPopupMenu*) { journal.push_back("ferme"); };
  QApplication::setEffectEnabled(Qt::UI_General, true);
  QApplication::setEffectEnabled(Qt::UI_AnimateMenu, true);
  ASSERT_TRUE(QApplication::isEffectEnabled(Qt::UI_AnimateMenu));
  const QRect ecran = QGuiApplication::primaryScreen()->geometry();
  QRect pendant;
  bool animationPendant = true, enPopupPendant = false;
  QTimer::singleShot(0, &menu, [&] {
    journal.push_back("pendant");
    pendant = menu.geometry();
    animationPendant = QApplication::isEffectEnabled(Qt::UI_AnimateMenu);
    enPopupPendant = menu.EnPopup();
    menu.close();
  });
  menu.Popup(ecran.left() + ecran.width() - 10, 50);
  EXPECT_EQ(journal, (std::vector<std::string>{"avant", "pendant", "ferme"}));
  EXPECT_FALSE(animationPendant);
  EXPECT_TRUE(enPopupPendant);
  EXPECT_FALSE(menu.EnPopup());
  EXPECT_TRUE(QApplication::isEffectEnabled(Qt::UI_AnimateMenu));
  // Flush with the monitor's right edge, at the popup y.
  EXPECT_EQ(pendant.left() + pendant.width(), ecran.left() + ecran.width());
  EXPECT_EQ(pendant.top(), 50);
  QApplication::setEffectEnabled(Qt::UI_AnimateMenu, false);
  QApplication::setEffectEnabled(Qt::UI_General, false);
}

TEST_F(PopupMenu, MenuSkinne) {
  // From a control without skin: the menu's own colours.
  QWidget sansSkin;
  TKvSkinPopupMenu menu(&sansSkin);
  QTimer::singleShot(0, &menu, [&] { menu.close(); });
  menu.Popup(10, 10);
  EXPECT_EQ(menu.Color(), 0x00008000u);
  EXPECT_EQ(menu.EndGradientColor(), 0u);
  EXPECT_EQ(menu.BarWidth(), 20);

  // From "Souris".
  TKvbsSkinData skin;
  skin.SetSkinJeuxCouleurs(JeuCouleursSouris());
  const TJeuxCouleurs& jeu = skin.SkinJeuxCouleurs();
  TKvWidgetSkinnable<QWidget> fenetre;
  fenetre.SetKvSkinData(&skin);
  QWidget champ(&fenetre);
  TKvSkinPopupMenu skinne(&fenetre);
  skinne.SetPopupComponent(&champ);
  skinne.addAction(QStringLiteral("Menu"));  // a title
  QAction* copier = skinne.addAction(QStringLiteral("&Copier"));
  TKvPopupMenu::SetOnClick(copier, [] {});
  copier->setShortcut(QKeySequence(QStringLiteral("Ctrl+C")));
  QAction* coller = skinne.addAction(QStringLiteral("Co&ller"));
  TKvPopupMenu::SetOnClick(coller, [] {});
  skinne.addSeparator();
  for (const char* texte : {"Afficher la grille", "Afficher les images"}) {
    QAction* coche = skinne.addAction(QString::fromUtf8(texte));
    TKvPopupMenu::SetOnClick(coche, [] {});
    coche->setCheckable(true);
    coche->setChecked(true);
  }
  skinne.actions().back()->setIcon(IconeCarree(QColor(90, 90, 90)));
  QImage capture;
  QTimer::singleShot(0, &skinne, [&] {
    skinne.setActiveAction(coller);
    capture = skinne.grab().toImage().convertToFormat(QImage::Format_RGB32);
    skinne.close();
  });
  skinne.Popup(30, 30);
  EXPECT_TRUE(AUnPres(skinne.Color(), jeu.CouleurLight));
  EXPECT_TRUE(AUnPres(skinne.BarColor(), jeu.CouleurLight));
  EXPECT_TRUE(AUnPres(skinne.EndGradientColor(), jeu.CouleurMoyen1));
  EXPECT_EQ(skinne.BarWidth(), 10);
  EXPECT_EQ(skinne.SelectedColor(), jeu.CouleurFoncee);
  EXPECT_EQ(skinne.SelectedBorderColor(), jeu.CouleurMoyen1);
  EXPECT_EQ(skinne.SeparatorColor(), jeu.CouleurFoncee);
  ASSERT_FALSE(capture.isNull());
  // The menu is as wide as its widest item's measure: caption + shortcut + bar + 20.
  const QFontMetrics mesure(skinne.PoliceItem(copier));
  EXPECT_EQ(skinne.width(), mesure.horizontalAdvance(QStringLiteral("Afficher les images")) + 10 + 20);
  EXPECT_GE(skinne.width(), mesure.horizontalAdvance(QStringLiteral("Copier")) +
                                mesure.horizontalAdvance(QKeySequence(QStringLiteral("Ctrl+C")).toString()) + 30);
  // The drawn gradient runs from the light shade to the medium one, within one unit.
  const QRect premier = skinne.actionGeometry(skinne.actions().front());
  EXPECT_TRUE(AUnPres(capture.pixelColor(0, premier.top() + 1), jeu.CouleurLight));
  EXPECT_TRUE(AUnPres(capture.pixelColor(premier.right(), premier.top() + 1), jeu.CouleurMoyen1));
  essai::EnregistrerCapture(SelonMasque(skinne, capture).scaled(capture.size() * 2), "menu_skinne");

  // The flat one: no gradient, the set's medium shade.
  TKvSkinPopupMenu plat(&fenetre);
  plat.SetDegrade(false);
  plat.addAction(QStringLiteral("Plat"));
  for (const char* texte : {"Annuler", "Couper", "Copier"}) TKvPopupMenu::SetOnClick(plat.addAction(texte), [] {});
  QTimer::singleShot(0, &plat, [&] {
    capture = plat.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(plat.mask().contains(QPoint(0, 0)));  // the square top-left corner
    EXPECT_FALSE(plat.mask().contains(QPoint(plat.width() - 1, 0)));
    EXPECT_FALSE(plat.mask().contains(QPoint(plat.width() - 1, plat.height() - 1)));
    EXPECT_TRUE(plat.mask().contains(QPoint(plat.width() / 2, plat.height() / 2)));
    capture = SelonMasque(plat, capture);
    plat.close();
  });
  plat.Popup(30, 30);
  EXPECT_EQ(plat.Color(), jeu.CouleurMoyen1);
  EXPECT_EQ(plat.BarColor(), jeu.CouleurMoyen1);
  EXPECT_EQ(capture.pixelColor(plat.BarWidth() + 5, 12), Q(jeu.CouleurMoyen1));
  EXPECT_EQ(capture.pixelColor(capture.width() - 1, 0), QColor(Qt::white));
  essai::EnregistrerCapture(capture.scaled(capture.size() * 2), "menu_plat");
}

TEST_F(PopupMenu, SousMenuEtDroiteAGauche) {
  TKvPopupMenu menu;
  menu.SetDegrade(false);
  TKvPopupMenu* sousMenu = menu.AjouterSousMenu(QStringLiteral("Plus"));
  QAction* dedans = sousMenu->addAction(QStringLiteral("Dedans"));
  TKvPopupMenu::SetOnClick(dedans, [] {});
  // The sub-menu's item carries the handlers of the menu: its colours.
  menu.SetColor(0x00CCCCCC);
  sousMenu->SetColor(0x000000FF);
  sousMenu->popup(QPoint(5, 5));
  QApplication::processEvents();
  QImage image = sousMenu->grab().toImage();
  EXPECT_EQ(image.pixelColor(menu.BarWidth() + 2, 10), QColor(0xCC, 0xCC, 0xCC));
  sousMenu->close();

  // Right to left: the bar on the right, the text right-aligned beside it.
  TKvPopupMenu inverse;
  inverse.SetDegrade(false);
  inverse.setLayoutDirection(Qt::RightToLeft);
  inverse.SetBarColor(0x00FF0000);  // blue
  QAction* item = inverse.addAction(QStringLiteral("Texte"));
  TKvPopupMenu::SetOnClick(item, [] {});
  image = Afficher(inverse);
  const QRect r = inverse.actionGeometry(item);
  EXPECT_EQ(image.pixelColor(r.right() - 2, r.top() + 10), QColor(0, 0, 255));
  EXPECT_EQ(image.pixelColor(r.left() + 2, r.top() + 10), QColor(0, 128, 0));
  int encreDroite = -1;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = 0; x < r.right() - inverse.BarWidth(); ++x)
      if (qGray(image.pixel(x, y)) < 60) encreDroite = std::max(encreDroite, x);
  EXPECT_GT(encreDroite, r.right() - inverse.BarWidth() - 6);
  inverse.close();
}

}  // namespace
}  // namespace korvo
