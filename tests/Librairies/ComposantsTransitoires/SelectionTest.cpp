// The grid driven by QTest's mouse and keys offscreen: selection by clicks and modifiers with the screen asked of
// every row, the press timer and the drag ghost, type-ahead on a test clock, the creation and modification cycles
// over the default offsets, the grid's keys, the wheel, columns moved and sized by the mouse (a raising OnMouseDown
// giving the move up), the form made active again after a release, title hints and the context menu.
#include <gtest/gtest.h>

#include <QtGui/QContextMenuEvent>
#include <QtGui/QPainter>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QScrollBar>
#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "ApplicationQtEssai.h"
#include "CapturesEssai.h"
#include "GrilleEssai.h"
#include "JournauxEssai.h"
#include "Librairies/DialoguesKorvo/CurseursKorvo.h"

namespace korvo {
namespace {

class Selection : public essai::TEssaiQt {};
class Glissement : public essai::TEssaiQt {};
class Saisie : public essai::TEssaiQt {};
class Cycles : public essai::TEssaiQt {};
class Interaction : public essai::TEssaiQt {};

// Three columns of 50 pixels, one title row, ten data rows "L1".."L10", no fixed column; every screen event logged.
struct TListe {
  explicit TListe(int32_t ALignes = 10, int32_t AHauteur = 260) {
    g.resize(200, AHauteur);
    for (int32_t k = 1; k <= ALignes; ++k)
      g.Donnees.push_back({"L" + std::to_string(k), "B" + std::to_string(k), "C" + std::to_string(k)});
    g.AjouterTexte("A", 50, "A", 0);
    g.AjouterTexte("B", 50, "B", 1);
    g.AjouterTexte("C", 50, "C", 2);
    g.SetFixedCols(0);
    g.DefinirNombreLignesDonnees(ALignes, 0, 0);
    g.SurRequeteSelection = [this](TVeskCustomAbstractList*, const TListCoord& c) {
      Demandees.push_back(c.Y);
      return c.Y != Refusee;
    };
    g.SurSelection = [this](TVeskCustomAbstractList*) { Evenements.push_back("selection"); };
    g.SurSuppression = [this](TVeskCustomAbstractList*) { Evenements.push_back("suppression"); };
    g.SurModification = [this](TVeskCustomAbstractList*) { Evenements.push_back("modification"); };
    g.SurRequeteSuppression = [this](TVeskCustomAbstractList*, const TListCoord& c) {
      Evenements.push_back("requete suppression " + std::to_string(c.Y));
      return true;
    };
    g.SurDeplacement = [this](TVeskCustomAbstractList*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
      Evenements.push_back("deplacement");
    };
  }
  QPoint Centre(int32_t ACol, int32_t ARow) {
    QRect r;
    g.RectangleCellule(ACol, ARow, r);
    return r.center();
  }
  void Clic(int32_t ARow, Qt::KeyboardModifiers AShift = {}) {
    QTest::mouseClick(g.viewport(), Qt::LeftButton, AShift, Centre(0, ARow));
  }
  std::vector<uint32_t> Selectionnees() const {
    std::vector<uint32_t> r;
    for (int32_t i = 1; i <= g.NombreLignesSelectionnees(); ++i) r.push_back(g.GetLigneSelectionnee(i));
    return r;
  }
  void Selectionner(std::initializer_list<uint32_t> ALignes) {
    TypeEnsembleCardinal e;
    for (uint32_t l : ALignes) e.Add(l);
    g.DefinirSelection(e);
  }

