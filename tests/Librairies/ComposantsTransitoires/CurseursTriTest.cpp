// The sort cursors of the skinned list: one key ignoring the second cursor, two keys exchanging their columns in one
// notice, a drop on the own column reversing, a column set again by code firing nothing, a hidden column moving its
// cursor, nothing fired while a key has no column, the sort menu and the sort-bar click, the pointer hidden during
// a drag, the cursor centred after a scroll; and the screenshots of a full list and of its sort menu.
#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include "ApplicationQtEssai.h"
#include "CapturesEssai.h"
#include "Librairies/ComposantsTransitoires/SkinListe.h"
#include "Librairies/DialoguesKorvo/KvConstantes.h"
#include "Librairies/DialoguesKorvo/KvFlatBoutonImage.h"
#include "Librairies/DialoguesKorvo/KvbsSkinData.h"
#include "ListeEssai.h"

namespace korvo {
namespace {

class CurseursTri : public essai::TEssaiQt {
 protected:
  void SetUp() override {
    Fiche.resize(500, 300);
    Ecran = std::make_unique<essai::TEcranListe>(&Fiche);
    L = Ecran->Liste.get();
    L->setGeometry(0, 0, 420, 220);
    L->SetFixedCols(0);
    Ecran->DefinirColonnes({{"A", 60}, {"B", 80}, {"C", 70}, {"D", 90}});
    Ecran->DefinirDonnees({{"a", "b", "c", "d"}, {"a2", "b2", "c2", "d2"}});
    Fiche.show();
    QApplication::processEvents();
  }
  std::vector<std::string>& Journal() { return Ecran->Journal; }
  // The sort-bar position of the centre of a column.
  int32_t Centre(const std::string& ANom) {
    return L->PositionVisible(L->GetPositionColParNom(ANom)) + L->GetLargeurColParNom(ANom) / 2;
  }
  // A drag of the cursor's image from its centre to the sort-bar position AX.
  void Glisser(TCurseurTri* ACurseur, int32_t AX) {
    const int32_t w = ACurseur->LargeurImage();
    ACurseur->Presser(true, Qt::LeftButton, w / 2);
    ASSERT_TRUE(ACurseur->Glissement());
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BlankCursor);
    ACurseur->Deplacer((AX + ACurseur->x()) / 2 - ACurseur->x() + w / 2);
    ACurseur->Relacher(AX - ACurseur->x());
    EXPECT_FALSE(ACurseur->Glissement());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  }

