// The tab strips: the layout rules as a table (widths per text mode, the 40-pixel minimum, right alignment, a work
// group's tab with its displays), the hover timer; then offscreen: an invisible current element replaced by the
// last visible one, short captions when the captions do not fit and back, the hover menu at 1,500 ms on a test
// clock and at once after a recent close, the forgotten caption, a refused activation, the display buttons, with
// the screenshots of a strip and of its hover menu.
#include <gtest/gtest.h>

#include <QtGui/QAction>
#include <QtGui/QCursor>
#include <QtGui/QPainter>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <memory>
#include <string>
#include <vector>

#include "ApplicationQtEssai.h"
#include "CapturesEssai.h"
#include "Librairies/DialoguesKorvo/KvFlatBoutonImage.h"
#include "Librairies/DialoguesKorvo/KvPngImage.h"
#include "Librairies/DialoguesKorvo/KvPopupMenu.h"
#include "Librairies/DialoguesKorvo/KvbsSkinData.h"
#include "ServeurGraphique/Ecrans/DispositionOnglets.h"
#include "ServeurGraphique/Ecrans/KvControleOnglets.h"
#include "ServeurGraphique/Ecrans/KvOngletsSkinnes.h"

namespace korvo {
namespace {

TEST(DispositionOnglets, Largeurs) {
  struct TCas {
    const char* Nom;
    int Obtenu, Attendu;
  };
  const TCas cas[] = {
      {"texte + marge + rayon", LargeurOnglet(50, 10, 13), 73},
      {"texte plus court que les marges: 40", LargeurOnglet(5, 10, 13), 40},
      {"texte vide: 40", LargeurOnglet(0, 6, 5), 40},
      {"onglet courant sans affichage", LargeurGraphicOnglet(60, 0, true, 6, 5), 60},
      {"onglet courant, 3 affichages", LargeurGraphicOnglet(60, 3, true, 6, 5), 60 + 54 + 40},
      {"onglet courant, 1 affichage", LargeurGraphicOnglet(60, 1, true, 6, 5), 60 + 18 + 20},
      {"non courant: le texte l'emporte", LargeurGraphicOnglet(60, 3, false, 6, 5), 60},
      {"non courant: les carres l'emportent", LargeurGraphicOnglet(40, 6, false, 6, 5), 5 + 12 + 42 - 2},
      {"courant dans une bande inactive", LargeurGraphicOnglet(40, 6, false, 6, 5), 57},
      {"total", LargeurTotaleOnglets({73, 40, 60}, 5), 8 + 173 - 10},
      {"total d'un seul", LargeurTotaleOnglets({73}, 5), 81},
      {"mode 0 quand le total tient", ChoisirModeTexte({73, 40, 60}, 5, 172), 0},
      {"mode 1 quand il touche le bord", ChoisirModeTexte({73, 40, 60}, 5, 171), 1},
      {"haut d'un bouton de 18 sur 21", HautBoutonAffichage(21, 18), 4},
  };
  for (const TCas& c : cas) EXPECT_EQ(c.Obtenu, c.Attendu) << c.Nom;
  EXPECT_EQ(PositionsOnglets({73, 40, 60}, 5, false, 300), (std::vector<int>{8, 76, 111}));
  // From the right: the last element ends at the width − 8.
  EXPECT_EQ(PositionsOnglets({73, 40, 60}, 5, true, 300), (std::vector<int>{129, 197, 232}));
  EXPECT_EQ(PositionsOnglets({73, 40, 60}, 0, true, 300), (std::vector<int>{119, 192, 232}));
  EXPECT_EQ(PositionsBoutonsAffichages(100, 60, {18, 18, 20}), (std::vector<int>{170, 198, 226}));
}

TEST(DispositionOnglets, MinuterieSurvol) {
  TMinuterieSurvol m;
  EXPECT_FALSE(m.Entrer(0));
  for (int i = 0; i < 14; ++i) EXPECT_FALSE(m.Tic()) << i;
  EXPECT_TRUE(m.Tic());  // 1,500 ms
  EXPECT_FALSE(m.Active());
  EXPECT_FALSE(m.Tic());
  m.Fermeture(10000);
  EXPECT_TRUE(m.Entrer(11499));  // closed less than 1,500 ms before: at once
  m.Fermeture(20000);
  EXPECT_FALSE(m.Entrer(21500));
  EXPECT_TRUE(m.Active());
  m.Arreter();
  EXPECT_FALSE(m.Tic());
}

class TGroupesOnglets : public TGroupesDeTravail {
 public:
  TGroupesOnglets() : TGroupesDeTravail(nullptr) {}
  void OnQueryActivation(TObjetAffichage*, intptr_t, bool& AAccepter) override { AAccepter = !Refuser; }
  bool Refuser = false;
};

TJeuxCouleurs JeuBleu() {
  TJeuxCouleurs jeu;
  jeu.CouleurLight = 0x00FAF0E8;
  jeu.CouleurLegere = 0x00EED8C8;
  jeu.CouleurLegere2 = 0x00E8C8B0;
  jeu.CouleurClaire = 0x00E0B898;
  jeu.CouleurMoyen1 = 0x00D6A27A;
  jeu.CouleurMoyen2 = 0x00C4885C;
  jeu.CouleurFoncee = 0x00A0643A;
  jeu.CouleurSombre = 0x006E3C1E;
  jeu.Nom = "Bleu";
  return jeu;
}

// A six-state strip of 18 × 18 squares: a rounded picture of that colour, the fifth square a little lighter.
QImage BandeBouton(const QColor& ACouleur) {
  QImage image(6 * 18, 18, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  for (int i = 0; i < 6; ++i) {
    p.setBrush(i == 4 ? ACouleur.lighter(130) : (i == 1 ? QColor(160, 160, 160) : ACouleur));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(i * 18 + 2, 2, 14, 14), 3, 3);
    p.fillRect(i * 18 + 6, 8, 6, 2, Qt::white);
  }
  return image;
}

QString Libelle(const char* ATexte) { return QString::fromUtf8(ATexte); }

// PRINCIPAL: "Plannings" (Liste, Carte without caption, Publication), "Sécurité" (Règles), "Utilisateurs" (none).
struct TModele {
  std::vector<std::unique_ptr<TKvPngImage>> Images;
  TGroupesOnglets Groupes;
  TKvGroupeDeTravail* Groupe = Creer<TKvGroupeDeTravail>(&Groupes, "PRINCIPAL").release();
  TKvOnglet* Plangs = Onglet("PLANGS", "Plannings", "Plan.");
  TKvOnglet* Secu = Onglet("SECU", "Sécurité", "Sécu.");
  TKvOnglet* Users = Onglet("USERS", "Utilisateurs", "U");
  TAffichage* Liste = Affichage(Plangs, "LISTE", "Liste des plannings", QColor(40, 120, 200));
  TAffichage* Carte = Affichage(Plangs, "CARTE", "", QColor(200, 120, 40));
  TAffichage* Publi = Affichage(Plangs, "PUBLI", "Publication", QColor(60, 160, 60));
  TAffichage* Regles = Affichage(Secu, "REGLES", "Règles", QColor(160, 60, 160));