  essai::TGrilleEssai g;
  std::vector<int32_t> Demandees;
  std::vector<std::string> Evenements;
  int32_t Refusee = -1;
};

QColor Fond(const TFantome& AFantome) { return AFantome.palette().color(QPalette::Window); }
QColor Texte(const TFantome& AFantome) { return AFantome.palette().color(QPalette::WindowText); }

TEST_F(Selection, OperationsDeLEnsemble) {
  TListe l;
  EXPECT_FALSE(l.g.EstLigneSelectionnee(3));
  EXPECT_TRUE(l.g.AjouterLigneSelectionnee(3));
  EXPECT_FALSE(l.g.AjouterLigneSelectionnee(3));
  l.g.AjouterLigneSelectionnee(1);
  EXPECT_EQ(l.g.GetLigneSelectionnee(1), 1u);
  EXPECT_EQ(l.g.GetLigneSelectionnee(2), 3u);
  EXPECT_EQ(l.g.GetLigneSelectionnee(0), 0u);
  EXPECT_EQ(l.g.GetLigneSelectionnee(3), 0u);
  EXPECT_TRUE(l.Evenements.empty());
  // SelectionnerLignes takes numbers less FixedRows.
  l.g.SelectionnerLignes({1, 4});
  EXPECT_EQ(l.Selectionnees(), (std::vector<uint32_t>{2, 5}));
  EXPECT_TRUE(l.Evenements.empty());
  l.g.ViderSelection();
  EXPECT_EQ(l.g.NombreLignesSelectionnees(), 0);
  EXPECT_EQ(l.Evenements, (std::vector<std::string>{"selection"}));
  EXPECT_THROW(l.g.DeplacerCourante(3, 0, true), EInvalidListOperation);
  l.g.DeplacerCourante(2, 4, false);
  EXPECT_EQ(l.g.CelluleCourante(), (TListCoord{2, 4}));
}

TEST_F(Selection, TableDesClics) {
  {
    // Shift below the last: from the first selected to the clicked one; each row asked.
    TListe l;
    l.Selectionner({3, 5});
    l.Refusee = 6;  // grid row 6, data row 6
    l.Clic(8, Qt::ShiftModifier);
    EXPECT_EQ(l.Selectionnees(), (std::vector<uint32_t>{3, 4, 5, 7, 8}));
    EXPECT_EQ(l.Demandees, (std::vector<int32_t>{3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(l.Evenements, (std::vector<std::string>{"selection"}));
  }
  {
    // Shift above: from the clicked one to the last.
    TListe l;
    l.Selectionner({4, 6});
    l.Clic(2, Qt::ShiftModifier);
    EXPECT_EQ(l.Selectionnees(), (std::vector<uint32_t>{2, 3, 4, 5, 6}));
    // On a selected row nothing changes.
    l.Demandees.clear();
    l.Clic(4, Qt::ShiftModifier);
    EXPECT_EQ(l.Selectionnees(), (std::vector<uint32_t>{2, 3, 4, 5, 6}));
    EXPECT_TRUE(l.Demandees.empty());
  }
  {
    // Ctrl on the only selected row without AvecMultiSelec empties; a plain click selects one.
    TListe l;
    l.g.SetVeskOptions({});
    l.Clic(3);
    EXPECT_EQ(l.Selectionnees(), (std::vector<uint32_t>{3}));
    l.Clic(3, Qt::ControlModifier);
    EXPECT_TRUE(l.Selectionnees().empty());
    // Ctrl on an unselected row without AvecMultiSelec: a plain selection.
    l.Clic(5, Qt::ControlModifier);
    EXPECT_EQ(l.Selectionnees(), (std::vector<uint32_t>{5}));
  }
  {
    // AvecToggle with AvecMultiSelec toggles without a modifier.
    TListe l;
    l.g.SetVeskOptions({TVeskOption::AvecMultiSelec, TVeskOption::AvecToggle});
    l.Clic(2);
    l.Clic(4);
    EXPECT_EQ(l.Selectionnees(), (std::vector<uint32_t>{2, 4}));
    l.Clic(2);
    EXPECT_EQ(l.Selectionnees(), (std::vector<uint32_t>{4}));
    // A refused row is not added.
    l.Refusee = 6;
    l.Clic(6);
    EXPECT_EQ(l.Selectionnees(), (std::vector<uint32_t>{4}));
  }
  {
    // A click selects, the current cell does not move.
    TListe l;
    const TListCoord courante = l.g.CelluleCourante();
    l.Clic(7);
    EXPECT_EQ(l.Selectionnees(), (std::vector<uint32_t>{7}));
    EXPECT_EQ(l.g.CelluleCourante(), courante);
  }
}

TEST_F(Selection, SansSelectionRienNeSelectionneMaisLeDoubleClicModifie) {
  TListe l;
  l.g.SetVeskOptions({TVeskOption::SansSelection, TVeskOption::AvecModification});
  l.g.SurParseur = [](TVeskCustomAbstractList*, const std::string&) { return 3; };
  l.Clic(3);
  l.Clic(4, Qt::ShiftModifier);
  l.Clic(5, Qt::ControlModifier);
  QTest::keyClick(&l.g, Qt::Key_Down);
  QTest::keyClick(&l.g, Qt::Key_End);
  QTest::keyClick(&l.g, 'l');
  EXPECT_EQ(l.g.NombreLignesSelectionnees(), 0);
  QTest::mouseDClick(l.g.viewport(), Qt::LeftButton, {}, l.Centre(0, 2));
  EXPECT_EQ(std::count(l.Evenements.begin(), l.Evenements.end(), "modification"), 1);
  EXPECT_EQ(l.g.NombreLignesSelectionnees(), 0);
}

TEST_F(Glissement, SeuilDeCinqPixelsMinuterieEtLacher) {
  TListe l;
  l.g.SetVeskOptions({TVeskOption::AvecMultiSelec, TVeskOption::AvecSuppression});
  const QPoint p = l.Centre(1, 2);
  QTest::mousePress(l.g.viewport(), Qt::LeftButton, {}, p);
  EXPECT_EQ(l.g.EtatEdition(), 4);
  ASSERT_NE(l.g.MinuteriePression(), nullptr);
  EXPECT_EQ(l.g.MinuteriePression()->interval(), 400);
  EXPECT_EQ(l.g.MinuteriePression()->Cellule, (TListCoord{1, 2}));
  QTest::mouseMove(l.g.viewport(), p + QPoint(5, 5));
  EXPECT_FALSE(l.g.GlissementEnCours());
  QTest::mouseMove(l.g.viewport(), p + QPoint(6, 0));
  ASSERT_TRUE(l.g.GlissementEnCours());
  ASSERT_NE(l.g.Fantome(), nullptr);
  EXPECT_EQ(l.g.Fantome()->windowTitle(), QStringLiteral("Sélection"));
  // Unassigned text: twelve spaces. Navy inside, red outside, white text.
  EXPECT_EQ(l.g.Fantome()->Caption(), QString(12, QChar(' ')));
  EXPECT_EQ(Fond(*l.g.Fantome()), QColor(0, 0, 128));
  EXPECT_EQ(Texte(*l.g.Fantome()), QColor(255, 255, 255));
  QTest::mouseRelease(l.g.viewport(), Qt::LeftButton, {}, p + QPoint(20, 0));
  EXPECT_EQ(l.g.Fantome(), nullptr);
  EXPECT_EQ(std::count(l.Evenements.begin(), l.Evenements.end(), "suppression"), 0);
  EXPECT_EQ(l.g.EtatEdition(), 0);

  // The timer starts the drag as well; dropped outside, the row is deleted.
  QTest::mousePress(l.g.viewport(), Qt::LeftButton, {}, p);
  l.g.MinuteriePression()->Declencher();
  ASSERT_TRUE(l.g.GlissementEnCours());
  const QPoint dehors(-40, p.y());
  QTest::mouseMove(l.g.viewport(), dehors);
  EXPECT_EQ(Fond(*l.g.Fantome()), QColor(255, 0, 0));
  QTest::mouseRelease(l.g.viewport(), Qt::LeftButton, {}, dehors);
  EXPECT_EQ(std::count(l.Evenements.begin(), l.Evenements.end(), "suppression"), 1);
  EXPECT_EQ(l.Evenements.back(), "suppression");
}

TEST_F(Glissement, CouleursDuDeplacementEtDuFantomeLigne) {
  {
    // A move: green, the screen's text, and Deplacer on the drop.
    TListe l;
    l.g.SetVeskOptions({TVeskOption::AvecMultiSelec, TVeskOption::AvecDeplacement});
    l.g.SurAccederInfoFantome = [](TVeskCustomAbstractList*, int32_t, int32_t r) {
      return "Ligne " + std::to_string(r);
    };
    const QPoint p = l.Centre(0, 3);
    QTest::mousePress(l.g.viewport(), Qt::LeftButton, {}, p);
    EXPECT_EQ(l.g.EtatEdition(), 64);
    QTest::mouseMove(l.g.viewport(), p + QPoint(0, 6));
    ASSERT_NE(l.g.Fantome(), nullptr);
    EXPECT_EQ(Fond(*l.g.Fantome()), QColor(0, 128, 0));
    EXPECT_EQ(l.g.Fantome()->Caption(), QStringLiteral("Ligne 3"));
    QTest::mouseRelease(l.g.viewport(), Qt::LeftButton, {}, p + QPoint(0, 6));
    EXPECT_EQ(l.Evenements.back(), "deplacement");
    // Ctrl+Shift arms the move with a 10 ms timer.
    QTest::mousePress(l.g.viewport(), Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier, p);
    ASSERT_NE(l.g.MinuteriePression(), nullptr);
    EXPECT_EQ(l.g.MinuteriePression()->interval(), 10);
    QTest::mouseRelease(l.g.viewport(), Qt::LeftButton, {}, p);
  }
  {
    // A line ghost: yellow with black text inside, white on red outside; its text follows the cell.
    TListe l;
    l.g.SetVeskOptions({TVeskOption::AvecMultiSelec, TVeskOption::AvecSuppression});
    l.g.ShowVeskLigne = true;
    l.g.SurAccederInfoFantome = [](TVeskCustomAbstractList*, int32_t, int32_t r) {
      return r == 4 ? std::string() : "Ligne " + std::to_string(r);
    };
    const QPoint p = l.Centre(0, 2);
    QTest::mousePress(l.g.viewport(), Qt::LeftButton, {}, p);
    l.g.MinuteriePression()->Declencher();
    ASSERT_NE(l.g.Fantome(), nullptr);
    EXPECT_EQ(Fond(*l.g.Fantome()), QColor(255, 255, 0));
    EXPECT_EQ(Texte(*l.g.Fantome()), QColor(0, 0, 0));
    QTest::mouseMove(l.g.viewport(), l.Centre(0, 4));
    EXPECT_EQ(l.g.Fantome()->Caption(), QString(12, QChar(' ')));
    QTest::mouseMove(l.g.viewport(), QPoint(-30, 10));
    EXPECT_EQ(Fond(*l.g.Fantome()), QColor(255, 0, 0));
    EXPECT_EQ(Texte(*l.g.Fantome()), QColor(255, 255, 255));
    QTest::mouseRelease(l.g.viewport(), Qt::LeftButton, {}, QPoint(-30, 10));
  }
}

TEST_F(Glissement, Captures) {
  TListe l;
  l.g.SetVeskOptions({TVeskOption::AvecMultiSelec, TVeskOption::AvecSuppression});
  l.g.SurAccederInfoFantome = [](TVeskCustomAbstractList*, int32_t, int32_t r) { return "Ligne " + std::to_string(r); };
  l.g.show();
  const QPoint p = l.Centre(1, 3);
  QTest::mousePress(l.g.viewport(), Qt::LeftButton, {}, p);
  l.g.MinuteriePression()->Declencher();
  // The grid with the ghost drawn where it floats, inside then outside the list.
  const auto composer = [&](QPoint AClient) {
    QTest::mouseMove(l.g.viewport(), AClient);
    QImage image(300, 280, QImage::Format_RGB32);
    image.fill(Qt::lightGray);
    QPainter peintre(&image);
    peintre.drawImage(QPoint(0, 0), l.g.grab().toImage());
    const QPoint coin = l.g.mapFromGlobal(l.g.Fantome()->pos());
    peintre.drawImage(coin, l.g.Fantome()->grab().toImage());
    return image;
  };
  essai::EnregistrerCapture(composer(p + QPoint(10, 10)), "fantome_suppression_dedans");
  essai::EnregistrerCapture(composer(QPoint(205, 200)), "fantome_suppression_dehors");
  QTest::mouseRelease(l.g.viewport(), Qt::LeftButton, {}, QPoint(205, 200));
}

TEST_F(Saisie, RechercheParLesPremieresLettres) {
  TListe l(40, 124);  // five data rows shown
  int64_t maintenant = 0;
  l.g.Horloge = [&] { return maintenant; };
  std::vector<std::string> tampons;
  l.g.SurParseur = [&](TVeskCustomAbstractList*, const std::string& t) {
    tampons.push_back(t);
    return t == "ab" ? 30 : -1;
  };
  QTest::keyClick(&l.g, 'a');
  maintenant = 800;
  QTest::keyClick(&l.g, 'b');
  EXPECT_EQ(tampons, (std::vector<std::string>{"a", "ab"}));
  EXPECT_EQ(l.Selectionnees(), (std::vector<uint32_t>{30}));
  EXPECT_LE(l.g.LigneHaut(), 30);
  EXPECT_GE(l.g.LigneHaut() + l.g.VisibleRowCount() - 1, 30);
  maintenant = 2000;
  QTest::keyClick(&l.g, 'c');
  EXPECT_EQ(tampons.back(), "c");
  maintenant = 2500;
  QTest::keyClick(&l.g, Qt::Key_Backspace);
  EXPECT_EQ(tampons.back(), "");
}

TEST_F(Saisie, TouchesDeLaGrille) {
  TListe l;
  l.g.SetVeskOptions({TVeskOption::AvecMultiSelec, TVeskOption::AvecSuppression});
  QTest::keyClick(&l.g, Qt::Key_End, Qt::ControlModifier);
  EXPECT_EQ(l.g.CelluleCourante(), (TListCoord{2, 10}));
  QTest::keyClick(&l.g, Qt::Key_Home, Qt::ControlModifier);
  EXPECT_EQ(l.g.CelluleCourante(), (TListCoord{0, 1}));
  // Down with an empty selection selects the reference row (the current one), then moves.
  l.g.DeplacerCourante(0, 4, true);
  QTest::keyClick(&l.g, Qt::Key_Down);
  EXPECT_EQ(l.Selectionnees(), (std::vector<uint32_t>{4}));
  QTest::keyClick(&l.g, Qt::Key_Down);
  EXPECT_EQ(l.Selectionnees(), (std::vector<uint32_t>{5}));
  QTest::keyClick(&l.g, Qt::Key_Up);
  QTest::keyClick(&l.g, Qt::Key_Up);
  EXPECT_EQ(l.Selectionnees(), (std::vector<uint32_t>{3}));
  QTest::keyClick(&l.g, Qt::Key_End);
  EXPECT_EQ(l.Selectionnees(), (std::vector<uint32_t>{10}));
  QTest::keyClick(&l.g, Qt::Key_Home);
  EXPECT_EQ(l.Selectionnees(), (std::vector<uint32_t>{1}));
  // Delete asks, then deletes.
  l.Evenements.clear();
  QTest::keyClick(&l.g, Qt::Key_Delete);
  EXPECT_EQ(l.Evenements, (std::vector<std::string>{"requete suppression 1", "suppression"}));
  l.g.ViderSelection();
  l.Evenements.clear();
  QTest::keyClick(&l.g, Qt::Key_Delete);
  EXPECT_TRUE(l.Evenements.empty());
}

TEST_F(Saisie, TabulationGardeeAvecGoTabs) {
  QWidget fiche;
  auto* l = new TListe();
  l->g.setParent(&fiche);
  auto* autre = new QLineEdit(&fiche);
  (void)autre;
  int tabulations = 0;
  l->g.OnKeyDown = [&](TVeskCustomAbstractList*, QKeyEvent* e) { tabulations += e->key() == Qt::Key_Tab ? 1 : 0; };
  fiche.show();
  QTest::keyClick(&l->g, Qt::Key_Tab);
  EXPECT_EQ(tabulations, 0);  // the focus chain took it
  TListOptions o = l->g.Options();
  o.Inclure(TListOption::goTabs);
  l->g.SetOptions(o);
  QTest::keyClick(&l->g, Qt::Key_Tab);
  EXPECT_EQ(tabulations, 1);
  l->g.setParent(nullptr);
  delete l;
}

void Molette(QWidget* AWidget, QPoint APoint, int ADelta) {
  QWheelEvent e(APoint, AWidget->mapToGlobal(APoint), QPoint(), QPoint(0, ADelta), Qt::NoButton, Qt::NoModifier,
                Qt::NoScrollPhase, false);
  QApplication::sendEvent(AWidget, &e);
}

TEST_F(Saisie, Molette) {
  {
    // Every row fits: nothing moves.
    TListe l(5);
    l.Clic(2);
    Molette(l.g.viewport(), l.Centre(0, 2), -120);
    Molette(l.g.viewport(), l.Centre(0, 2), 120);
    EXPECT_EQ(l.g.LigneHaut(), 1);
    EXPECT_EQ(l.Selectionnees(), (std::vector<uint32_t>{2}));
  }
  {
    // One row per turn, the selection and the current cell left alone.
    TListe l(40, 124);
    l.Clic(2);
    const TListCoord courante = l.g.CelluleCourante();
    Molette(l.g.viewport(), l.Centre(0, 2), -120);
    EXPECT_EQ(l.g.LigneHaut(), 2);
    Molette(l.g.viewport(), l.Centre(0, 2), 120);
    Molette(l.g.viewport(), l.Centre(0, 2), 120);
    EXPECT_EQ(l.g.LigneHaut(), 1);
    EXPECT_EQ(l.Selectionnees(), (std::vector<uint32_t>{2}));
    EXPECT_EQ(l.g.CelluleCourante(), courante);
  }
}

TEST_F(Saisie, DefilementParPixelsDUneColonneEtCurseurDesBarres) {
  {
    essai::TGrilleEssai g;
    g.SetScrollBars(TScrollStyle::ssBoth);
    g.resize(200, 120);
    g.SetColCount(1);
    g.SetFixedCols(0);
    g.SetRowCount(4);
    g.SetColWidths(0, 500);
    g.show();
    std::vector<std::pair<int32_t, int32_t>> decalages;
    g.SurDecalageHorizontal = [&](TVeskCustomAbstractList*, int32_t a, int32_t b) { decalages.emplace_back(a, b); };
    const int32_t client = g.viewport()->width();
    ASSERT_TRUE(g.DefilementPixels());
    EXPECT_EQ(g.horizontalScrollBar()->maximum(), 500 - client);
    g.ActionDefilement(Qt::Horizontal, QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(g.DecalageHorizontal(), 500 - client);
    g.ActionDefilement(Qt::Horizontal, QAbstractSlider::SliderToMinimum);
    EXPECT_EQ(g.DecalageHorizontal(), 0);
    g.ActionDefilement(Qt::Horizontal, QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(g.DecalageHorizontal(), g.fontMetrics().horizontalAdvance(QLatin1Char('0')));
    g.ActionDefilement(Qt::Horizontal, QAbstractSlider::SliderPageStepSub);
    EXPECT_EQ(g.DecalageHorizontal(), 0);
    ASSERT_EQ(decalages.size(), 4u);
    EXPECT_EQ(decalages.front(), (std::pair<int32_t, int32_t>{0, 500 - client}));
  }
  {
    // The thumb maps through 32767 onto the top rows.
    TListe l(100, 124);
    l.g.SetScrollBars(TScrollStyle::ssVertical);
    l.g.show();
    const int32_t max = l.g.Geometrie().LigneHautMax();
    l.g.verticalScrollBar()->setValue(32767);
    EXPECT_EQ(l.g.LigneHaut(), max);
    l.g.verticalScrollBar()->setValue(0);
    EXPECT_EQ(l.g.LigneHaut(), 1);
    l.g.verticalScrollBar()->setValue(16384);
    EXPECT_EQ(l.g.LigneHaut(), 1 + static_cast<int32_t>(16384LL * (max - 1) / 32767));
  }
}

// Columns A, B (hidden), C (not editable), D; each edit logged and answered from a script of final keys (continue
// false once the script is empty).
struct TListeEditee : TListe {
  explicit TListeEditee(bool ACreation) : TListe(5) {
    g.AjouterTexte("D", 50, "D", 0);
    g.SetColVisibleParNom("B", false);
    g.SetColEditableParNum(3, false);
    for (int32_t n = 1; n <= 4; ++n) {
      auto* c = dynamic_cast<TInfoColonneCallbacks*>(g.GetColParNum(n));
      c->SetDrawCellEdition(
          [this, n](TVeskStringList*, int32_t ACol, int32_t ARow, TypeToucheDeValidation& ATouche, bool& AContinuer) {
            Editions.push_back(g.GetNomColParNum(n) + "@" + std::to_string(ACol) + "," + std::to_string(ARow));
            EXPECT_TRUE(g.EditionCelluleEnCours());
            if (Capture.isNull()) Capture = g.grab().toImage();
            if (Script.empty()) {
              AContinuer = false;
              return;
            }
            if (Jeter && Editions.size() == 2) throw std::runtime_error("procédure en échec");
            ATouche = Script.front();
            Script.pop_front();
          });
    }
    if (ACreation) {
      g.SetFixedRows(2);
      g.SetVeskOptions({TVeskOption::AvecCreation});
    } else {
      g.SetVeskOptions({TVeskOption::AvecModification});
    }
    g.SurTerminerEdition = [this](TVeskStringList*) { Editions.push_back("fin"); };
    g.SurTerminerCreation = [this](TVeskStringList*) {
      Editions.push_back("ligne suivante");
      return Suivantes-- > 0;
    };
  }
  std::deque<TypeToucheDeValidation> Script;
  std::vector<std::string> Editions;
  int Suivantes = 0;
  bool Jeter = false;
  QImage Capture;
};

using T = TypeToucheDeValidation;

TEST_F(Cycles, DecalagesParDefaut) {
  struct Cas {
    T touche;
    TListCoord modification, creation;
  };
  const Cas cas[] = {{T::tvRetour, {0, 1}, {1, 0}},
                     {T::tvTabulationAvant, {1, 0}, {1, 0}},
                     {T::tvTabulationArriere, {-1, 0}, {0, 0}},
                     {T::tvFlecheHaut, {0, -1}, {0, 0}},
                     {T::tvPageHaut, {0, -1}, {0, 0}},
                     {T::tvFlecheBas, {0, 1}, {0, 0}},
                     {T::tvPageBas, {0, 1}, {0, 0}},
                     {T::tvDebut, {-1, 0}, {0, 0}},
                     {T::tvFlecheGauche, {-1, 0}, {0, 0}},
                     {T::tvFin, {1, 0}, {0, 0}},
                     {T::tvFlecheDroite, {1, 0}, {0, 0}},
                     {T::tvAucune, {0, 0}, {0, 0}}};
  for (const Cas& c : cas) {
    EXPECT_EQ(DecalageEditionParDefaut(c.touche, false), c.modification) << static_cast<int>(c.touche);
    EXPECT_EQ(DecalageEditionParDefaut(c.touche, true), c.creation) << static_cast<int>(c.touche);
  }
}

TEST_F(Cycles, CreationColonneParColonne) {
  TListeEditee l(true);
  ASSERT_EQ(l.g.NombreColonnesAffichees(), 3);  // A, C, D
  // Return passes over B (hidden) and C (not editable); an arrow edits D again; the next row starts over.
  l.Script = {T::tvRetour, T::tvFlecheBas, T::tvRetour};
  l.Suivantes = 1;
  l.Selectionner({2});
  l.g.DeplacerCourante(1, 3, true);
  QTest::mouseClick(l.g.viewport(), Qt::LeftButton, {}, l.Centre(0, 1));
  EXPECT_EQ(l.Editions, (std::vector<std::string>{"A@0,1", "D@2,1", "D@2,1", "ligne suivante", "A@0,1", "fin"}));
  EXPECT_EQ(l.g.EtatEdition(), 0);
  EXPECT_FALSE(l.g.Options().Contient(TListOption::goEditing));
  EXPECT_TRUE(l.g.Options().Contient(TListOption::goRangeSelect));
  EXPECT_EQ(l.g.NombreLignesSelectionnees(), 0);
  EXPECT_EQ(l.g.CelluleCourante(), (TListCoord{1, 3}));
}

TEST_F(Cycles, ModificationEtFinParLaDerniereLigne) {
  TListeEditee l(false);
  // Return moves down, Tab moves right over C to D, Return on the last row ends.
  l.Script = {T::tvRetour, T::tvTabulationAvant, T::tvRetour};
  std::vector<std::vector<uint32_t>> selections;
  l.g.SurSelection = [&](TVeskCustomAbstractList*) { selections.push_back(l.Selectionnees()); };
  QTest::mouseDClick(l.g.viewport(), Qt::LeftButton, {}, l.Centre(0, 4));
  EXPECT_EQ(l.Editions, (std::vector<std::string>{"A@0,4", "A@0,5", "D@2,5", "fin"}));
  // The cell being edited is white, the rest of its row selected.
  ASSERT_FALSE(l.Capture.isNull());
  essai::EnregistrerCapture(l.Capture, "ligne_en_edition");
  QRect r;
  l.g.RectangleCellule(0, 4, r);
  EXPECT_EQ(l.Capture.pixelColor(r.center() + l.g.viewport()->geometry().topLeft()), QColor(Qt::white));
  EXPECT_EQ(l.Selectionnees(), (std::vector<uint32_t>{5}));
  ASSERT_FALSE(selections.empty());
  EXPECT_EQ(selections.back(), (std::vector<uint32_t>{5}));
  EXPECT_EQ(std::count(l.Evenements.begin(), l.Evenements.end(), "modification"), 1);
  EXPECT_EQ(l.g.EtatEdition(), 0);
  // A refused modification edits nothing.
  l.Editions.clear();
  l.g.SurRequeteModification = [](TVeskCustomAbstractList*, const TListCoord&) { return false; };
  QTest::mouseDClick(l.g.viewport(), Qt::LeftButton, {}, l.Centre(0, 2));
  EXPECT_TRUE(l.Editions.empty());
}

TEST_F(Cycles, ProcedureEnEchecTermineLeCycle) {
  tests::TJournalCapture capture;
  TListeEditee l(false);
  l.g.setToolTip("aide");
  l.Jeter = true;
  l.Script = {T::tvRetour, T::tvRetour, T::tvRetour};
  QTest::mouseDClick(l.g.viewport(), Qt::LeftButton, {}, l.Centre(0, 2));
  EXPECT_EQ(l.Editions, (std::vector<std::string>{"A@0,2", "A@0,3", "fin"}));
  EXPECT_FALSE(l.g.EditionCelluleEnCours());
  EXPECT_EQ(l.g.EtatEdition(), 0);
  EXPECT_EQ(l.g.toolTip(), QStringLiteral("aide"));
  ASSERT_EQ(capture.journaux->Evenements.size(), 1u);
  EXPECT_NE(capture.journaux->Evenements[0].Detail.find("procédure en échec"), std::string::npos);
  // Still usable.
  l.Clic(4);
  EXPECT_EQ(l.Selectionnees(), (std::vector<uint32_t>{4}));
}

TEST_F(Cycles, SansColonneLaGrilleEntreSeulementDansLEtat) {
  essai::TGrilleEssai g;
  g.resize(200, 200);
  g.SetColCount(3);
  g.SetFixedCols(0);
  g.SetFixedRows(2);
  g.SetRowCount(6);
  g.SetVeskOptions({TVeskOption::AvecCreation, TVeskOption::AvecModification, TVeskOption::AvecMultiSelec});
  int clics = 0, selections = 0;
  g.OnClick = [&](TVeskCustomAbstractList*) { ++clics; };
  g.SurSelection = [&](TVeskCustomAbstractList*) { ++selections; };
  QRect r;
  g.RectangleCellule(2, 1, r);
  QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, r.center());
  EXPECT_EQ(g.EtatEdition(), 2);
  EXPECT_TRUE(g.Options().Contient(TListOption::goEditing));
  EXPECT_EQ(g.CelluleCourante(), (TListCoord{2, 1}));
  EXPECT_EQ(clics, 1);
  // Escape during the creation signals.
  const int avant = selections;
  QTest::keyClick(&g, Qt::Key_Escape);
  EXPECT_EQ(selections, avant + 1);
  // A double click: the row alone selected, the state 8.
  g.RectangleCellule(1, 4, r);
  QTest::mouseDClick(g.viewport(), Qt::LeftButton, {}, r.center());
  EXPECT_EQ(g.EtatEdition(), 8);
  EXPECT_EQ(g.Selection().Count(), 1);
  EXPECT_TRUE(g.EstLigneSelectionnee(3));
  EXPECT_EQ(g.CelluleCourante(), (TListCoord{1, 4}));
}

TEST_F(Interaction, ColonnesDeplaceesEtRetailleesALaSouris) {
  TListe l;
  l.g.SetOptions(TListOptions{TListOption::goColMoving, TListOption::goColSizing, TListOption::goRangeSelect});
  std::vector<std::pair<int32_t, int32_t>> deplacees;
  l.g.OnColumnMoved = [&](TVeskDrawAbstractList*, int32_t a, int32_t b) { deplacees.emplace_back(a, b); };
  l.g.DeplacerCourante(0, 3, true);
  QTest::mousePress(l.g.viewport(), Qt::LeftButton, {}, l.Centre(0, 0));
  EXPECT_EQ(l.g.EtatSouris(), 5);
  QTest::mouseMove(l.g.viewport(), l.Centre(2, 0));
  QTest::mouseRelease(l.g.viewport(), Qt::LeftButton, {}, l.Centre(2, 0));
  EXPECT_EQ(l.g.EtatSouris(), 0);
  EXPECT_EQ(deplacees, (std::vector<std::pair<int32_t, int32_t>>{{0, 2}}));
  EXPECT_EQ(l.g.GetNomColParRangAffiche(1), "B");
  EXPECT_EQ(l.g.GetNomColParRangAffiche(3), "A");
  EXPECT_EQ(l.g.CelluleCourante().X, 2);
  EXPECT_EQ(l.g.Ancre().X, 2);
  // Sizing from the border of the first column: 1 pixel is not applied, 30 is.
  QRect r;
  l.g.RectangleCellule(0, 0, r);
  const int bord = r.right() + 1;
  QTest::mousePress(l.g.viewport(), Qt::LeftButton, {}, QPoint(bord, 5));
  EXPECT_EQ(l.g.EtatSouris(), 3);
  QTest::mouseMove(l.g.viewport(), QPoint(r.left() + 1, 5));
  QTest::mouseRelease(l.g.viewport(), Qt::LeftButton, {}, QPoint(r.left() + 1, 5));
  EXPECT_EQ(l.g.GetColWidths(0), 50);
  QTest::mousePress(l.g.viewport(), Qt::LeftButton, {}, QPoint(bord, 5));
  QTest::mouseMove(l.g.viewport(), QPoint(r.left() + 30, 5));
  QTest::mouseRelease(l.g.viewport(), Qt::LeftButton, {}, QPoint(r.left() + 30, 5));
  EXPECT_EQ(l.g.GetColWidths(0), 30);
}

TEST_F(Interaction, OnMouseDownEnEchecAbandonneLeDeplacementEtSonRepere) {
  tests::TJournalCapture capture;
  TListe l;
  l.g.SetOptions(TListOptions{TListOption::goColMoving, TListOption::goRangeSelect});
  std::vector<std::pair<int32_t, int32_t>> deplacees;
  l.g.OnColumnMoved = [&](TVeskDrawAbstractList*, int32_t a, int32_t b) { deplacees.emplace_back(a, b); };
  const QImage sansRepere = l.g.viewport()->grab().toImage();
  // The marker is drawn when the move starts.
  QTest::mousePress(l.g.viewport(), Qt::LeftButton, {}, l.Centre(1, 0));
  ASSERT_EQ(l.g.EtatSouris(), 5);
  EXPECT_NE(l.g.viewport()->grab().toImage(), sansRepere);
  QTest::mouseRelease(l.g.viewport(), Qt::LeftButton, {}, l.Centre(1, 0));
  EXPECT_TRUE(capture.journaux->Evenements.empty());
  // OnMouseDown raising: the move is given up, its marker erased, one journal line; the release moves nothing.
  l.g.OnMouseDown = [](TVeskCustomAbstractList*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
    throw std::runtime_error("clic refusé");
  };
  QTest::mousePress(l.g.viewport(), Qt::LeftButton, {}, l.Centre(1, 0));
  EXPECT_EQ(l.g.EtatSouris(), 0);
  EXPECT_EQ(l.g.viewport()->grab().toImage(), sansRepere);
  ASSERT_EQ(capture.journaux->Evenements.size(), 1u);
  EXPECT_NE(capture.journaux->Evenements[0].Detail.find("clic refusé"), std::string::npos);
  QTest::mouseMove(l.g.viewport(), l.Centre(2, 0));
  QTest::mouseRelease(l.g.viewport(), Qt::LeftButton, {}, l.Centre(2, 0));
  EXPECT_TRUE(deplacees.empty());
  EXPECT_EQ(l.g.GetNomColParRangAffiche(2), "B");
  // Outside a move the same raise only leaves its line; the click has selected and the grid stays usable.
  l.Clic(3);
  EXPECT_EQ(capture.journaux->Evenements.size(), 2u);
  EXPECT_EQ(l.Selectionnees(), (std::vector<uint32_t>{3}));
}

bool Activer(QWidget& AFenetre) {
  QApplication::setActiveWindow(&AFenetre);
  return AFenetre.isActiveWindow();
}

TEST_F(Interaction, LaFormeActiveAvantLeRelachementLEstApres) {
  QWidget forme;
  QWidget autre;
  forme.resize(220, 280);
  autre.resize(100, 100);
  TListe l;
  l.g.setParent(&forme);
  forme.show();
  autre.show();
  bool autreActive = false;
  // A screen's window taking the activation during the release.
  l.g.OnMouseUp = [&](TVeskCustomAbstractList*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
    autreActive = Activer(autre);
  };
  ASSERT_TRUE(Activer(forme));
  l.Clic(2);
  EXPECT_TRUE(autreActive);
  EXPECT_TRUE(forme.isActiveWindow());
  // A form that was not active is left so.
  l.g.OnMouseUp = nullptr;
  ASSERT_TRUE(Activer(autre));
  l.Clic(3);
  EXPECT_TRUE(autre.isActiveWindow());
  EXPECT_FALSE(forme.isActiveWindow());
}

// A move without a button, sent as the window system does once the pointer is over the window.
void Survoler(QWidget* AWidget, QPoint APoint) {
  QMouseEvent e(QEvent::MouseMove, APoint, AWidget->mapToGlobal(APoint), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(AWidget, &e);
}

TEST_F(Interaction, HintsDesTitres) {
  EnregistrerCurseursKorvo();
  for (bool skin : {false, true}) {
    TListe l;
    l.g.ShowVeskHint = true;
    l.g.SetAvecSkin(skin);
    l.g.SetHintTitreParRangAffiche(2, "Colonne B");
    l.g.show();
    // Right press over a title with a hint: the popup; the release closes it.
    QTest::mousePress(l.g.viewport(), Qt::RightButton, {}, l.Centre(1, 0));
    ASSERT_NE(l.g.Fantome(), nullptr);
    EXPECT_TRUE(l.g.FantomeHintAffiche());
    EXPECT_EQ(l.g.Fantome()->Caption(), QStringLiteral("Colonne B"));
    EXPECT_EQ(Fond(*l.g.Fantome()), skin ? QColor(255, 255, 255) : QColor(255, 255, 225));
    if (!skin) essai::EnregistrerCapture(l.g.Fantome()->grab().toImage(), "hint_titre");
    QTest::mouseRelease(l.g.viewport(), Qt::RightButton, {}, l.Centre(1, 0));
    EXPECT_EQ(l.g.Fantome(), nullptr);
    // No hint over the first title.
    QTest::mousePress(l.g.viewport(), Qt::RightButton, {}, l.Centre(0, 0));
    EXPECT_EQ(l.g.Fantome(), nullptr);
    QTest::mouseRelease(l.g.viewport(), Qt::RightButton, {}, l.Centre(0, 0));
    // The cursor over such a title, and back after.
    const Qt::CursorShape avant = l.g.viewport()->cursor().shape();
    Survoler(l.g.viewport(), l.Centre(1, 0));
    EXPECT_TRUE(l.g.CurseurHintActif());
    EXPECT_EQ(l.g.viewport()->cursor().shape(), Qt::BitmapCursor);
    Survoler(l.g.viewport(), l.Centre(1, 3));
    EXPECT_FALSE(l.g.CurseurHintActif());
    EXPECT_EQ(l.g.viewport()->cursor().shape(), avant);
  }
}

TEST_F(Interaction, MenuContextuelSurUneLigneSelectionneeSeulement) {
  TListe l;
  QMenu menu;
  menu.addAction("Supprimer");
  l.g.PopupMenu = &menu;
  l.g.show();
  l.Selectionner({3});
  const auto demander = [&](int32_t ARow, QContextMenuEvent::Reason ARaison) {
    const QPoint p = l.Centre(0, ARow);
    QContextMenuEvent e(ARaison, p, l.g.viewport()->mapToGlobal(p));
    QApplication::sendEvent(l.g.viewport(), &e);
    const bool ouvert = menu.isVisible();
    menu.hide();
    return ouvert;
  };
  EXPECT_FALSE(demander(2, QContextMenuEvent::Mouse));
  EXPECT_FALSE(demander(3, QContextMenuEvent::Keyboard));
  EXPECT_TRUE(demander(3, QContextMenuEvent::Mouse));
}

}  // namespace
}  // namespace korvo