  QWidget Fiche;
  std::unique_ptr<essai::TEcranListe> Ecran;
  TKvSkinListe* L = nullptr;
};

TEST_F(CurseursTri, UneCleIgnoreLeSecondCurseur) {
  L->SetNombreTris(1);
  EXPECT_TRUE(L->BarreTriVisible());
  L->SetNomColParNumTri(1, "B");
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Trier1"}));
  Journal().clear();
  L->SetNomColParNumTri(2, "C");
  TCurseurTri* c2 = L->CurseurTriExistant(2);
  ASSERT_NE(c2, nullptr);
  EXPECT_EQ(L->GetNomColParNumTri(2), "C");
  Glisser(c2, Centre("D"));
  EXPECT_EQ(L->GetNomColParNumTri(2), "D");
  EXPECT_TRUE(Journal().empty());
  // Numbers other than 1 and 2.
  EXPECT_EQ(L->GetCurseurTri(3), nullptr);
  EXPECT_EQ(L->GetNomColParNumTri(0), "");
}

TEST_F(CurseursTri, DeuxClesEchangentEnUneNotification) {
  L->SetNombreTris(2);
  // Nothing while key 2 has no column.
  L->SetNomColParNumTri(1, "A");
  EXPECT_TRUE(Journal().empty());
  // Key 2 completes the keys: the notice holds both changed keys.
  L->SetNomColParNumTri(2, "C");
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Trier12"}));
  Journal().clear();
  Glisser(L->GetCurseurTri(2), Centre("A"));
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Trier12"}));
  EXPECT_EQ(L->GetNomColParNumTri(1), "C");
  EXPECT_EQ(L->GetNomColParNumTri(2), "A");
  // Dropped where it was: the order is reversed.
  Journal().clear();
  Glisser(L->GetCurseurTri(1), Centre("C") + 3);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Inverser1"}));
  // The same column set by code: nothing.
  Journal().clear();
  L->SetNomColParNumTri(1, "C");
  EXPECT_TRUE(Journal().empty());
  // A double click sorts again.
  L->GetCurseurTri(2)->DoubleCliquer();
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Trier2"}));
}

TEST_F(CurseursTri, ColonneMasquee) {
  L->SetNombreTris(1);
  L->SetNomColParNumTri(1, "C");
  Journal().clear();
  // Hidden: the nearest visible column on the left.
  L->SetColVisibleParNom("C", false);
  EXPECT_EQ(L->GetNomColParNumTri(1), "B");
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Trier1"}));
  // None on the left: the nearest on the right.
  L->SetNomColParNumTri(1, "A");
  Journal().clear();
  L->SetColVisibleParNom("A", false);
  EXPECT_EQ(L->GetNomColParNumTri(1), "B");
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Trier1"}));
  // With two keys a cursor does not take the other's column.
  L->SetColVisibleParNom("A", true);
  L->SetNombreTris(2);
  L->SetNomColParNumTri(2, "D");
  Journal().clear();
  L->SetColVisibleParNom("D", false);
  EXPECT_EQ(L->GetNomColParNumTri(1), "B");
  EXPECT_EQ(L->GetNomColParNumTri(2), "A");
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Trier2"}));
}

TEST_F(CurseursTri, BarreEtMenuDeTri) {
  L->SetNombreTris(1);
  L->SetNomColParNumTri(1, "A");
  Journal().clear();
  // One key: a click above a column sorts by it.
  L->CliquerBarreTri(Centre("D"), 5);
  EXPECT_EQ(L->GetNomColParNumTri(1), "D");
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Trier1"}));
  // Two keys: the menu asks which key; a key without caption reads "Trier".
  L->SetNombreTris(2);
  L->SetLibelleParNumTri(1, "Nom");
  L->SetNomColParNumTri(2, "B");
  TKvSkinPopupMenu* menu = L->MenuTri();
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->actions().size(), 2);
  EXPECT_EQ(menu->actions()[0]->text(), "Nom");
  EXPECT_EQ(menu->actions()[1]->text(), "Trier");
  Journal().clear();
  bool vu = false;
  QTimer::singleShot(0, menu, [&] {
    vu = menu->isVisible();
    essai::EnregistrerCapture(*menu, "menu_tri");
    menu->actions()[1]->trigger();
    menu->close();
  });
  L->CliquerBarreTri(Centre("C"), 5);
  EXPECT_TRUE(vu);
  EXPECT_EQ(L->GetNomColParNumTri(2), "C");
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Trier2"}));
  // Lowering the count hides the cursor, keeps it, and rebuilds the menu.
  L->SetNombreTris(1);
  EXPECT_TRUE(L->GetCurseurTri(2)->isHidden());
  EXPECT_EQ(menu->actions().size(), 1);
  L->SetNombreTris(5);
  EXPECT_EQ(L->NombreTris(), 2);
}

TEST_F(CurseursTri, SourisSurLeCurseurEtLaBarre) {
  L->SetNombreTris(1);
  L->SetNomColParNumTri(1, "A");
  Journal().clear();
  // A drag by the image with the mouse, the release over column C.
  TCurseurTri* c = L->GetCurseurTri(1);
  QLabel* image = c->Image();
  const QPoint depart(c->LargeurImage() / 2, image->height() / 2);
  QTest::mousePress(image, Qt::LeftButton, {}, depart);
  EXPECT_TRUE(c->Glissement());
  const QPoint arrivee = depart + QPoint(Centre("C") - (c->x() + c->LargeurImage() / 2), 0);
  QMouseEvent deplacement(QEvent::MouseMove, arrivee, image->mapToGlobal(arrivee), Qt::NoButton, Qt::LeftButton,
                          Qt::NoModifier);
  QApplication::sendEvent(image, &deplacement);
  QTest::mouseRelease(image, Qt::LeftButton, {},
                      image->mapFrom(c, c->mapFromParent(QPoint(Centre("C"), 5))) + QPoint(0, 0));
  EXPECT_EQ(L->GetNomColParNumTri(1), "C");
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Trier1"}));
  // A right press does not start a drag.
  QTest::mousePress(image, Qt::RightButton, {}, depart);
  EXPECT_FALSE(c->Glissement());
  QTest::mouseRelease(image, Qt::RightButton, {}, depart);
  // A left click in the sort bar over column B.
  Journal().clear();
  QTest::mouseClick(L->BarreTri(), Qt::LeftButton, {}, QPoint(Centre("B"), 5));
  EXPECT_EQ(L->GetNomColParNumTri(1), "B");
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Trier1"}));
}

