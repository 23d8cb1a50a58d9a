// The export's field selection dialog and preview window offscreen, on a view of one table of three text fields:
// the order of the rows becomes the export order, the checks and the check-all title, the arrows at the ends, the
// preview read back in the target's encoding and its width cap; the export grid's title dragging, key button,
// one-column scrolling and kept first column; with their screenshots.
#include <gtest/gtest.h>

#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <functional>

#include "ApplicationQtEssai.h"
#include "CapturesEssai.h"
#include "CommunProduits/ImportExport/ChampsImportExport.h"
#include "CommunProduits/ImportExport/ImportExportTxt.h"
#include "CommunProduits/ImportExport/ImportSimulation.h"
#include "CommunProduits/ImportExportEcrans/AffichageModalEcrans.h"
#include "CommunProduits/ImportExportEcrans/FicheExportApercu.h"
#include "CommunProduits/ImportExportEcrans/FicheExportSelectionChamps.h"
#include "CommunProduits/ImportExportEcrans/FrameExportSelectionChamps.h"
#include "CommunProduits/ImportExportEcrans/GlissementColonnes.h"
#include "CommunProduits/ImportExportEcrans/PressePapiersQt.h"
#include "Librairies/ComposantsTransitoires/SkinListe.h"
#include "Librairies/ComposantsTransitoires/VeskStringList.h"
#include "Librairies/DialoguesKorvo/KvFlatBoutonImage.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "Librairies/DialoguesKorvo/VclFanto.h"