  TModele() {
    Groupe->SetJeuCouleurs(JeuBleu());
    Plangs->Affichages()->SetAffichageCourant(Liste);
    Secu->Affichages()->SetAffichageCourant(Regles);
  }
  TKvOnglet* Onglet(const char* AID, const char* ALibelle, const char* ACourt) {
    TKvOnglet* o = Creer<TKvOnglet>(Groupe->Onglets(), AID).release();
    o->SetLibelle(0, ALibelle);
    o->SetLibelle(1, ACourt);
    o->SetLibelle(2, std::string("Onglet ") + ALibelle);
    return o;
  }
  TAffichage* Affichage(TOnglet* AOnglet, const char* AID, const char* ALibelle, const QColor& ACouleur) {
    Images.push_back(std::make_unique<TKvPngImage>(BandeBouton(ACouleur)));
    TAffichage* a = Creer<TAffichage>(AOnglet->Affichages(), AID).release();
    a->SetLibelle(0, ALibelle);
    a->SetLibelle(2, ALibelle);
    a->SetImage(Images.back().get());
    return a;
  }
};

class Onglets : public essai::TEssaiQt {};

TEST_F(Onglets, CourantInvisibleRemplaceParLeDernierVisible) {
  TModele m;
  TSetupObjetAffichage::SetVisible(m.Users, false);
  m.Groupe->Onglets()->SetOngletCourant(m.Users);
  TKvControleOngletsEtAffichages bande;
  bande.resize(600, bande.height());
  std::vector<std::string> activations;
  bande.OnPageActivate = [&](QObject*, TObjetAffichage* o) { activations.push_back(o->GetIdent()); };
  bande.AfficherOnglets(m.Groupe);
  EXPECT_EQ(m.Groupe->Onglets()->GetOngletCourant(), m.Secu);
  EXPECT_EQ(bande.Onglets().size(), 2u);
  EXPECT_EQ(activations, (std::vector<std::string>{"SECU"}));
  EXPECT_EQ(bande.GetGraphicsObjetAffichage(m.Users), nullptr);
  // Colours taken from the group.
  EXPECT_EQ(bande.Couleur(), JeuBleu().CouleurMoyen1);
  EXPECT_EQ(bande.CouleurNonSelectionne(), JeuBleu().CouleurMoyen1);
  EXPECT_EQ(bande.CouleurPolice(2), JeuBleu().CouleurLegere);
  EXPECT_EQ(bande.height(), 21 + 3 + 15);
}

TEST_F(Onglets, LibellesCourtsQuandIlsNeTiennentPas) {
  TModele m;
  TKvControleCollectionAffichage bande;
  bande.resize(600, bande.height());
  bande.show();
  bande.SetCollection(m.Groupe->Onglets());
  EXPECT_EQ(bande.ModeTexte(), 0);
  const std::vector<TGraphicTab*> onglets = bande.Onglets();
  ASSERT_EQ(onglets.size(), 3u);
  EXPECT_EQ(onglets[0]->Texte(), Libelle("Plannings"));
  EXPECT_EQ(onglets[0]->x(), 8);
  EXPECT_EQ(onglets[1]->x(), onglets[0]->x() + onglets[0]->width() - 5);
  for (TGraphicTab* t : onglets)
    EXPECT_EQ(t->width(), LargeurOnglet(t->LargeurTexte(0), 10, 13)) << t->Texte().toStdString();
  bande.resize(120, bande.height());
  EXPECT_EQ(bande.ModeTexte(), 1);
  EXPECT_EQ(onglets[1]->Texte(), Libelle("Sécu."));
  EXPECT_EQ(onglets[1]->width(), LargeurOnglet(onglets[1]->LargeurTexte(1), 10, 13));
  // A text shorter than the margins: 40 pixels.
  EXPECT_EQ(onglets[2]->Texte(), Libelle("U"));
  EXPECT_EQ(onglets[2]->width(), 40);
  bande.resize(600, bande.height());
  EXPECT_EQ(bande.ModeTexte(), 0);
  EXPECT_EQ(onglets[1]->Texte(), Libelle("Sécurité"));
  // From the right: the last element's tab ends 8 pixels before the edge.
  bande.SetAlignement(TLeftRight::taRightJustify);
  bande.Disposer();
  EXPECT_EQ(onglets[2]->x() + onglets[2]->width(), 600 - 8);
}

TEST_F(Onglets, ActivationRefuseeNeChangeRien) {
  TModele m;
  m.Groupe->Onglets()->SetOngletCourant(m.Plangs);
  TKvControleOngletsEtAffichages bande;
  bande.resize(600, bande.height());
  bande.AfficherOnglets(m.Groupe);
  int activations = 0, demandes = 0;
  bool refuser = true;
  bande.OnPageActivate = [&](QObject*, TObjetAffichage*) { ++activations; };
  bande.OnQueryPageActivate = [&](QObject*, TObjetAffichage*, bool& AActiver) {
    ++demandes;
    AActiver = !refuser;
  };
  TGraphicTab* secu = bande.GetGraphicsObjetAffichage(m.Secu);
  ASSERT_NE(secu, nullptr);
  const QRect avant = secu->geometry();
  bande.ClicOnglet(secu);
  EXPECT_EQ(demandes, 1);
  EXPECT_EQ(activations, 0);
  EXPECT_EQ(m.Groupe->Onglets()->GetOngletCourant(), m.Plangs);
  EXPECT_EQ(secu->geometry(), avant);
  EXPECT_EQ(bande.Boutons().size(), 3u);
  // The model's own query may refuse too.
  refuser = false;
  m.Groupes.Refuser = true;
  bande.ClicOnglet(secu);
  EXPECT_EQ(activations, 0);
  EXPECT_EQ(m.Groupe->Onglets()->GetOngletCourant(), m.Plangs);
  m.Groupes.Refuser = false;
  bande.ClicOnglet(secu);
  EXPECT_EQ(activations, 1);
  EXPECT_EQ(m.Groupe->Onglets()->GetOngletCourant(), m.Secu);
  EXPECT_EQ(bande.Boutons().size(), 1u);
  // The current tab clicked again: nothing asked.
  bande.ClicOnglet(secu);
  EXPECT_EQ(demandes, 3);
  // By address: the element activated with its parents, its first-level tab answered.
  activations = 0;
  EXPECT_EQ(bande.AllerAAdresse("PLANGS.CARTE", false), bande.GetGraphicsObjetAffichage(m.Plangs));
  EXPECT_EQ(m.Groupe->Onglets()->GetOngletCourant(), m.Plangs);
  EXPECT_EQ(m.Plangs->Affichages()->GetAffichageCourant(), m.Carte);
  EXPECT_EQ(activations, 1);
  EXPECT_EQ(bande.AllerAAdresse("PLANGS.RIEN", false), nullptr);
  m.Groupes.Refuser = true;
  EXPECT_EQ(bande.AllerAAdresse("SECU", true), nullptr);
  EXPECT_EQ(m.Groupe->Onglets()->GetOngletCourant(), m.Plangs);
  m.Groupes.Refuser = false;
}

TEST_F(Onglets, BoutonsAffichagesEtCapture) {
  TModele m;
  m.Groupe->Onglets()->SetOngletCourant(m.Plangs);
  QWidget fenetre;
  fenetre.resize(560, 60);
  auto* bande = new TKvControleOngletsEtAffichages(&fenetre);
  bande->setGeometry(0, 10, 560, bande->height());
  std::vector<std::string> affichages;
  bande->OnAffichageActivate = [&](QObject*, TObjetAffichage* o) { affichages.push_back(o->GetIdent()); };
  bande->AfficherOnglets(m.Groupe);
  fenetre.show();
  QTest::qWait(60);  // the buttons appear one after another
  EXPECT_EQ(affichages, (std::vector<std::string>{"LISTE"}));
  const std::vector<TKvFlatBoutonImage*>& boutons = bande->Boutons();
  ASSERT_EQ(boutons.size(), 3u);
  TGraphicTab* plangs = bande->GetGraphicsObjetAffichage(m.Plangs);
  const int texte = LargeurOnglet(plangs->LargeurTexte(0), 6, 5);
  EXPECT_EQ(plangs->width(), texte + 3 * 18 + 40);
  EXPECT_EQ(boutons[0]->x(), plangs->x() + texte + 10);
  EXPECT_EQ(boutons[1]->x(), boutons[0]->x() + 18 + 10);
  for (TKvFlatBoutonImage* b : boutons) EXPECT_TRUE(b->isVisible());
  EXPECT_TRUE(boutons[0]->GetDown());
  // A non-current tab of d displays: the wider of its text and its squares.
  TGraphicTab* secu = bande->GetGraphicsObjetAffichage(m.Secu);
  EXPECT_EQ(secu->width(), std::max(LargeurOnglet(secu->LargeurTexte(0), 6, 5), 5 + 12 + 7 - 2));
  bande->ClicBouton(boutons[2]);
  EXPECT_EQ(affichages, (std::vector<std::string>{"LISTE", "PUBLI"}));
  EXPECT_EQ(m.Plangs->Affichages()->GetAffichageCourant(), m.Publi);
  EXPECT_TRUE(boutons[2]->GetDown());
  EXPECT_FALSE(boutons[0]->GetDown());
  // Refused: the current display's button stays down.
  bande->OnQueryPageActivate = [](QObject*, TObjetAffichage*, bool& AActiver) { AActiver = false; };
  boutons[1]->Click();
  EXPECT_EQ(m.Plangs->Affichages()->GetAffichageCourant(), m.Publi);
  EXPECT_TRUE(boutons[2]->GetDown());
  EXPECT_FALSE(boutons[1]->GetDown());
  bande->OnQueryPageActivate = nullptr;
  QApplication::processEvents();
  const QImage image = fenetre.grab().toImage();
  essai::EnregistrerCapture(image, "bande_trois_onglets");
  essai::EnregistrerCapture(image.scaled(image.size() * 3), "bande_trois_onglets_x3");
  // The band under the tabs: the dark stripe, then the light band.
  const int h = bande->y() + bande->height();
  EXPECT_EQ(image.pixelColor(20, h - 13), TKvbsSkinData::VersQColor(JeuBleu().CouleurSombre));
  EXPECT_EQ(image.pixelColor(20, h - 5), TKvbsSkinData::VersQColor(JeuBleu().CouleurLight));
  // Disabling frees the buttons and clears the current tab.
  bande->setEnabled(false);
  EXPECT_TRUE(bande->Boutons().empty());
  EXPECT_EQ(m.Groupe->Onglets()->GetOngletCourant(), nullptr);
  // Enabled again: each tab only when its element is active; an inactive tab is not activated by a click.
  TSetupObjetAffichage::SetActif(m.Users, false);
  bande->setEnabled(true);
  TGraphicTab* users = bande->GetGraphicsObjetAffichage(m.Users);
  EXPECT_FALSE(users->isEnabled());
  EXPECT_TRUE(bande->GetGraphicsObjetAffichage(m.Secu)->isEnabled());
  bande->ClicOnglet(users);
  EXPECT_FALSE(m.Users->EstCourant());
  QApplication::processEvents();
  const QImage inactif = users->grab().toImage();
  // Filled with the strip's colour for disabled tabs.
  EXPECT_EQ(inactif.pixelColor(users->width() / 2, 2), TKvbsSkinData::VersQColor(JeuBleu().CouleurMoyen1));
}

TEST_F(Onglets, MenuSurvol) {
  TModele m;
  m.Groupe->Onglets()->SetOngletCourant(m.Secu);
  QWidget fenetre;
  fenetre.resize(560, 240);
  auto* bande = new TKvControleOngletsEtAffichages(&fenetre);
  bande->setGeometry(0, 0, 560, bande->height());
  bande->SetCocheSurMenuObjetCourant(true);
  int64_t maintenant = 100000;
  bande->Horloge = [&] { return maintenant; };
  bande->AfficherOnglets(m.Groupe);
  fenetre.show();
  QApplication::processEvents();
  TGraphicTab* plangs = bande->GetGraphicsObjetAffichage(m.Plangs);
  QCursor::setPos(plangs->mapToGlobal(plangs->rect().center()));
  std::vector<std::string> entrees;
  bande->OnPageEnter = [&](QObject*, TObjetAffichage* o) { entrees.push_back(o->GetIdent()); };
  bande->EntreeOnglet(plangs);
  EXPECT_TRUE(plangs->Survol());
  EXPECT_EQ(entrees, (std::vector<std::string>{"PLANGS"}));
  for (int i = 0; i < 14; ++i) bande->TicSurvol();
  EXPECT_EQ(bande->MenuSurvol(), nullptr);
  bande->TicSurvol();  // 1,500 ms
  TKvPopupMenu* menu = bande->MenuSurvol();
  ASSERT_NE(menu, nullptr);
  QApplication::processEvents();
  EXPECT_TRUE(menu->isVisible());
  QStringList textes;
  for (QAction* a : menu->actions()) textes << a->text();
  EXPECT_EQ(textes, (QStringList{Libelle("Liste des plannings"), Libelle("CARTE Oubli de la description !"),
                                 Libelle("Publication")}));
  EXPECT_TRUE(menu->actions()[0]->isChecked());
  EXPECT_FALSE(menu->actions()[0]->icon().isNull());
  EXPECT_EQ(menu->MenuItemHeight(), 20);
  // Under the tab, 5 pixels lower.
  EXPECT_EQ(menu->geometry().top(), plangs->mapToGlobal(QPoint(0, plangs->height() + 5)).y());
  QTest::qWait(40);  // the current tab's display button appears
  ASSERT_EQ(bande->MenuSurvol(), menu);
  essai::EnregistrerCapture(*menu, "menu_survol");
  QImage ensemble = fenetre.grab().toImage();
  {
    QPainter p(&ensemble);
    p.drawImage(fenetre.mapFromGlobal(menu->geometry().topLeft()), menu->grab().toImage());
  }
  essai::EnregistrerCapture(ensemble, "bande_et_menu_survol");

  // A click on an entry activates it with its parents.
  menu->actions()[2]->trigger();
  menu->close();
  QApplication::processEvents();
  EXPECT_EQ(m.Groupe->Onglets()->GetOngletCourant(), m.Plangs);
  EXPECT_EQ(m.Plangs->Affichages()->GetAffichageCourant(), m.Publi);
  EXPECT_EQ(bande->MenuSurvol(), nullptr);

  // Within 1,500 ms of the close: at once.
  bande->SortieOnglet(plangs);
  EXPECT_FALSE(plangs->Survol());
  maintenant += 1000;
  TGraphicTab* secu = bande->GetGraphicsObjetAffichage(m.Secu);
  QCursor::setPos(secu->mapToGlobal(secu->rect().center()));
  bande->EntreeOnglet(secu);
  ASSERT_NE(bande->MenuSurvol(), nullptr);
  QApplication::processEvents();
  // The cursor off the tab, its band and the menu closes it.
  QCursor::setPos(fenetre.mapToGlobal(QPoint(550, 230)));
  bande->TicSurvol();
  QApplication::processEvents();
  EXPECT_EQ(bande->MenuSurvol(), nullptr);
  bande->SortieOnglet(secu);
  maintenant += 2000;
  bande->EntreeOnglet(secu);
  EXPECT_EQ(bande->MenuSurvol(), nullptr);
  bande->SortieOnglet(secu);
}

}  // namespace
}  // namespace korvo