TEST_F(CurseursTri, CentreApresDefilement) {
  L->SetNombreTris(1);
  L->SetNomColParNumTri(1, "C");
  TCurseurTri* c = L->GetCurseurTri(1);
  auto ecart = [&] {
    QRect cellule;
    L->RectangleCellule(L->GetRangAfficheColParNum(L->GetNumColParNom("C")) - 1, 0, cellule);
    const int centreCellule = L->Grille()->mapTo(L, cellule.center()).x() - L->BarreTri()->x();
    return c->x() + c->LargeurImage() / 2 - centreCellule;
  };
  EXPECT_LE(std::abs(ecart()), 1);
  L->resize(200, 220);
  L->SetColonneGauche(1);
  ASSERT_EQ(L->GetColonneGauche(), 1);
  EXPECT_LE(std::abs(ecart()), 1);
  EXPECT_EQ(c->y(), 1);
  EXPECT_EQ(c->height(), kHauteurBarreTri - 2);
}

TEST_F(CurseursTri, CaptureListeComplete) {
  TKvbsSkinData skin;
  skin.SetSkinJeuxCouleurs(JeuCouleursOlive());
  skin.SetSkinJeuxCouleurs(JeuCouleurs(12));
  essai::TEcranListe e(&Fiche);
  TKvSkinListe& l = *e.Liste;
  Fiche.resize(560, 330);
  L->hide();
  l.setGeometry(10, 10, 540, 310);
  l.SetFixedCols(0);
  l.SetFixedRows(2);
  const std::vector<std::pair<std::string, std::string>> colonnes = {
      {"Nom", "Nom"}, {"Prenom", "Prénom"}, {"Classe", "Classe"}, {"Matiere", "Matière"}, {"Heures", "Heures"}};
  const std::vector<std::vector<std::string>> donnees = {{"Martin", "Claire", "2nde A", "Mathématiques", "4"},
                                                         {"Bernard", "Louis", "2nde A", "Physique", "3"},
                                                         {"Dubois", "Emma", "1re S", "Histoire", "2"},
                                                         {"Thomas", "Hugo", "1re S", "Anglais", "3"}};
  const std::map<uint32_t, std::string> groupes = {{1, "Élève"}, {2, "Cours"}};
  for (size_t i = 0; i < colonnes.size(); ++i) {
    const std::string nom = colonnes[i].first;
    const std::string titre = colonnes[i].second;
    l.AjouterColonneProcedures(
        nom, i == 4 ? 60 : 100,
        [nom, titre, groupes](TVeskStringList* g, int32_t ACol, int32_t ARow, QRect& r, TListVeskDrawState) {
          QRect groupe = r;
          const uint32_t n = g->RectangleGroupeTitre(nom, ACol + 1, groupe, ARow, true);
          const std::string texte = n ? groupes.at(n) : (ARow == 1 || groupe.top() == 0 ? titre : "");
          DessinerTexteCentreMultiligne(g->GetCanvas(), groupe, QString::fromStdString(texte), true);
        },
        nullptr,
        [&e, i](TVeskStringList* g, int32_t, int32_t, QRect& r, TListVeskDrawState) {
          DessinerTexteAvecMarges(g->GetCanvas(), r, 2, 2,
                                  QString::fromStdString(e.Donnees.at(static_cast<size_t>(e.Courant)).at(i)),
                                  Qt::AlignLeft);
        },
        nullptr, "");
  }
  for (const char* n : {"Nom", "Prenom"}) l.Grille()->DefinirGroupeTitre(n, 1, 0);
  for (const char* n : {"Classe", "Matiere"}) l.Grille()->DefinirGroupeTitre(n, 2, 0);
  l.Grille()->Ctl3D = false;
  e.DefinirDonnees(donnees);
  for (TBoutonListe b : {TBoutonListe::Cle, TBoutonListe::Crayon, TBoutonListe::Plus, TBoutonListe::Poubelle,
                         TBoutonListe::Deploiement, TBoutonListe::Stat})
    l.SetAvecBouton(b, true);
  l.SetNombreNiveaux(3);
  l.SetAvecBoutonSansCumul(true);
  l.SetNombreTris(2);
  l.SetNomColParNumTri(1, "Nom");
  l.SetNomColParNumTri(2, "Classe");
  l.SetLibelleParNumTri(1, "1");
  l.SetLibelleParNumTri(2, "2");
  l.LibelleZoneLibre().SetCaption("Aucun autre élève dans cette sélection");
  l.LibelleZoneLibre().SetVisible(true);
  l.AjouterLigneSelectionnee(2);
  l.SetKvSkinData(&skin);
  Fiche.show();
  QApplication::processEvents();
  EXPECT_TRUE(l.LibelleZoneLibre().Affichee());
  EXPECT_TRUE(l.PanneauVVisible() && l.PanneauHVisible());
  const QImage image = l.grab().toImage();
  essai::EnregistrerCapture(image, "liste_complete");
  // The labels count at paint time.
  EXPECT_EQ(l.LibelleExtraction().Caption(), "4");
  EXPECT_EQ(l.LibelleSelection().Caption(), "1");
}

}  // namespace
}  // namespace korvo