namespace korvo {
namespace {

std::vector<std::vector<std::string>> GValeurs{{"a1", "b1", "c1"}, {"a2", "b2", "c2"}};

// Fields A, B and C; one row per entry of GValeurs.
class TExportTrois : public TExport {
 public:
  TExportTrois() {
    Construire();
    SetNombreTuple(-1);
  }
  void DeclarerChamps() override {
    for (const char* c : {"A", "B", "C"}) AjouterChamp(std::make_unique<TChampExportString>(c, c, false));
  }
  void InitialiserExport(TCibleExport&) override { FLigne = 0; }
  bool ProchainTupleExport(TCibleExport&, TCorrespondanceExport&) override {
    if (FLigne >= GValeurs.size()) return false;
    for (int32_t i = 0; i < GetNbChamps(); ++i)
      static_cast<TChampExportString*>(GetChamp(i))->SetVal(GValeurs[FLigne][static_cast<size_t>(i)]);
    ++FLigne;
    return true;
  }
  size_t FLigne = 0;
};

class TVueTrois : public TViewExportBase {
 public:
  TVueTrois() {
    Construire();
    SetTableActive(0);
  }
  void DeclarerTables() override {
    AjouterTable(
        "Essai", "Essai", [] { return std::make_unique<TExportTrois>(); },
        TListeViewImportExportChamps{{"A", "Alpha", 5}, {"B", "Bravo", 5}, {"C", "Charlie", 5}}, "Essai");
  }
};

class TCibleTexte : public TViewExportCible {
 public:
  std::unique_ptr<TCibleExport> InitCibleExport(TStream& AStream, TViewImportExportTable&, bool) override {
    if (FormatExport() == TypeCibleExport::tceSimulation) return std::make_unique<TCibleExportSimul>(nullptr);
    auto cible = std::make_unique<TCibleExportTxt>(AStream, EncodageDeFichier(Encodage()), Separateur(), nullptr);
    cible->SetAvecEntete(AvecEntete());
    return cible;
  }
};

class DialoguesExport : public essai::TEssaiQt {
 protected:
  std::vector<std::string> Exportes() const {
    std::vector<std::string> v;
    for (int32_t i = 0; i < FVue.ViewTable()->GetNombreChampsAExporter(); ++i)
      v.push_back(FVue.ViewTable()->GetNomChampParPositionExport(i));
    return v;
  }
  TVueTrois FVue;
  TCibleTexte FCible;
};

TEST_F(DialoguesExport, TousLesChampsDansLOrdreDesLignes) {
  FVue.ViewTable()->SetChoixTous(false);
  FVue.ViewTable()->SetExportChampParNom("B");
  TFicheExportSelectionChamps f;
  f.InitialiserChamps(FVue.ViewTable());
  ASSERT_EQ(f.Lignes().size(), 3u);
  EXPECT_EQ(f.Choisis(), std::vector<std::string>{"B"});
  EXPECT_FALSE(f.TousChoisis());
  EXPECT_TRUE(f.EstChoisie(1));
  EXPECT_EQ(f.Liste()->RowCount() - f.Liste()->FixedRows(), 3);
  EXPECT_EQ(f.MarqueLigne(1), "\u2611");
  EXPECT_EQ(f.MarqueLigne(0), "\u2610");
  EXPECT_EQ(f.MarqueTitre(), "\u25A3");

  // The arrows at the ends do nothing.
  f.SelectionnerLigne(0);
  EXPECT_FALSE(f.MonteePossible());
  f.Monter();
  EXPECT_EQ(f.Lignes()[0].NomRef, "A");
  f.SelectionnerLigne(2);
  EXPECT_FALSE(f.DescentePossible());
  f.Descendre();
  EXPECT_EQ(f.Lignes()[2].NomRef, "C");
  // C up twice: C, A, B.
  f.Monter();
  f.Monter();
  EXPECT_EQ(f.LigneSelectionnee(), 0);
  std::vector<std::string> ordre;
  for (const auto& l : f.Lignes()) ordre.push_back(l.NomRef);
  EXPECT_EQ(ordre, (std::vector<std::string>{"C", "A", "B"}));
  f.BasculerTous();
  EXPECT_TRUE(f.TousChoisis());
  EXPECT_EQ(f.Choisis(), (std::vector<std::string>{"B", "C", "A"}));
  f.show();
  QApplication::processEvents();
  essai::EnregistrerCapture(f, "selection_champs_export");
  f.BoutonValider()->OnClick(f.BoutonValider());
  EXPECT_EQ(f.ResultatModal(), 1);
  EXPECT_EQ(Exportes(), (std::vector<std::string>{"C", "A", "B"}));

  FCible.SetEncodage(TEF_Unicode);
  TFicheApercuExport apercu;
  apercu.Initialiser(&FVue, &FCible);
  EXPECT_EQ(apercu.Lignes(), (std::vector<std::string>{"C;A;B", "c1;a1;b1", "c2;a2;b2"}));
  EXPECT_EQ(apercu.Liste()->RowCount() - apercu.Liste()->FixedRows(), 3);
  apercu.show();
  QApplication::processEvents();
  EXPECT_GE(apercu.contentsRect().width(), 500);
  essai::EnregistrerCapture(apercu, "apercu_export");
}

// Presses on the skinned list: a row's check, the check column's title, a label.
TEST_F(DialoguesExport, CochesEtSelectionParLaListe) {
  FVue.ViewTable()->SetChoixTous(false);
  FVue.ViewTable()->SetExportChampParNom("B");
  TFicheExportSelectionChamps f;
  f.InitialiserChamps(FVue.ViewTable());
  f.show();
  QApplication::processEvents();
  TKvSkinListe* l = f.Liste();
  ASSERT_TRUE(l->OnMouseDown);
  const auto presser = [&](const char* AColonne, int32_t ARow) {
    QRect r;
    l->Grille()->RectangleCellule(0, ARow, r);
    l->OnMouseDown(l, Qt::LeftButton, {}, l->GetPositionColParNom(AColonne) + 5, r.center().y());
  };
  presser("Coche", l->FixedRows());
  EXPECT_EQ(f.Choisis(), (std::vector<std::string>{"B", "A"}));
  EXPECT_EQ(f.MarqueLigne(0), "\u2611");
  EXPECT_EQ(f.LigneSelectionnee(), 0);
  presser("Libelle", l->FixedRows() + 2);
  EXPECT_EQ(f.LigneSelectionnee(), 2);
  EXPECT_EQ(f.Choisis(), (std::vector<std::string>{"B", "A"}));
  EXPECT_TRUE(l->Grille()->EstLigneSelectionnee(3));
  presser("Coche", 0);
  EXPECT_TRUE(f.TousChoisis());
  EXPECT_EQ(f.MarqueTitre(), "\u2611");
  presser("Coche", 0);
  EXPECT_TRUE(f.Choisis().empty());
  EXPECT_EQ(f.MarqueTitre(), "\u2610");
  EXPECT_EQ(f.MarqueLigne(2), "\u2610");
}

TEST_F(DialoguesExport, UnChoixPartielPuisAucun) {
  FVue.ViewTable()->SetChoixTous(true);
  TFicheExportSelectionChamps f;
  f.InitialiserChamps(FVue.ViewTable());
  EXPECT_TRUE(f.TousChoisis());
  f.BasculerLigne(0);  // A out
  EXPECT_FALSE(f.TousChoisis());
  f.BasculerLigne(0);  // A back, after the others
  EXPECT_EQ(f.Choisis(), (std::vector<std::string>{"B", "C", "A"}));
  EXPECT_TRUE(f.TousChoisis());
  f.BasculerLigne(1);
  f.Valider();
  // In the rows' order, not the order of the ticks.
  EXPECT_EQ(Exportes(), (std::vector<std::string>{"A", "C"}));

  f.InitialiserChamps(FVue.ViewTable());
  f.BasculerTous();  // some chosen: all
  EXPECT_TRUE(f.TousChoisis());
  f.BasculerTous();  // all chosen: none
  EXPECT_TRUE(f.Choisis().empty());
  f.Valider();
  EXPECT_TRUE(Exportes().empty());
  FCible.SetEncodage(TEF_Utf8);
  TFicheApercuExport apercu;
  apercu.Initialiser(&FVue, &FCible);
  EXPECT_TRUE(apercu.Lignes().empty());
  // The grid keeps one row at least (no title row here): a blank one.
  EXPECT_EQ(apercu.Liste()->FixedRows(), 0);
  EXPECT_EQ(apercu.Liste()->RowCount(), 1);
}

TEST_F(DialoguesExport, ApercuEnUtf8EtLargeurPlafonnee) {
  const auto anciennes = GValeurs;
  // Wider than the cap in any font: 20,000 characters.
  const std::string longue(20000, 'x');
  GValeurs = {{longue, "é", "ü"}};
  FVue.ViewTable()->SetChoixTous(true);
  FCible.SetEncodage(TEF_Utf8);
  FCible.SetAvecEntete(false);
  TFicheApercuExport apercu;
  apercu.Initialiser(&FVue, &FCible);
  GValeurs = anciennes;
  ASSERT_FALSE(apercu.Lignes().empty());
  EXPECT_EQ(apercu.Lignes().back(), longue + ";é;ü");
  EXPECT_EQ(apercu.Liste()->GetLargeurColParNum(apercu.Liste()->GetNumColParRangAffiche(1)), LargeurMaxApercuExport);
}

TEST_F(DialoguesExport, GrilleDeLExport) {
  FVue.ViewTable()->SetChoixTous(true);
  TFrameExportSelectionChamps f;
  int changements = 0;
  f.Initialiser(&FVue, &FCible, [&] { ++changements; });
  f.Actualiser();
  TKvSkinListe& l = *f.Liste();
  TVeskStringList& g = *l.Grille();
  ASSERT_EQ(f.NombreColonnes(), 3);
  EXPECT_EQ(l.ColCount(), 3);
  EXPECT_EQ(f.NombreLignes(), 2);
  EXPECT_EQ(l.RowCount() - l.FixedRows(), 2);
  EXPECT_EQ(f.Titre(0), "Alpha");
  EXPECT_EQ(f.Valeur(1, 2), "c2");
  EXPECT_EQ(FCible.FormatExport(), TypeCibleExport::tceTexteAvecSeparateur);  // restored

  // Moving the first left or the last right does nothing.
  f.SelectionnerColonne(0);
  f.DeplacerSelection(true);
  f.SelectionnerColonne(2);
  f.DeplacerSelection(false);
  EXPECT_EQ(Exportes(), (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(changements, 0);

  // A resized column keeps its width while its name is unchanged, also after a move.
  g.SetColWidths(0, 222);
  EXPECT_EQ(f.TailleRetenue("A"), 222);
  f.SelectionnerColonne(1);
  QKeyEvent gauche(QEvent::KeyPress, Qt::Key_Left, Qt::ShiftModifier);
  QApplication::sendEvent(&g, &gauche);
  EXPECT_EQ(Exportes(), (std::vector<std::string>{"B", "A", "C"}));
  EXPECT_EQ(f.ColonneSelectionnee(), 0);
  EXPECT_EQ(changements, 1);
  EXPECT_EQ(g.GetColWidths(1), 222);
  f.show();
  QApplication::processEvents();
  essai::EnregistrerCapture(f, "grille_export");

  // Tab and Shift+Tab select the next and the previous column, not past the ends.
  for (const auto& [touche, attendue] :
       std::vector<std::pair<int, int>>{{Qt::Key_Tab, 1}, {Qt::Key_Tab, 2}, {Qt::Key_Tab, 2}, {Qt::Key_Backtab, 1}}) {
    QKeyEvent e(QEvent::KeyPress, touche, Qt::NoModifier);
    QApplication::sendEvent(&g, &e);
    EXPECT_EQ(f.ColonneSelectionnee(), attendue) << touche;
  }
  // Removing the last column selects the new last one.
  f.SelectionnerColonne(2);
  QKeyEvent suppr(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
  QApplication::sendEvent(&g, &suppr);
  EXPECT_EQ(Exportes(), (std::vector<std::string>{"B", "A"}));
  EXPECT_EQ(l.ColCount(), 2);
  EXPECT_EQ(f.ColonneSelectionnee(), 1);
  EXPECT_EQ(changements, 2);
  // Nothing exported: an empty grid.
  FVue.ViewTable()->SetChoixTous(false);
  f.Actualiser();
  EXPECT_EQ(l.ColCount(), 0);
  EXPECT_EQ(l.RowCount() - l.FixedRows(), 0);
  EXPECT_EQ(f.ColonneSelectionnee(), -1);
}

// Mouse events on a list grid's viewport.
void Envoyer(TKvSkinListe& AListe, QEvent::Type AType, QPoint APoint, Qt::MouseButton ABouton,
             Qt::MouseButtons ABoutons) {
  QWidget* vue = AListe.Grille()->viewport();
  QMouseEvent e(AType, APoint, vue->mapToGlobal(APoint), ABouton, ABoutons, Qt::NoModifier);
  QApplication::sendEvent(vue, &e);
}

QRect Cellule(TKvSkinListe& AListe, int AColonne, int ALigne) {
  QRect r;
  AListe.RectangleCellule(AColonne, ALigne, r);
  return r;
}

// A left-button drag on the grid's title row, from one column's title to another's.
void GlisserTitre(TKvSkinListe& AListe, int ADe, int AVers, const std::function<void()>& APendant = {}) {
  Envoyer(AListe, QEvent::MouseButtonPress, Cellule(AListe, ADe, 0).center(), Qt::LeftButton, Qt::LeftButton);
  Envoyer(AListe, QEvent::MouseMove, Cellule(AListe, AVers, 0).center(), Qt::NoButton, Qt::LeftButton);
  if (APendant) APendant();
  Envoyer(AListe, QEvent::MouseButtonRelease, Cellule(AListe, AVers, 0).center(), Qt::LeftButton, Qt::NoButton);
}

TEST_F(DialoguesExport, GlissementDesTitresEtBoutonClef) {
  FVue.ViewTable()->SetChoixTous(true);
  TFrameExportSelectionChamps f;
  int changements = 0;
  f.Initialiser(&FVue, &FCible, [&] { ++changements; });
  ASSERT_NE(f.BoutonClef(), nullptr);
  EXPECT_FALSE(f.BoutonClef()->isEnabled());
  f.Actualiser();
  EXPECT_TRUE(f.BoutonClef()->isEnabled());
  f.show();
  QApplication::processEvents();
  TKvSkinListe& l = *f.Liste();
  // Alpha dragged onto Charlie: the ghost shows its label, Alpha takes Charlie's export position (the view's
  // exchange moves it there) and is selected.
  GlisserTitre(l, 0, 2, [&] {
    ASSERT_TRUE(f.Glissement()->EnCours());
    ASSERT_NE(f.Glissement()->Fantome(), nullptr);
    EXPECT_EQ(f.Glissement()->Fantome()->Caption().toStdString(), "Alpha");
    essai::EnregistrerCapture(*f.Glissement()->Fantome(), "fantome_colonne_export");
  });
  EXPECT_FALSE(f.Glissement()->EnCours());
  EXPECT_EQ(Exportes(), (std::vector<std::string>{"B", "C", "A"}));
  EXPECT_EQ(f.Titre(2), "Alpha");
  EXPECT_EQ(f.ColonneSelectionnee(), 2);
  EXPECT_EQ(changements, 1);
  // Released on its own title: nothing.
  GlisserTitre(l, 1, 1);
  EXPECT_EQ(Exportes(), (std::vector<std::string>{"B", "C", "A"}));
  EXPECT_EQ(changements, 1);
  // A press on a value selects its column.
  Envoyer(l, QEvent::MouseButtonPress, Cellule(l, 0, 1).center(), Qt::LeftButton, Qt::LeftButton);
  Envoyer(l, QEvent::MouseButtonRelease, Cellule(l, 0, 1).center(), Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(f.ColonneSelectionnee(), 0);
  // A press on a title's right edge sizes the column instead of dragging it; the width is remembered.
  const QRect titre = Cellule(l, 0, 0);
  const QPoint bord(titre.right(), titre.center().y());
  Envoyer(l, QEvent::MouseButtonPress, bord, Qt::LeftButton, Qt::LeftButton);
  Envoyer(l, QEvent::MouseMove, bord + QPoint(40, 0), Qt::NoButton, Qt::LeftButton);
  EXPECT_FALSE(f.Glissement()->EnCours());
  Envoyer(l, QEvent::MouseButtonRelease, bord + QPoint(40, 0), Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(Exportes(), (std::vector<std::string>{"B", "C", "A"}));
  EXPECT_NEAR(f.TailleRetenue("B"), titre.width() + 40, 2);
  EXPECT_EQ(l.GetColWidths(0), f.TailleRetenue("B"));

  // The key button: the dialog at the button; "Valider" rebuilds the grid, closing without it changes nothing.
  bool ouvert = false;
  SetAffichageModalEcransImportExport([&](QWidget& AFiche) {
    auto& d = dynamic_cast<TFicheExportSelectionChamps&>(AFiche);
    EXPECT_EQ(f.DialogueChamps(), &d);
    ouvert = true;
  });
  EXPECT_EQ(f.OuvrirSelectionChamps(), 0);
  EXPECT_TRUE(ouvert);
  EXPECT_EQ(changements, 1);
  // Bravo unticked: the others exported in the dialog's row order.
  std::vector<std::string> attendus;
  SetAffichageModalEcransImportExport([&](QWidget& AFiche) {
    auto& d = dynamic_cast<TFicheExportSelectionChamps&>(AFiche);
    for (int32_t i = 0; i < static_cast<int32_t>(d.Lignes().size()); ++i) {
      if (d.Lignes()[static_cast<size_t>(i)].NomRef == "B")
        d.BasculerLigne(i);
      else
        attendus.push_back(d.Lignes()[static_cast<size_t>(i)].NomRef);
    }
    d.Valider();
  });
  f.BoutonClef()->Click();
  SetAffichageModalEcransImportExport({});
  ASSERT_EQ(attendus.size(), 2u);
  EXPECT_EQ(Exportes(), attendus);
  EXPECT_EQ(l.ColCount(), 2);
  EXPECT_EQ(changements, 2);
  EXPECT_EQ(f.DialogueChamps(), nullptr);
}

TEST_F(DialoguesExport, DefilementDUneColonneEtPremiereColonneGardee) {
  FVue.ViewTable()->SetChoixTous(true);
  TFrameExportSelectionChamps f;
  f.resize(600, 260);
  f.Initialiser(&FVue, &FCible, {});
  f.Actualiser();
  f.show();
  QApplication::processEvents();
  TKvSkinListe& l = *f.Liste();
  TVeskStringList& g = *l.Grille();
  // Three columns of 300 (remembered as the user's widths) in a grid under 600 wide.
  for (int c = 0; c < 3; ++c) g.SetColWidths(c, 300);
  f.Actualiser();
  QApplication::processEvents();
  ASSERT_EQ(g.GetColWidths(2), 300);
  ASSERT_LT(g.viewport()->width(), 600);
  ASSERT_EQ(l.GetColonneGauche(), 0);
  f.SelectionnerColonne(0);
  const auto touche = [&](int ATouche) {
    QKeyEvent e(QEvent::KeyPress, ATouche, Qt::NoModifier);
    QApplication::sendEvent(&g, &e);
  };
  // The next column ends within 50 pixels of the right side: one column further.
  touche(Qt::Key_Right);
  EXPECT_EQ(f.ColonneSelectionnee(), 1);
  EXPECT_EQ(l.GetColonneGauche(), 1);
  // A rebuild keeps the first visible column.
  f.Actualiser();
  EXPECT_EQ(l.GetColonneGauche(), 1);
  // Back to a column left of the visible area: one column back.
  touche(Qt::Key_Left);
  EXPECT_EQ(f.ColonneSelectionnee(), 0);
  EXPECT_EQ(l.GetColonneGauche(), 0);
  // A first visible column that no longer exists is not put back.
  touche(Qt::Key_Tab);
  touche(Qt::Key_Tab);
  EXPECT_EQ(f.ColonneSelectionnee(), 2);
  const int premiere = l.GetColonneGauche();
  EXPECT_GE(premiere, 1);
  FVue.ViewTable()->SetChoixTous(false);
  FVue.ViewTable()->SetExportChampParNom("A");
  f.Actualiser();
  EXPECT_EQ(l.ColCount(), 1);
  EXPECT_EQ(l.GetColonneGauche(), 0);
}

// The engine's clipboard target writes to Qt's clipboard and its source reads it back.
TEST_F(DialoguesExport, PressePapiersDeQt) {
  EnregistrerPressePapiersQt();
  PressePapiersRequis().EcrireTexte(u"nom\tnuméro");
  EXPECT_EQ(PressePapiersRequis().LireTexte(), u"nom\tnuméro");
  RetirerPressePapiersQt();
  EXPECT_THROW(PressePapiersRequis(), EExceptionImportExport);
}

}  // namespace
}  // namespace korvo
