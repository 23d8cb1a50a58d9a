// The selection frame: its column rules without Qt (which columns move, a move with its width, the widths after a
// sizing), then offscreen its presentation, the labels' text sources, and columns moved and sized with the mouse.
// Pictures go to captures/.
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <memory>
#include <string>
#include <vector>

#include "ApplicationQtEssai.h"
#include "CapturesEssai.h"
#include "Librairies/ComposantsTransitoires/ColonnesFrameSelec.h"
#include "Librairies/ComposantsTransitoires/FrameSelec.h"
#include "Librairies/ComposantsTransitoires/SkinListe.h"
#include "Librairies/ComposantsTransitoires/VeskStringList.h"

namespace korvo {
namespace {

using TLignes = std::vector<int32_t>;

TEST(ColonnesFrameSelec, DeplacementsPermisEtColonneDeplaceeAvecSaLargeur) {
  struct Cas {
    bool Coches;
    int32_t De, Vers;
    bool Permis;
  };
  const Cas permis[] = {{false, 0, 2, true}, {true, 0, 2, false}, {true, 2, 0, false}, {true, 1, 2, true}};
  for (const Cas& c : permis) EXPECT_EQ(PeutDeplacerColonneFrameSelec(c.Coches, c.De, c.Vers), c.Permis) << c.De;
  TIntegerDynArray colonnes{0, 1, 2, 3};
  std::vector<int32_t> largeurs{50, -40, 60, 70};
  ASSERT_TRUE(DeplacerColonneFrameSelec(colonnes, largeurs, 0, 2, false));
  EXPECT_EQ(colonnes, (TIntegerDynArray{1, 2, 0, 3}));
  EXPECT_EQ(largeurs, (std::vector<int32_t>{-40, 60, 50, 70}));
  // With tick boxes the grid columns count the "Check" column: 3 -> 1 is shown column 2 -> 0.
  ASSERT_TRUE(DeplacerColonneFrameSelec(colonnes, largeurs, 3, 1, true));
  EXPECT_EQ(colonnes, (TIntegerDynArray{0, 1, 2, 3}));
  EXPECT_EQ(largeurs, (std::vector<int32_t>{50, -40, 60, 70}));
  // The same place, the "Check" column, beyond the columns: nothing.
  EXPECT_FALSE(DeplacerColonneFrameSelec(colonnes, largeurs, 2, 2, false));
  EXPECT_FALSE(DeplacerColonneFrameSelec(colonnes, largeurs, 0, 2, true));
  EXPECT_FALSE(DeplacerColonneFrameSelec(colonnes, largeurs, 1, 4, false));
  EXPECT_EQ(colonnes, (TIntegerDynArray{0, 1, 2, 3}));
}

TEST(ColonnesFrameSelec, LaDerniereColonneGardeLeTotal) {
  struct Cas {
    std::vector<int32_t> Avant, Grille, Apres;
    bool Libre;
    TSuiteRetaillage Suite;
  };
  using S = TSuiteRetaillage;
  const Cas cas[] = {
      // A middle column 30 narrower: the last 30 wider.
      {{100, 80, 60}, {100, 50, 60}, {100, 50, 90}, false, S::Aucune},
      // Wider until the last would fall below 20: 20, laid out again.
      {{100, 80, 30}, {100, 100, 30}, {100, 100, 20}, false, S::Reagencer},
      // A last column narrower than 20 keeps its floor at its own width.
      {{100, 80, 15}, {100, 79, 15}, {100, 79, 16}, false, S::Aucune},
      {{100, 80, 15}, {100, 82, 15}, {100, 82, 20}, false, S::Reagencer},
      // A fixed column keeps its stored width; a fixed last column keeps its sign.
      {{-100, 80, -60}, {100, 70, 60}, {-100, 70, -70}, false, S::Aucune},
      // Free width: every column takes the grid's width, the frame is fitted.
      {{100, 80, 60}, {100, 50, 75}, {100, 50, 75}, true, S::Ajuster},
  };
  for (const Cas& c : cas) {
    std::vector<int32_t> l = c.Avant;
    EXPECT_EQ(RetaillerColonnesFrameSelec(l, c.Grille, c.Libre), c.Suite) << ::testing::PrintToString(c.Avant);
    EXPECT_EQ(l, c.Apres) << ::testing::PrintToString(c.Avant);
  }
}

class FrameSelec : public essai::TEssaiQt {};

// Rows of three columns: "<name>", "<n>", "<name length>".
class TContenuCadre : public TContenuSelec {
 public:
  std::vector<std::string> Noms;
  bool Valider(TModeleListeSelec*, const TIntegerDynArray&, const TIntegerDynArray&) override { return true; }
  TypeEtatValidation Remplir(TModeleListeSelec*, TIntegerDynArray& C, TIntegerDynArray& D, int32_t& N, bool) override {
    N = static_cast<int32_t>(Noms.size());
    C.clear();
    D.clear();
    return cValidationOk;
  }
  void GetTexte(TModeleListeSelec*, int32_t C, int32_t L, TypeFondCellule&, std::string& T) override {
    if (L < 0) return;
    const std::string& n = Noms.at(static_cast<size_t>(L));
    T = C == 0 ? n : C == 1 ? std::to_string(L + 1) : std::to_string(n.size());
  }
  void TexteTitre(TModeleListeSelec*, int32_t C, std::string& T) override {
    T = C == 0 ? "Nom" : C == 1 ? "Rang" : "Longueur";
  }
};

struct TCadre {
  TContenuCadre* Contenu = Creer<TContenuCadre>().release();
  std::unique_ptr<TFrameSelec> Cadre;
  TCadre(uint32_t AOptions, bool AMobiles) {
    Contenu->Noms = {"Lycée Nord", "Collège Sud", "Annexe", "Internat"};
    Cadre = std::make_unique<TFrameSelec>(nullptr, nullptr, AMobiles);
    Cadre->resize(300, 200);
    Cadre->DefinirLignesTitre({1.0});
    EXPECT_TRUE(Cadre->InitialiserContenu(Contenu, AOptions));
    Cadre->DefinirColonnes({0, 1, 2}, {110, 60, 70});
    Cadre->show();
    QApplication::processEvents();
  }
  ~TCadre() {
    Cadre.reset();
    Contenu->Liberer();
  }
  TVeskStringList& Grille() const { return *Cadre->ListeChoix()->Grille(); }
  QRect Titre(int32_t AColonneGrille) const {
    QRect r;
    Cadre->ListeChoix()->RectangleCellule(AColonneGrille, 0, r);
    return r;
  }
  std::string Texte(int32_t AColonneGrille, int32_t ALigne) {
    TypeFondCellule f = cFondInchangeCellule;
    std::string t;
    const int32_t rang = AColonneGrille + 1;
    const std::string nom = Grille().GetNomColParRangAffiche(rang);
    Contenu->GetTexte(Cadre.get(), Cadre->ColonnesAffichees().at(static_cast<size_t>(AColonneGrille)), ALigne, f, t);
    return nom + ":" + t;
  }
};

TEST_F(FrameSelec, PresentationBoutonCSVEtSources) {
  TCadre c(cSelecMultiple, false);
  TFrameSelec& f = *c.Cadre;
  TKvSkinListe& l = *f.ListeChoix();
  EXPECT_EQ(l.DefaultRowHeight(), 19);
  EXPECT_EQ(l.Grille()->font().pointSize(), 9);
  EXPECT_EQ(l.ScrollBars(), TScrollStyle::ssBoth);
  // The list's options turn the export button off; the frame puts its own setting back.
  EXPECT_TRUE(l.AvecBouton(TBoutonListe::Copier));
  f.SetAvecBoutonExportCSV(false);
  f.AppliquerOptions();
  EXPECT_FALSE(l.AvecBouton(TBoutonListe::Copier));
  f.SetAvecBoutonExportCSV(true);
  // Without movable columns the grid sizes and moves nothing.
  EXPECT_FALSE(l.Options().Contient(TListOption::goColMoving));
  // A source empty when attached leaves the label automatic and is not kept; a text takes the label over.
  std::string texte;
  f.SetSourceLibelleExtraction([&] { return texte; });
  EXPECT_TRUE(l.LibelleExtraction().Visible());
  EXPECT_TRUE(l.LibelleExtraction().Automatique());
  EXPECT_FALSE(f.AvecSourceExtraction());
  texte = "4 établissements";
  f.SetSourceLibelleExtraction([&] { return texte; });
  EXPECT_FALSE(l.LibelleExtraction().Automatique());
  EXPECT_EQ(l.LibelleExtraction().Caption(), "4 établissements");
  f.SetSourceLibelleZoneLibre([] { return std::string("Rentrée 2027"); });
  // Each selection change reads the sources again.
  texte = "3 établissements";
  f.SetSelection({1});
  EXPECT_EQ(l.LibelleExtraction().Caption(), "3 établissements");
  EXPECT_EQ(l.LibelleZoneLibre().Caption(), "Rentrée 2027");
  // No source: the label hides.
  f.SetSourceLibelleExtraction(nullptr);
  EXPECT_FALSE(l.LibelleExtraction().Visible());
  EXPECT_TRUE(l.LibelleExtraction().Automatique());
}

TEST_F(FrameSelec, ColonnesDeplaceesEtRetailleesALaSouris) {
  TCadre c(cSelecMultiple, true);
  TFrameSelec& f = *c.Cadre;
  TKvSkinListe& l = *f.ListeChoix();
  EXPECT_TRUE(l.Options().Contient(TListOption::goColMoving));
  EXPECT_TRUE(l.Options().Contient(TListOption::goColSizing));
  QWidget* vue = c.Grille().viewport();
  const std::vector<int32_t> avant = f.LargeursColonnes();
  int32_t total = 0;
  for (int32_t w : avant) total += std::abs(w);
  // The middle column's right edge dragged 30 pixels left: the last column takes them.
  const QRect milieu = c.Titre(1);
  const QPoint bord(milieu.right() + 1, milieu.center().y());
  QTest::mousePress(vue, Qt::LeftButton, {}, bord);
  QTest::mouseMove(vue, bord - QPoint(30, 0));
  QTest::mouseRelease(vue, Qt::LeftButton, {}, bord - QPoint(30, 0));
  const std::vector<int32_t> apres = f.LargeursColonnes();
  ASSERT_EQ(apres.size(), 3u);
  EXPECT_EQ(apres[0], avant[0]);
  EXPECT_EQ(apres[1], c.Grille().GetColWidths(1));
  EXPECT_LT(apres[1], avant[1]);
  EXPECT_EQ(apres[2] - avant[2], avant[1] - apres[1]);
  EXPECT_EQ(std::abs(apres[0]) + std::abs(apres[1]) + std::abs(apres[2]), total);
  EXPECT_EQ(c.Grille().GetColWidths(2), apres[2]);
  // The first column's title dragged onto the third: shown columns and widths move, the cells follow.
  const QPoint de = c.Titre(0).center();
  const QPoint vers = c.Titre(2).center();
  QTest::mousePress(vue, Qt::LeftButton, {}, de);
  QTest::mouseMove(vue, vers);
  QTest::mouseRelease(vue, Qt::LeftButton, {}, vers);
  EXPECT_EQ(f.ColonnesAffichees(), (TIntegerDynArray{1, 2, 0}));
  EXPECT_EQ(c.Texte(0, 1), "TListeSelec1:2");
  EXPECT_EQ(c.Texte(2, 1), "TListeSelec0:Collège Sud");
  QApplication::processEvents();
  essai::EnregistrerCapture(f, "frame_selec_colonnes_mobiles");
}

TEST_F(FrameSelec, LaColonneDesCochesNeBougePas) {
  TCadre c(cSelecCoches, true);
  TFrameSelec& f = *c.Cadre;
  TVeskStringList& g = c.Grille();
  ASSERT_EQ(g.GetNomColParRangAffiche(1), "Check");
  EXPECT_FALSE(g.SurPeutDeplacerColonne(&g, 0, 2));
  EXPECT_FALSE(g.SurPeutDeplacerColonne(&g, 2, 0));
  EXPECT_TRUE(g.SurPeutDeplacerColonne(&g, 1, 3));
  // Fixed-width columns cannot be sized; the "Check" column neither.
  f.DefinirColonnes({0, 1, 2}, {110, -60, 70});
  EXPECT_FALSE(g.SurPeutRetaillerColonne(&g, 0));
  EXPECT_TRUE(g.SurPeutRetaillerColonne(&g, 1));
  EXPECT_FALSE(g.SurPeutRetaillerColonne(&g, 2));
  // A move between shown columns counts the "Check" column out.
  f.ColonneDeplacee(3, 1);
  EXPECT_EQ(f.ColonnesAffichees(), (TIntegerDynArray{2, 0, 1}));
  EXPECT_LT(f.LargeursColonnes()[2], 0);
  f.ColonneDeplacee(0, 2);
  EXPECT_EQ(f.ColonnesAffichees(), (TIntegerDynArray{2, 0, 1}));
}

}  // namespace
}  // namespace korvo
