// The skinned tree control: the order table's moves, the check rules as a table of cases (linked, propagating,
// radio, plain), greyed nodes against clicks, Space and Enter, the hit zones, the drop targets and the insertion
// line, the up and down buttons, node data kept after ViderArbre, the recoloured pictures, and the screenshot.
#include <gtest/gtest.h>

#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollBar>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ApplicationQtEssai.h"
#include "CapturesEssai.h"
#include "Librairies/DialoguesKorvo/KvConstantes.h"
#include "Librairies/DialoguesKorvo/KvFlatBoutonImage.h"
#include "Librairies/DialoguesKorvo/KvReglesTreeControl.h"
#include "Librairies/DialoguesKorvo/KvSkinTreeControl.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "Librairies/DialoguesKorvo/KvbsSkinData.h"
#include "SourisEssai.h"

namespace korvo {
namespace {

using enum TypeControlNoeud;

std::vector<int32_t> Liste(TOrdresNodeTreeControl& AOrdres) { return AOrdres.Items(); }

TEST(OrdresTreeControl, InsererTableDeCas) {
  struct Cas {
    int32_t Origine, Cible;
    bool Avant, Deplace;
    std::vector<int32_t> Apres;
  };
  const Cas cas[] = {
      {10, 30, true, true, {20, 10, 30, 40}},    // forward, before the target
      {10, 30, false, true, {20, 30, 10, 40}},   // forward, after it
      {40, 20, true, true, {10, 40, 20, 30}},    // backward, before
      {40, 20, false, true, {10, 20, 40, 30}},   // backward, after
      {10, 20, true, false, {10, 20, 30, 40}},   // before its next: where it stands
      {20, 10, false, false, {10, 20, 30, 40}},  // after its previous
      {10, 10, true, false, {10, 20, 30, 40}},   // onto itself
      {99, 20, true, false, {10, 20, 30, 40}},   // not in the table
      {10, 99, false, false, {10, 20, 30, 40}},
  };
  for (const Cas& c : cas) {
    TOrdresNodeTreeControl ordres(4);
    for (int i = 0; i < 4; ++i) ordres.SetElement(i, 10 * (i + 1));
    EXPECT_EQ(ordres.Inserer(c.Origine, c.Cible, c.Avant), c.Deplace) << c.Origine << "->" << c.Cible;
    EXPECT_EQ(Liste(ordres), c.Apres) << c.Origine << "->" << c.Cible;
  }
}

TEST(OrdresTreeControl, CreationCopieEtBornes) {
  TOrdresNodeTreeControl ordres(3);
  EXPECT_EQ(Liste(ordres), (std::vector<int32_t>{-1, -1, -1}));
  EXPECT_EQ(ordres.GetElement(5), -1);
  ordres.SetElement(7, 1);  // outside: ignored
  TOrdresNodeTreeControl longue(5);
  for (int i = 0; i < 5; ++i) longue.SetElement(i, i + 1);
  // A longer table is cut to this one's length.
  ordres.Copie(longue);
  EXPECT_EQ(ordres.Count(), 3);
  EXPECT_EQ(Liste(ordres), (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(ordres.GetOrdre(3), 2);
  ordres.Vider();
  EXPECT_EQ(ordres.GetOrdre(3), -1);
}

TEST(ZonesTreeControl, TableDeCas) {
  struct Cas {
    int X;
    bool Images, Enfants, Libelle, Glisser;
    bool Marge, Deploiement, Poignee, Coche;
  };
  const Cas cas[] = {
      {-1, false, false, false, false, true, false, false, false},
      {0, false, false, false, false, false, false, false, true},
      {30, false, false, false, true, false, false, true, true},  // no expand pictures: the handle checks too
      {5, true, false, false, false, true, false, false, false},  // no children: the state picture is margin
      {5, true, true, false, false, false, true, false, false},
      {12, true, true, false, false, false, false, false, true},
      {12, true, true, true, false, false, true, false, false},  // a label's own picture expands
      {25, true, true, false, true, false, false, true, false},
  };
  for (const Cas& c : cas) {
    const TZonesNoeud z = ZonesAuPoint(true, c.X, c.Images, c.Enfants, c.Libelle, c.Glisser);
    EXPECT_EQ(z.Marge, c.Marge) << c.X;
    EXPECT_EQ(z.Deploiement, c.Deploiement) << c.X;
    EXPECT_EQ(z.Poignee, c.Poignee) << c.X;
    EXPECT_EQ(z.Coche, c.Coche) << c.X;
  }
  EXPECT_TRUE(ZonesAuPoint(false, 10, false, false, false, false).Marge);
}

class TreeControl : public essai::TEssaiQt {
 protected:
  TreeControl() {
    fenetre.resize(320, 360);
    arbre = new TKvSkinTreeControl(&fenetre);
    arbre->setGeometry(10, 10, 300, 340);
    arbre->Loaded();
    fenetre.show();
    QApplication::processEvents();
  }
  QTreeWidgetItem* N(int32_t AIdent) { return arbre->NoeudParIdent(AIdent); }
  TKvSkinTreeControlFixe& T() { return *arbre->Tree(); }
  QPoint Point(int32_t AIdent, int ADx) {
    const QRect r = T().visualItemRect(N(AIdent));
    return {r.left() + ADx, r.center().y()};
  }
  void Cliquer(int32_t AIdent) {
    essai::Appuyer(*T().viewport(), Point(AIdent, 4));
    essai::Relacher(*T().viewport(), Point(AIdent, 4));
  }
  // The checks of the nodes 1.. ANombre as a string of 0 and 1.
  std::string Coches(int32_t ADe, int32_t AA) {
    std::string s;
    for (int32_t i = ADe; i <= AA; ++i) s += arbre->EstCoche(i) ? '1' : '0';
    return s;
  }
  QWidget fenetre;
  TKvSkinTreeControl* arbre = nullptr;
};

TEST_F(TreeControl, ReglesDesCasesLiees) {
  struct Cas {
    const char* Nom;
    std::vector<bool> Coches;
    int32_t Decoche;
    std::string Apres;
  };
  const Cas cas[] = {
      {"un coché: la coche passe au premier autre", {false, true, false}, 11, "100"},
      {"deux cochés: seul lui se décoche", {true, true, false}, 11, "100"},
      {"seul sous son parent: reste coché", {true}, 10, "1"},
  };
  for (const Cas& c : cas) {
    arbre->ViderArbre();
    QTreeWidgetItem* parent = arbre->AjouterNoeud(nullptr, cCaseCocher, true, "parent", 1);
    for (size_t i = 0; i < c.Coches.size(); ++i)
      arbre->AjouterNoeud(parent, cCaseCocherLier, c.Coches[i], "lié", 10 + static_cast<int32_t>(i));
    Cliquer(c.Decoche);
    EXPECT_EQ(Coches(10, 9 + static_cast<int32_t>(c.Coches.size())), c.Apres) << c.Nom;
  }
  // At root level the roots are one group of siblings.
  arbre->ViderArbre();
  arbre->AjouterNoeud(nullptr, cCaseCocherLier, false, "a", 20);
  arbre->AjouterNoeud(nullptr, cCaseCocherLier, true, "b", 21);
  Cliquer(21);
  EXPECT_EQ(Coches(20, 21), "10");
}

TEST_F(TreeControl, PropagationVersLeBasEtVersLeHaut) {
  // 1 propagating (checked) > 2 plain > 3 propagating > 4 propagating > {5 plain, 6 linked, 7 linked}
  QTreeWidgetItem* n1 = arbre->AjouterNoeud(nullptr, cCaseCocherPropager, true, "racine propageante", 1);
  QTreeWidgetItem* n2 = arbre->AjouterNoeud(n1, cCaseCocher, false, "simple", 2);
  QTreeWidgetItem* n3 = arbre->AjouterNoeud(n2, cCaseCocherPropager, false, "propageant", 3);
  QTreeWidgetItem* n4 = arbre->AjouterNoeud(n3, cCaseCocherPropager, false, "propageant", 4);
  arbre->AjouterNoeud(n4, cCaseCocher, false, "feuille", 5);
  arbre->AjouterNoeud(n4, cCaseCocherLier, false, "lié a", 6);
  arbre->AjouterNoeud(n4, cCaseCocherLier, false, "lié b", 7);
  ASSERT_TRUE(arbre->EstValide(4));
  EXPECT_FALSE(arbre->EstValide(5));
  // Checking 4: its branch by each node's rule, its parent 3 by 3's rule, then the plain 2 by its own.
  Cliquer(4);
  EXPECT_EQ(Coches(1, 7), "1111111");
  EXPECT_TRUE(arbre->EstValide(5));
  // Unchecking 4: the linked children keep the first checked, the propagating 3 loses its last checked child and
  // unchecks, the plain 2 unchecks and stops there: 1 stays checked.
  Cliquer(4);
  EXPECT_EQ(Coches(1, 7), "1000010");
  // An unchecked propagating box over plain boxes stays enabled (its children grey only through its own check).
  EXPECT_TRUE(arbre->EstValide(4));
  EXPECT_FALSE(arbre->EstValide(5));
  EXPECT_FALSE(arbre->EstValide(6));
  // The plain 2 unchecked by hand greys its plain descendants, not the propagating ones.
  Cliquer(4);
  arbre->CocherNoeud(2, false);
  EXPECT_TRUE(arbre->EstValide(3));
  EXPECT_TRUE(arbre->EstCoche(4));
}

TEST_F(TreeControl, RadiosDunMemeParent) {
  QTreeWidgetItem* p = arbre->AjouterNoeud(nullptr, cLibelle, false, "détail", 1);
  arbre->AjouterNoeud(p, cRadioBouton, true, "a", 2);
  arbre->AjouterNoeud(p, cCaseCocher, true, "autre", 3);
  arbre->AjouterNoeud(p, cRadioBouton, false, "b", 4);
  QTreeWidgetItem* q = arbre->AjouterNoeud(nullptr, cLibelle, false, "ailleurs", 5);
  arbre->AjouterNoeud(q, cRadioBouton, true, "c", 6);
  Cliquer(4);
  EXPECT_EQ(Coches(2, 4), "011");
  EXPECT_TRUE(arbre->EstCoche(6));
  Cliquer(4);  // a checked radio button stays checked
  EXPECT_TRUE(arbre->EstCoche(4));
  Cliquer(1);  // a label has no check
  EXPECT_FALSE(arbre->EstCoche(1));
}

TEST_F(TreeControl, NoeudGriseIgnoreClicsEspaceEtEntree) {
  arbre->AjouterNoeud(nullptr, cCaseCocher, true, "parent", 1);
  arbre->AjouterNoeud(N(1), cCaseCocher, false, "enfant", 2);
  Cliquer(1);
  ASSERT_FALSE(arbre->EstValide(2));
  EXPECT_EQ(T().Data(N(2))->ImageIndex(false), kBoiteNonCocheeInactive);
  Cliquer(2);
  EXPECT_FALSE(arbre->EstCoche(2));
  for (int touche : {Qt::Key_Space, Qt::Key_Return}) {
    arbre->SelectionnerNoeud(N(2));
    essai::Touche(T(), QEvent::KeyPress, touche);
    essai::Touche(T(), QEvent::KeyRelease, touche);
    EXPECT_FALSE(arbre->EstCoche(2));
  }
  // An enabled node toggles on Space, showing its pressed picture while the key is down.
  arbre->SelectionnerNoeud(N(1));
  essai::Touche(T(), QEvent::KeyPress, Qt::Key_Space);
  EXPECT_TRUE(T().Presse());
  essai::Touche(T(), QEvent::KeyRelease, Qt::Key_Space);
  EXPECT_FALSE(T().Presse());
  EXPECT_TRUE(arbre->EstCoche(1));
  EXPECT_TRUE(arbre->EstValide(2));
  EXPECT_EQ(T().Data(N(2))->FFontColorNonValide, 0x808080u);
}

TEST_F(TreeControl, RechercheParIdentEtReduction) {
  arbre->AjouterNoeud(nullptr, cCaseCocher, false, "a", 7);
  arbre->AjouterNoeud(nullptr, cCaseCocher, false, "b", 7);
  arbre->CocherNoeud(7, true);
  EXPECT_TRUE(T().Data(T().topLevelItem(0))->FCheck);
  EXPECT_FALSE(T().Data(T().topLevelItem(1))->FCheck);
  EXPECT_FALSE(arbre->EstCoche(99));
  EXPECT_FALSE(arbre->EstValide(99));
  EXPECT_EQ(arbre->DataNoeud(99), nullptr);
  // Added while AvecChoixReduction is off: cannot be collapsed.
  QTreeWidgetItem* p = arbre->AjouterNoeud(nullptr, cLibelle, false, "p", 8, nullptr, -1, true);
  arbre->AjouterNoeud(p, cCaseCocher, false, "e", 9);
  EXPECT_FALSE(T().Data(p)->ReductionPossible);
  arbre->SetAvecChoixReduction(true);
  arbre->ToutReduire();
  EXPECT_TRUE(p->isExpanded());
}

TEST_F(TreeControl, BarresSynchroniseesAvecLArbre) {
  arbre->resize(200, 120);
  arbre->SetAvecScrollBarHorizontal(true);
  for (int i = 1; i <= 30; ++i) arbre->AjouterNoeud(nullptr, cCaseCocher, false, QStringLiteral("Ligne %1").arg(i), i);
  QApplication::processEvents();
  T().MAJBarres();
  ASSERT_TRUE(arbre->VScroll()->isVisible());
  EXPECT_EQ(arbre->VScroll()->maximum(), T().verticalScrollBar()->maximum());
  EXPECT_FALSE(arbre->HScroll()->isVisible());
  // Moving the skinned bar scrolls the tree, scrolling the tree moves the bar.
  arbre->VScroll()->setValue(5);
  EXPECT_EQ(T().verticalScrollBar()->value(), 5);
  T().verticalScrollBar()->setValue(8);
  EXPECT_EQ(arbre->VScroll()->value(), 8);
  // The inner panel leaves the bar's column: panel width - 2 - (bar width - 1).
  EXPECT_EQ(arbre->PanelTree()->width(), arbre->width() - 2 - (arbre->VScroll()->width() - 1));
  // A text wider than the tree brings the horizontal bar.
  arbre->AjouterNoeud(nullptr, cCaseCocher, false, QString(80, QLatin1Char('W')), 99);
  QApplication::processEvents();
  T().MAJBarres();
  EXPECT_TRUE(arbre->HScroll()->isVisible());
  arbre->ViderArbre();
  QApplication::processEvents();
  EXPECT_FALSE(arbre->VScroll()->isVisible());
  EXPECT_FALSE(arbre->HScroll()->isVisible());
}

TEST_F(TreeControl, SourisLibelleDeploiementEtEvenements) {
  arbre->SetAvecChoixReduction(true);
  arbre->ToutDeploye = false;
  QTreeWidgetItem* p = arbre->AjouterNoeud(nullptr, cLibelle, false, "Libellé", 1);
  arbre->AjouterNoeud(p, cCaseCocher, false, "enfant", 2);
  // ToutDeploye off with expand pictures: collapsed after each addition.
  EXPECT_FALSE(p->isExpanded());
  EXPECT_EQ(T().IndexEtat(p), kDeploiementArbreFerme);
  int relachements = 0;
  arbre->OnMouseUp = [&](QWidget* ASender, QMouseEvent*) {
    EXPECT_EQ(ASender, &T());
    ++relachements;
  };
  // A press on the expand picture expands, the mouse over it makes it the hot node.
  essai::Appuyer(*T().viewport(), Point(1, 3));
  essai::Relacher(*T().viewport(), Point(1, 3));
  EXPECT_TRUE(p->isExpanded());
  EXPECT_EQ(relachements, 1);
  essai::Souris(*T().viewport(), QEvent::MouseMove, Point(1, 3), Qt::NoButton);
  EXPECT_EQ(T().IndexEtat(p), kDeploiementArbreOuvertGonfle);
  essai::Souris(*T().viewport(), QEvent::MouseMove, Point(1, 60), Qt::NoButton);
  EXPECT_EQ(T().IndexEtat(p), kDeploiementArbreOuvert);
  // A double-click on the label collapses it, one on a check box is ignored.
  essai::Souris(*T().viewport(), QEvent::MouseButtonDblClick, Point(1, 40));
  EXPECT_FALSE(p->isExpanded());
  essai::Souris(*T().viewport(), QEvent::MouseButtonDblClick, Point(1, 40));
  EXPECT_TRUE(p->isExpanded());
  EXPECT_FALSE(arbre->EstCoche(2));
  // The hint over a node's text.
  TKvSkinDataNoeud* enfant = arbre->DataNoeud(2);
  enfant->AvecHint = true;
  enfant->TexteHint = "Aide du noeud";
  essai::Souris(*T().viewport(), QEvent::MouseMove, T().RectangleTexte(N(2)).center(), Qt::NoButton);
  EXPECT_EQ(T().toolTip(), QStringLiteral("Aide du noeud"));
  essai::Souris(*T().viewport(), QEvent::MouseMove, {T().viewport()->width() - 2, 1}, Qt::NoButton);
  EXPECT_TRUE(T().toolTip().isEmpty());
  // Enabled goes to the inner tree; the loss of focus clears the selection.
  arbre->SetEnabled(false);
  EXPECT_FALSE(T().isEnabled());
  arbre->SetEnabled(true);
  arbre->SelectionnerNoeud(N(2));
  QFocusEvent perte(QEvent::FocusOut, Qt::OtherFocusReason);
  QApplication::sendEvent(&T(), &perte);
  EXPECT_EQ(T().currentItem(), nullptr);
}

class TreeOrdonne : public TreeControl {
 protected:
  TreeOrdonne() : ordres(3), autres(2) {
    arbre->SetAvecChoixReduction(true);
    arbre->SetAvecGlisserDeplacer(true);
    for (int i = 0; i < 3; ++i) ordres.SetElement(i, 100 + i);
    autres.SetElement(0, 200);
    autres.SetElement(1, 201);
    // Roots 1, 2, 3 in ordres; under 1 the nephews 11, 12 in autres.
    arbre->AjouterNoeud(nullptr, cCaseCocher, true, "Matière", 1, &ordres, 100);
    arbre->AjouterNoeud(nullptr, cCaseCocher, true, "Professeurs", 2, &ordres, 101);
    arbre->AjouterNoeud(nullptr, cCaseCocher, true, "Salles", 3, &ordres, 102);
    arbre->AjouterNoeud(N(1), cCaseCocher, true, "Nom court", 11, &autres, 200);
    arbre->AjouterNoeud(N(1), cCaseCocher, true, "Nom long", 12, &autres, 201);
  }
  std::vector<int32_t> Racines() {
    std::vector<int32_t> r;
    for (int i = 0; i < T().topLevelItemCount(); ++i) r.push_back(T().Data(T().topLevelItem(i))->Ident());
    return r;
  }
  // Grabs the node's handle and drags it to the point.
  bool Glisser(int32_t AIdent, QPoint AVers) {
    essai::Souris(*T().viewport(), QEvent::MouseButtonPress, Point(AIdent, 40));
    EXPECT_EQ(T().NoeudGlisse(), N(AIdent));
    essai::Souris(*T().viewport(), QEvent::MouseMove, AVers);
    return !T().BandeInsertion().isEmpty();
  }
  QPoint Haut(int32_t AIdent) { return {40, T().visualItemRect(N(AIdent)).top() + 2}; }
  QPoint Bas(int32_t AIdent) { return {40, T().visualItemRect(N(AIdent)).bottom() - 2}; }
  TOrdresNodeTreeControl ordres;
  TOrdresNodeTreeControl autres;
};

TEST_F(TreeOrdonne, GlisserDeposerEtRefus) {
  EXPECT_EQ(Racines(), (std::vector<int32_t>{1, 2, 3}));
  // Onto a descendant, onto an ancestor, onto another order table: refused, nothing moves.
  EXPECT_FALSE(Glisser(1, Haut(11)));
  essai::Relacher(*T().viewport(), Haut(11));
  EXPECT_FALSE(Glisser(11, Haut(1)));
  essai::Relacher(*T().viewport(), Haut(1));
  // A sibling in another order table.
  TOrdresNodeTreeControl troisieme(1);
  troisieme.SetElement(0, 300);
  arbre->AjouterNoeud(N(1), cCaseCocher, true, "Autre table", 13, &troisieme, 300);
  EXPECT_FALSE(Glisser(11, Haut(13)));
  essai::Relacher(*T().viewport(), Haut(13));
  EXPECT_EQ(autres.Items(), (std::vector<int32_t>{200, 201}));
  EXPECT_EQ(Racines(), (std::vector<int32_t>{1, 2, 3}));
  // Node 3 dragged onto the nephew 12 lands next to its parent 1 (after it: the lower half of 12's row).
  EXPECT_TRUE(Glisser(3, Bas(12)));
  essai::Relacher(*T().viewport(), Bas(12));
  EXPECT_EQ(Racines(), (std::vector<int32_t>{1, 3, 2}));
  EXPECT_EQ(ordres.Items(), (std::vector<int32_t>{100, 102, 101}));
  EXPECT_TRUE(T().BandeInsertion().isEmpty());
  // Before the target in the upper half of its row; the expansion survives the reordering.
  EXPECT_TRUE(Glisser(2, Haut(1)));
  essai::Relacher(*T().viewport(), Haut(1));
  EXPECT_EQ(Racines(), (std::vector<int32_t>{2, 1, 3}));
  EXPECT_TRUE(N(1)->isExpanded());
  // The check zone does not start a drag.
  essai::Souris(*T().viewport(), QEvent::MouseButtonPress, Point(2, 12));
  EXPECT_EQ(T().NoeudGlisse(), nullptr);
  essai::Souris(*T().viewport(), QEvent::MouseButtonRelease, Point(2, 12));
}

TEST_F(TreeOrdonne, BoutonsMonterDescendre) {
  arbre->SelectionnerNoeud(N(1));
  EXPECT_FALSE(arbre->BoutonMonter()->isEnabled());
  EXPECT_TRUE(arbre->BoutonDescendre()->isEnabled());
  arbre->BoutonDescendre()->Click();
  EXPECT_EQ(Racines(), (std::vector<int32_t>{2, 1, 3}));
  EXPECT_EQ(T().currentItem(), N(1));
  EXPECT_TRUE(arbre->BoutonMonter()->isEnabled());
  arbre->MonterNoeudSelectionne();
  EXPECT_EQ(Racines(), (std::vector<int32_t>{1, 2, 3}));
  arbre->SelectionnerNoeud(N(12));
  EXPECT_TRUE(arbre->BoutonMonter()->isEnabled());
  EXPECT_FALSE(arbre->BoutonDescendre()->isEnabled());
  arbre->SelectionnerNoeud(nullptr);
  EXPECT_FALSE(arbre->BoutonMonter()->isEnabled());
  EXPECT_FALSE(arbre->BoutonDescendre()->isEnabled());
  EXPECT_TRUE(arbre->VScroll()->isVisible());
  // The bar follows the tree's visibility.
  T().hide();
  EXPECT_FALSE(arbre->VScroll()->isVisible());
  T().show();
  EXPECT_TRUE(arbre->VScroll()->isVisible());
}

TEST_F(TreeOrdonne, DonneesGardeesApresViderArbre) {
  const TKvSkinDataNoeud* ancienne = arbre->DataNoeud(1);
  const size_t avant = T().NombreDonnees();
  arbre->ViderArbre();
  EXPECT_EQ(arbre->NoeudParIdent(1), nullptr);
  arbre->AjouterNoeud(nullptr, cCaseCocher, false, "nouveau", 1);
  EXPECT_EQ(T().NombreDonnees(), avant + 1);
  EXPECT_NE(arbre->DataNoeud(1), ancienne);
  EXPECT_EQ(ancienne->Ident(), 1);  // still held (ASan would report a use after free)
}

TEST_F(TreeOrdonne, ImagesRecoloreesEtCapture) {
  ASSERT_EQ(arbre->ImagesNoeud().size(), static_cast<size_t>(kNombreImagesNoeud));
  ASSERT_EQ(arbre->ImagesEtat().size(), static_cast<size_t>(kNombreImagesEtat));
  for (const QImage& image : arbre->ImagesNoeud()) EXPECT_EQ(image.size(), QSize(11, 11));
  const QImage olive = arbre->ImagesNoeud()[kBoiteCocheeActive];
  // Skin data: the panel and border take CouleurMoyen1, the pictures and the insertion line the skin's colours.
  TKvbsSkinData skin;
  const TJeuxCouleurs jeu = JeuxCouleursNommes()[6];
  skin.SetSkinJeuxCouleurs(jeu);
  arbre->SetKvSkinData(&skin);
  EXPECT_EQ(arbre->palette().color(QPalette::Window), TKvbsSkinData::VersQColor(jeu.CouleurMoyen1));
  EXPECT_EQ(arbre->CouleurTraitInsertion(), jeu.CouleurSombre);
  EXPECT_NE(arbre->ImagesNoeud()[kBoiteCocheeActive], olive);
  EXPECT_EQ(arbre->ImagesNoeud()[kBoiteCocheeActive].pixelColor(0, 0), TKvbsSkinData::VersQColor(jeu.CouleurFoncee));
  // Every node kind, greyed nodes, an expanded and a collapsed branch, then the insertion line of a drag.
  QTreeWidgetItem* detail = arbre->AjouterNoeud(N(2), cLibelle, false, "Détail", 20);
  arbre->AjouterNoeud(detail, cRadioBouton, true, "Nom complet", 21);
  arbre->AjouterNoeud(detail, cRadioBouton, false, "Initiales", 22);
  QTreeWidgetItem* prop = arbre->AjouterNoeud(N(3), cCaseCocherPropager, true, "Équipements", 30);
  arbre->AjouterNoeud(prop, cCaseCocherLier, true, "Tous", 31);
  arbre->AjouterNoeud(prop, cCaseCocherLier, false, "Principaux", 32);
  arbre->AjouterNoeud(N(3), cCaseCocher, false, "Capacité", 33);
  arbre->AjouterNoeud(N(33), cCaseCocher, true, "Grisé coché", 34);
  arbre->AjouterNoeud(N(33), cRadioBouton, false, "Grisé radio", 35);
  EXPECT_FALSE(arbre->EstValide(34));
  EXPECT_FALSE(arbre->EstValide(35));
  N(12)->setExpanded(true);
  detail->setExpanded(false);
  arbre->SetAvecScrollBarHorizontal(true);
  arbre->resize(300, 250);
  QApplication::processEvents();
  EXPECT_TRUE(Glisser(3, Haut(2)));
  essai::EnregistrerCapture(*arbre, "arbre_tous_les_noeuds");
  essai::Relacher(*T().viewport(), Haut(2));
  EXPECT_EQ(Racines(), (std::vector<int32_t>{1, 3, 2}));
  arbre->SetKvSkinData(nullptr);
}

}  // namespace
}  // namespace korvo
