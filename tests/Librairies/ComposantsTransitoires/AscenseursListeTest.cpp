// The skinned list's side panels: the copy button alone keeping the vertical panel, the level buttons and the
// current level, a row button switched on twice, the steps at the end of the range and the thumb following the
// grid, the free zone, the labels' widths, and the panels' button and bar positions as a table.
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionSlider>

#include "ApplicationQtEssai.h"
#include "CapturesEssai.h"
#include "Librairies/ComposantsTransitoires/SkinListe.h"
#include "Librairies/DialoguesKorvo/KvFlatBoutonImage.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "ListeEssai.h"

namespace korvo {
namespace {

class AscenseursListe : public essai::TEssaiQt {};

TBornesListe Bornes(const QWidget* AControle) {
  return {AControle->x(), AControle->y(), AControle->width(), AControle->height()};
}

size_t Boutons(const QWidget* APanneau) {
  size_t n = 0;
  for (QWidget* w : APanneau->findChildren<QWidget*>()) n += dynamic_cast<TKvFlatBoutonImage*>(w) != nullptr;
  return n;
}

std::vector<std::vector<std::string>> Lignes(int ANombre) {
  std::vector<std::vector<std::string>> r;
  for (int i = 1; i <= ANombre; ++i) r.push_back({"ligne " + std::to_string(i), std::to_string(i * 7)});
  return r;
}

TEST_F(AscenseursListe, BoutonCopieSeulEtBoutonEnDouble) {
  TKvSkinListe l;
  l.SetScrollBars(TScrollStyle::ssHorizontal);
  // The default copy button keeps the vertical panel without its bar.
  EXPECT_TRUE(l.AvecBoutonExportCSV());
  EXPECT_TRUE(l.PanneauVVisible());
  EXPECT_FALSE(l.PanneauV()->BarreVisible());
  // Switched on twice: one button.
  l.SetAvecBoutonCle(true);
  TKvFlatBoutonImage* cle = l.PanneauV()->Bouton(TBoutonListe::Cle);
  l.SetAvecBoutonCle(true);
  EXPECT_EQ(l.PanneauV()->Bouton(TBoutonListe::Cle), cle);
  EXPECT_EQ(Boutons(l.PanneauV()), 2u);
  l.SetAvecBoutonCle(false);
  EXPECT_FALSE(l.AvecBoutonCle());
  EXPECT_EQ(Boutons(l.PanneauV()), 1u);
  // Deploy and statistics states follow their buttons; false without them.
  EXPECT_FALSE(l.EstDeployee());
  l.SetEstDeployee(true);
  EXPECT_FALSE(l.EstDeployee());
  l.SetAvecBoutonDeploiement(true);
  l.SetEstDeployee(true);
  EXPECT_TRUE(l.EstDeployee());
  l.SetAvecBoutonStat(true);
  EXPECT_FALSE(l.EstStatistique());
  l.PanneauV()->Bouton(TBoutonListe::Stat)->Click();
  EXPECT_TRUE(l.EstStatistique());
  l.PanneauV()->Bouton(TBoutonListe::Stat)->Click();
  EXPECT_FALSE(l.EstStatistique());
  EXPECT_EQ(l.PanneauV()->Bouton(TBoutonListe::Stat)->Caption(), QStringLiteral("%"));
}

TEST_F(AscenseursListe, Niveaux) {
  essai::TEcranListe e;
  TKvSkinListe& l = *e.Liste;
  l.resize(300, 300);
  l.SetNombreNiveaux(3);
  EXPECT_EQ(l.NiveauCourant(), 1);
  // "1", "2", "3" from top to bottom.
  std::vector<std::pair<int, QString>> boutons;
  for (int i = 0; i < 3; ++i) {
    TKvFlatBoutonImage* b = l.PanneauV()->Niveau(i);
    ASSERT_NE(b, nullptr);
    boutons.push_back({b->y(), b->Caption()});
  }
  std::sort(boutons.begin(), boutons.end());
  EXPECT_EQ(boutons[0].second, "1");
  EXPECT_EQ(boutons[1].second, "2");
  EXPECT_EQ(boutons[2].second, "3");
  // A click on "2" (slot 1).
  l.PanneauV()->Niveau(1)->Click();
  EXPECT_EQ(l.NiveauCourant(), 2);
  EXPECT_EQ(e.Journal, (std::vector<std::string>{"Niveau2"}));
  // 6 is ignored; 0 refused without the no-accumulation button.
  l.SetNombreNiveaux(6);
  EXPECT_EQ(l.NombreNiveaux(), 3);
  l.SetNiveauCourant(0);
  EXPECT_EQ(l.NiveauCourant(), 2);
  l.SetNiveauCourant(4);
  EXPECT_EQ(l.NiveauCourant(), 2);
  l.SetAvecBoutonSansCumul(true);
  ASSERT_TRUE(l.AvecBoutonSansCumul());
  l.PanneauV()->Niveau(kEmplacementSansCumul)->Click();
  EXPECT_EQ(l.NiveauCourant(), 0);
  // Hints by level number: 0 the no-accumulation button, 3 slot 0; beyond the count ignored.
  l.SetHintBoutonNiveau(3, "Tout");
  l.SetHintBoutonNiveau(0, "Sans");
  l.SetHintBoutonNiveau(4, "Rien");
  EXPECT_EQ(l.PanneauV()->Niveau(0)->toolTip(), "Tout");
  EXPECT_EQ(l.HintBoutonNiveau(0), "Sans");
  EXPECT_EQ(l.HintBoutonNiveau(4), "");
  // 1 makes it 1, 0 makes it 0 (and frees the no-accumulation button).
  l.SetNombreNiveaux(1);
  EXPECT_EQ(l.NiveauCourant(), 1);
  l.SetNombreNiveaux(3);
  EXPECT_EQ(l.NiveauCourant(), 1);
  l.SetNombreNiveaux(0);
  EXPECT_EQ(l.NiveauCourant(), 0);
  EXPECT_FALSE(l.AvecBoutonSansCumul());
  EXPECT_EQ(l.PanneauV()->Niveau(0), nullptr);
  // Switching the no-accumulation button on without levels does nothing.
  l.SetAvecBoutonSansCumul(true);
  EXPECT_FALSE(l.AvecBoutonSansCumul());
}

TEST_F(AscenseursListe, PasEnFinDePlageEtPouce) {
  QWidget fiche;
  fiche.resize(400, 400);
  essai::TEcranListe e(&fiche);
  TKvSkinListe& l = *e.Liste;
  l.setGeometry(0, 0, 300, 200);
  e.DefinirColonnes({{"A", 120}, {"B", 60}});
  e.DefinirDonnees(Lignes(40));
  fiche.show();
  QApplication::processEvents();
  TKvAscenseurVListe* v = l.PanneauV();
  TKvbsSkinScrollBar* barre = v->Barre();
  ASSERT_TRUE(barre->isEnabled());
  EXPECT_EQ(barre->minimum(), 1);
  // One page down moves the top row and the thumb follows the grid.
  v->Defiler(TCodeDefilement::PageDown);
  const int32_t haut = l.GetLigneHaut();
  EXPECT_GT(haut, 1);
  v->ActualiserPosition();
  EXPECT_EQ(barre->value(), 1 + (haut - 1) * (l.DefaultRowHeight() + 1));
  // At the end of the range a page step does nothing, a line-up step passes.
  l.SetLigneHaut(1000);
  v->ActualiserPosition();
  const int32_t fin = l.GetLigneHaut();
  ASSERT_GE(barre->value() + barre->pageStep() - 1, barre->maximum());
  v->Defiler(TCodeDefilement::PageUp);
  EXPECT_EQ(l.GetLigneHaut(), fin);
  v->Defiler(TCodeDefilement::LineDown);
  EXPECT_EQ(l.GetLigneHaut(), fin);
  v->Defiler(TCodeDefilement::LineUp);
  EXPECT_EQ(l.GetLigneHaut(), fin - 1);
  // A press on the bar and its release fire the navigation events; a thumb drag moves the top row meanwhile.
  QStyleOptionSlider option;
  option.initFrom(barre);
  option.orientation = Qt::Vertical;
  option.minimum = barre->minimum();
  option.maximum = barre->maximum();
  option.sliderPosition = option.sliderValue = barre->value();
  option.pageStep = barre->pageStep();
  option.singleStep = barre->singleStep();
  option.subControls = QStyle::SC_All;
  const QPoint pouce =
      barre->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, barre).center();
  QTest::mousePress(barre, Qt::LeftButton, {}, pouce);
  EXPECT_TRUE(v->Pression());
  // 101 reaches the far edge of row 5, which becomes the top row.
  barre->setValue(1 + 5 * (l.DefaultRowHeight() + 1));
  EXPECT_EQ(l.GetLigneHaut(), 5);
  QTest::mouseRelease(barre, Qt::LeftButton, {}, pouce);
  EXPECT_FALSE(v->Pression());
  ASSERT_GE(e.Journal.size(), 2u);
  EXPECT_EQ(e.Journal.front(), "BarreBas");
  EXPECT_EQ(e.Journal.back(), "BarreHaut");
  // The horizontal bar over the scrolling columns.
  TKvbsSkinScrollBar* h = l.PanneauH()->Barre();
  EXPECT_EQ(h->maximum(), 120 + 1 + 60);
}

TEST_F(AscenseursListe, ZoneLibre) {
  QWidget fiche;
  fiche.resize(400, 400);
  essai::TEcranListe e(&fiche);
  TKvSkinListe& l = *e.Liste;
  l.setGeometry(0, 0, 300, 250);
  e.DefinirColonnes({{"A", 120}});
  e.DefinirDonnees(Lignes(3));
  fiche.show();
  TInfosZoneLibre& z = l.LibelleZoneLibre();
  z.SetCaption("Aucune autre ligne");
  EXPECT_FALSE(z.Affichee());
  z.SetVisible(true);
  ASSERT_TRUE(z.Affichee());
  QRect zone;
  l.GetZoneLibreGrille(zone);
  EXPECT_EQ(z.Panel()->geometry(), zone.translated(l.Grille()->pos()));
  EXPECT_EQ(z.Label()->geometry(), QRect(2, 2, zone.width() - 4, zone.height() - 4));
  // Rows filling the grid leave no room.
  e.DefinirDonnees(Lignes(30));
  EXPECT_FALSE(z.Affichee());
  // Scrolled down, it stays hidden, also once rows went and the last ones leave empty space.
  l.SetLigneHaut(20);
  ASSERT_EQ(l.GetLigneHaut(), 20);
  e.DefinirDonnees(Lignes(22));
  ASSERT_GT(l.GetLigneHaut(), 1);
  EXPECT_FALSE(z.Affichee());
  // Back to a few rows, the top row is limited to the first one and the zone shows.
  e.DefinirDonnees(Lignes(2));
  EXPECT_EQ(l.GetLigneHaut(), 1);
  EXPECT_TRUE(z.Affichee());
  z.SetCaption("");
  EXPECT_FALSE(z.Affichee());
}

TEST_F(AscenseursListe, LargeurDesLibelles) {
  TKvSkinListe l;
  l.resize(300, 200);
  TInfosLibelle& x = l.LibelleExtraction();
  EXPECT_EQ(x.Width(), 50);
  EXPECT_EQ(l.LibelleSelection().Width(), 20);
  x.SetWidth(70);
  EXPECT_EQ(x.Width(), 70);
  x.SetAutosize(true);
  x.SetCaption("1234");
  const int auto_ = x.Width();
  EXPECT_EQ(auto_, QFontMetrics(x.Font()).horizontalAdvance("1234") + 10);
  // Ignored under Autosize.
  x.SetWidth(200);
  EXPECT_EQ(x.Width(), auto_);
  x.SetAutosize(false);
  x.SetWidth(200);
  EXPECT_EQ(x.Width(), 200);
}

TEST_F(AscenseursListe, PositionsDesBoutonsEtDesBarres) {
  essai::TEcranListe e;
  TKvSkinListe& l = *e.Liste;
  l.resize(300, 300);
  l.SetAvecBoutonCle(true);
  l.SetAvecBoutonCrayon(true);
  l.SetAvecBoutonPlus(true);
  l.SetAvecBoutonPoubelle(true);
  l.SetAvecBoutonDeploiement(true);
  l.SetAvecBoutonStat(true);
  l.SetNombreNiveaux(2);
  l.SetAvecBoutonSansCumul(true);
  TKvFlatBoutonImage* ajoute = l.AjouterBouton(true, 0);
  TKvFlatBoutonImage* ajouteH = l.AjouterBouton(false, 0);
  TKvAscenseurVListe* v = l.PanneauV();
  ASSERT_EQ(v->width(), 17);
  const std::pair<QWidget*, TBornesListe> cas[] = {
      {v->Bouton(TBoutonListe::Cle), {1, 1, 15, 15}},
      {v->Bouton(TBoutonListe::Crayon), {1, 20, 15, 15}},
      {v->Bouton(TBoutonListe::Plus), {1, 39, 15, 15}},
      {v->Bouton(TBoutonListe::Poubelle), {1, 58, 15, 15}},
      {v->Bouton(TBoutonListe::Deploiement), {1, 77, 15, 15}},
      {v->Bouton(TBoutonListe::Stat), {1, 96, 15, 15}},
      {v->Niveau(kEmplacementSansCumul), {1, 115, 15, 15}},
      {v->Niveau(1), {1, 131, 15, 15}},
      {v->Niveau(0), {1, 147, 15, 15}},
      {ajoute, {1, 166, 15, 15}},
      {v->Bouton(TBoutonListe::Copier), {1, 182, 15, 15}},
      {v->Barre(), {0, 200, 16, v->height() - 201}},
      {l.LibelleSelection().Label(), {1, 1, 20, 15}},
      {l.LibelleExtraction().Label(), {22, 1, 50, 15}},
      {ajouteH, {73, 1, 15, 15}},
      {l.PanneauH()->Barre(), {88, 0, l.PanneauH()->width() - 89, 16}},
  };
  for (size_t i = 0; i < std::size(cas); ++i) {
    ASSERT_NE(cas[i].first, nullptr) << i;
    EXPECT_EQ(Bornes(cas[i].first), cas[i].second) << i;
  }
  // The level buttons read "1" above "2".
  EXPECT_EQ(v->Niveau(1)->Caption(), "1");
  EXPECT_EQ(v->Niveau(0)->Caption(), "2");
}

TEST_F(AscenseursListe, ClicsDesBoutons) {
  essai::TEcranListe e;
  TKvSkinListe& l = *e.Liste;
  l.SetAvecBoutonCle(true);
  l.SetAvecBoutonCrayon(true);
  int crayons = 0;
  l.OnBoutonCrayonClick = [&](TKvSkinListe* s) { crayons += s == &l; };
  l.PanneauV()->Bouton(TBoutonListe::Cle)->Click();
  EXPECT_EQ(e.Journal, (std::vector<std::string>{"Cle"}));
  TKvFlatBoutonImage* crayon = l.PanneauV()->Bouton(TBoutonListe::Crayon);
  crayon->Click();
  EXPECT_EQ(crayons, 1);
  // Put up again after its event.
  EXPECT_FALSE(crayon->GetDown());
}

}  // namespace
}  // namespace korvo
