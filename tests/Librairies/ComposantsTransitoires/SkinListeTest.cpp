// The skinned list: the scroll-bar style read back, total and ideal widths, the restoration token of a rebuild, the
// context menu on selected rows only, the cell hint, the copy of image cells, the level colours, the skin's colours
// and the layout of each combination of panels and sort bar, through a screen double that records every event.
#include <gtest/gtest.h>

#include <QtCore/QMimeData>
#include <QtGui/QClipboard>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QCursor>
#include <QtGui/QPainter>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>

#include "ApplicationQtEssai.h"
#include "CapturesEssai.h"
#include "Librairies/ComposantsTransitoires/InfosColonnes.h"
#include "Librairies/ComposantsTransitoires/SkinListe.h"
#include "Librairies/DialoguesKorvo/KvConstantes.h"
#include "Librairies/DialoguesKorvo/KvFlatBoutonImage.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "Librairies/DialoguesKorvo/KvbsSkinData.h"
#include "ListeEssai.h"

namespace korvo {
namespace {

class SkinListe : public essai::TEssaiQt {};

QColor Fond(const QWidget* AControle) { return AControle->palette().color(QPalette::Window); }

TEST_F(SkinListe, StyleDesAscenseurs) {
  TKvSkinListe l;
  EXPECT_EQ(l.ScrollBars(), TScrollStyle::ssBoth);
  EXPECT_EQ(l.Grille()->ScrollBars(), TScrollStyle::ssNone);
  // The count labels alone keep the horizontal panel.
  l.LibelleExtraction().SetVisible(false);
  l.LibelleSelection().SetVisible(false);
  l.SetScrollBars(TScrollStyle::ssVertical);
  EXPECT_EQ(l.ScrollBars(), TScrollStyle::ssVertical);
  EXPECT_FALSE(l.PanneauHVisible());
  l.SetScrollBars(TScrollStyle::ssHorizontal);
  EXPECT_EQ(l.ScrollBars(), TScrollStyle::ssHorizontal);
  // Both bars hidden: none, though the copy button keeps the vertical panel.
  l.SetScrollBars(TScrollStyle::ssNone);
  EXPECT_EQ(l.ScrollBars(), TScrollStyle::ssNone);
  EXPECT_TRUE(l.AvecBoutonExportCSV());
  EXPECT_TRUE(l.PanneauVVisible());
  EXPECT_FALSE(l.PanneauHVisible());
  l.SetAvecBoutonExportCSV(false);
  EXPECT_FALSE(l.PanneauVVisible());
}

TEST_F(SkinListe, LargeursTotaleEtIdeale) {
  essai::TEcranListe e;
  TKvSkinListe& l = *e.Liste;
  l.SetFixedCols(0);
  l.resize(300, 200);
  // No column: 1 + 17 (the vertical panel) with the grid's border none.
  TRef<IRestaurationVisibilite> jeton;
  l.SupprimerColonnes(false, jeton);
  l.SetColCount(0);
  EXPECT_EQ(l.GetLargeurTotaleColonnes(), 1 + 17);
  l.SetBorderStyle(TBorderStyle::bsSingle);
  EXPECT_EQ(l.GetLargeurTotaleColonnes(), 1 + 17 + 4);
  l.SetBorderStyle(TBorderStyle::bsNone);
  e.DefinirColonnes({{"A", 100}, {"B", 80}, {"C", 60}});
  l.SetListLineWidth(1);
  EXPECT_EQ(l.ColCount(), 3);
  EXPECT_EQ(l.GetLargeurTotaleColonnes(), 260);
  EXPECT_EQ(l.GetLargeurColIdealeParNom("C"), 100);
  EXPECT_EQ(l.GetLargeurColIdealeParNom("inconnue"), 0);
  // Without the vertical panel, 1 instead of 17.
  l.SetScrollBars(TScrollStyle::ssHorizontal);
  l.SetAvecBoutonExportCSV(false);
  EXPECT_EQ(l.GetLargeurTotaleColonnes(), 244);
}

TEST_F(SkinListe, JetonDeRestauration) {
  QWidget fiche;
  fiche.resize(400, 300);
  auto* l = new TKvSkinListe(&fiche);
  TRef<IRestaurationVisibilite> jeton;
  // Not shown: no token, still hidden.
  l->SupprimerColonnes(true, jeton);
  EXPECT_FALSE(jeton);
  fiche.show();
  ASSERT_TRUE(l->isVisible());
  l->AjouterColonneProcedures("A", 50, nullptr, nullptr, nullptr, nullptr, "");
  l->SupprimerColonnes(true, jeton);
  ASSERT_TRUE(jeton);
  EXPECT_EQ(l->NombreColonnes(), 0);
  EXPECT_FALSE(l->isVisible());
  TRef<IRestaurationVisibilite> copie = jeton;
  jeton = nullptr;
  EXPECT_FALSE(l->isVisible());
  copie = nullptr;
  EXPECT_TRUE(l->isVisible());
  // Without hiding asked: no token.
  l->SupprimerColonnes(false, jeton);
  EXPECT_FALSE(jeton);
  EXPECT_TRUE(l->isVisible());
}

// Records the context-menu requests that reach it.
class TFicheMenus : public QWidget {
 public:
  int Recus = 0;

 protected:
  void contextMenuEvent(QContextMenuEvent* AEvent) override {
    ++Recus;
    AEvent->accept();
  }
};

TEST_F(SkinListe, MenuContextuelSurLignesSelectionnees) {
  TFicheMenus fiche;
  fiche.resize(400, 300);
  essai::TEcranListe e(&fiche);
  TKvSkinListe& l = *e.Liste;
  l.setGeometry(0, 0, 300, 200);
  e.DefinirColonnes({{"A", 100}, {"B", 80}});
  e.DefinirDonnees({{"a1", "b1"}, {"a2", "b2"}, {"a3", "b3"}});
  QMenu menu;
  int ouvertures = 0;
  QObject::connect(&menu, &QMenu::aboutToShow, [&] {
    ++ouvertures;
    QMetaObject::invokeMethod(&menu, &QMenu::close, Qt::QueuedConnection);
  });
  l.SetPopupMenu(&menu);
  fiche.show();
  QApplication::processEvents();
  l.AjouterLigneSelectionnee(2);
  QRect cellule;
  auto clicDroit = [&](int32_t ARow) {
    l.RectangleCellule(1, ARow, cellule);
    QWidget* vue = l.Grille()->viewport();
    const QPoint p = cellule.center();
    QContextMenuEvent ev(QContextMenuEvent::Mouse, p, vue->mapToGlobal(p));
    QApplication::sendEvent(vue, &ev);
    QApplication::processEvents();
  };
  // Row 1 is not selected: nothing opens and the request stops at the list.
  clicDroit(1);
  EXPECT_EQ(ouvertures, 0);
  EXPECT_EQ(fiche.Recus, 0);
  clicDroit(2);
  EXPECT_EQ(ouvertures, 1);
  EXPECT_EQ(fiche.Recus, 0);
  // The list's own menu, created at first read, becomes its popup menu.
  TKvSkinPopupMenu* propre = l.MenuContextuel();
  EXPECT_EQ(l.PopupMenu(), propre);
  EXPECT_EQ(l.MenuContextuel(), propre);
}

TEST_F(SkinListe, HintDeCellule) {
  QWidget fiche;
  fiche.resize(400, 300);
  essai::TEcranListe e(&fiche);
  TKvSkinListe& l = *e.Liste;
  l.setGeometry(10, 10, 300, 200);
  e.DefinirColonnes({{"A", 60}, {"B", 200}});
  e.DefinirDonnees({{"court", "x"}, {"un texte bien trop long pour sa colonne", "y"}});
  int appels = 0;
  l.SurAccederHint = [&](TKvSkinListe* s, int32_t c, int32_t r, std::string& nom, int32_t& sup) {
    EXPECT_EQ(s, &l);
    ++appels;
    return e.Donnees.at(static_cast<size_t>(r - 1)).at(static_cast<size_t>(c - 1));
  };
  bool forcer = false;
  l.SurAutoriserHint = [&](TKvSkinListe*, int32_t, const std::string& nom) { return forcer && nom == "A"; };
  fiche.show();
  QApplication::processEvents();
  QRect r;
  auto centre = [&](int32_t ACol, int32_t ARow) {
    l.RectangleCellule(ACol, ARow, r);
    return r.center();
  };
  // "court" fits in 60 - 4: no hint.
  QPoint p = centre(0, 1);
  l.SuivreHint(p.x(), p.y());
  EXPECT_EQ(l.CelluleHint(), (TListCoord{-1, -1}));
  EXPECT_TRUE(l.Grille()->toolTip().isEmpty());
  // The long text does not fit: hint on (rank 1, row 2).
  p = centre(0, 2);
  l.SuivreHint(p.x(), p.y());
  EXPECT_EQ(l.CelluleHint(), (TListCoord{1, 2}));
  EXPECT_EQ(l.Grille()->toolTip().toStdString(), "un texte bien trop long pour sa colonne");
  const int avant = appels;
  l.SuivreHint(p.x() + 3, p.y() + 1);
  EXPECT_EQ(appels, avant);
  // The hint window, with the list, for a screenshot.
  QApplication::processEvents();
  QImage capture = l.grab().toImage();
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->isVisible() && w->inherits("QTipLabel")) {
      QPainter peintre(&capture);
      peintre.drawPixmap(p + QPoint(8, 8), w->grab());
    }
  }
  essai::EnregistrerCapture(capture, "hint_cellule");
  // The title row and the area outside the cells clear it.
  p = centre(0, 0);
  l.SuivreHint(p.x(), p.y());
  EXPECT_EQ(l.CelluleHint(), (TListCoord{-1, -1}));
  // Forced by SurAutoriserHint although the text fits.
  forcer = true;
  p = centre(0, 1);
  l.SuivreHint(p.x(), p.y());
  EXPECT_EQ(l.CelluleHint(), (TListCoord{1, 1}));
  // A fitting text of column B is not forced.
  p = centre(1, 1);
  l.SuivreHint(p.x(), p.y());
  EXPECT_EQ(l.CelluleHint(), (TListCoord{-1, -1}));
}

// The replacement texts of two pictures.
class TFournisseurEssai : public TObjetInterfacable, public virtual IFournisseurTexteRemplacementImage {
  KORVO_INTERFACES(TObjetInterfacable, IFournisseurTexteRemplacementImage)
 public:
  explicit TFournisseurEssai(const QImage& ACoche) : TObjetInterfacable(true), FCoche(ACoche) {}
  void GetTexteRemplacement(const QImage& AImage, std::string& ATexte) override {
    ATexte = AImage.cacheKey() == FCoche.cacheKey() ? "X" : "";
  }
  void AjouterTexteRemplacement(const std::string&, const std::string&, TClasseGraphique) override {}

 private:
  QImage FCoche;
};

TEST_F(SkinListe, CopieDesCellulesImages) {
  essai::TEcranListe e;
  TKvSkinListe& l = *e.Liste;
  l.resize(300, 200);
  e.DefinirColonnes({{"Nom", 80}});
  QImage coche(8, 8, QImage::Format_RGB32);
  coche.fill(Qt::green);
  QImage autre(8, 8, QImage::Format_RGB32);
  autre.fill(Qt::red);
  // "Image": an image only, the tick on even rows; "Dessin": an image only, answered by the hint on row 3.
  for (const char* nom : {"Image", "Dessin"}) {
    const bool dessin = std::string(nom) == "Dessin";
    l.AjouterColonneProcedures(
        nom, 40, nullptr, nullptr,
        [&, dessin](TVeskStringList* g, int32_t, int32_t, QRect& r, TListVeskDrawState) {
          g->GetCanvas().Draw(r.left(), r.top(), !dessin && e.Courant % 2 == 1 ? coche : autre);
        },
        nullptr, "");
  }
  e.DefinirDonnees({{"un"}, {"deux"}, {"trois"}});
  l.SurAccederHint = [&](TKvSkinListe*, int32_t c, int32_t r, std::string& nom, int32_t&) {
    nom = l.GetNomColParRangAffiche(c);
    return nom == "Dessin" && r == 3 ? std::string("D3") : std::string();
  };
  TRef<TFournisseurEssai> fournisseur = CreerRef<TFournisseurEssai>(coche);
  SetFournisseurTexteImageListes(fournisseur.get());
  std::vector<std::string> sansTexte;
  l.CopierListe(&sansTexte);
  SetFournisseurTexteImageListes(nullptr);
  // The image columns draw no title.
  const std::string attendu = "Nom\t\t\r\nun\t\t\r\ndeux\tX\t\r\ntrois\t\tD3\r\n";
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), attendu);
  EXPECT_EQ(sansTexte, (std::vector<std::string>{"Image", "Dessin"}));
}

// Several lists copied as one.
class TMultiListes : public TObjetInterfacable, public virtual IGestionExportCSVMultiListes {
  KORVO_INTERFACES(TObjetInterfacable, IGestionExportCSVMultiListes)
 public:
  TMultiListes() : TObjetInterfacable(true) {}
  std::string TexteListes(char ASeparateur) override { return std::string("a") + ASeparateur + "b\r\n"; }
};

TEST_F(SkinListe, CopieMultiListesEtBouton) {
  essai::TEcranListe e;
  TKvSkinListe& l = *e.Liste;
  l.GestionExportCSVMultiListes = CreerRef<TMultiListes>();
  // The copy button without its event copies the list.
  QGuiApplication::clipboard()->clear();
  l.PanneauV()->Bouton(TBoutonListe::Copier)->Click();
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "a\tb\r\n");
  EXPECT_EQ(l.PanneauV()->Bouton(TBoutonListe::Copier)->toolTip().toStdString(), "Copier la liste");
  int copies = 0;
  l.OnBoutonCopierClick = [&](TKvSkinListe* s) { copies += s == &l; };
  l.PanneauV()->Bouton(TBoutonListe::Copier)->Click();
  EXPECT_EQ(copies, 1);
}

TEST_F(SkinListe, CouleursDeNiveaux) {
  essai::TEcranListe e;
  TKvSkinListe& l = *e.Liste;
  l.SetNombreNiveaux(3);
  const TVeskCustomAbstractList* g = l.Grille();
  // No skin data yet: "Souris".
  const TJeuxCouleurs souris = JeuCouleursSouris();
  EXPECT_EQ(TKvSkinListe::GetCouleurNiveauListe(g, 3, -1), souris.CouleurLight);
  TKvbsSkinData skin;
  const TJeuxCouleurs jeu = JeuCouleurs(7);
  skin.SetSkinJeuxCouleurs(jeu);
  l.SetKvSkinData(&skin);
  // Reference 4, d = 4 - row for d = -1 .. 5.
  const std::pair<int32_t, TColor> cas[] = {{5, jeu.CouleurLight},  {4, jeu.CouleurLight},  {3, jeu.CouleurClaire},
                                            {2, jeu.CouleurMoyen2}, {1, jeu.CouleurFoncee}, {0, jeu.CouleurSombre},
                                            {-1, 0x00FFFFFF}};
  for (const auto& [ligne, couleur] : cas) EXPECT_EQ(TKvSkinListe::GetCouleurNiveauListe(g, ligne, 4), couleur);
  // -1 is the number of levels (3), not the current level.
  l.SetNiveauCourant(2);
  EXPECT_EQ(TKvSkinListe::GetCouleurNiveauListe(g, 1, -1), jeu.CouleurMoyen2);
  // A grid outside a list: white, and "Souris" for the colour set.
  TVeskStringList seule;
  EXPECT_EQ(TKvSkinListe::GetCouleurNiveauListe(&seule, 3, 3), 0x00FFFFFF);
  EXPECT_EQ(TKvSkinListe::GetCouleurLegereListe(&seule), 0x00FFFFFF);
  TJeuxCouleurs lu;
  TKvSkinListe::GetJeuxCouleursListe(&seule, lu);
  EXPECT_EQ(lu, souris);
  EXPECT_EQ(TKvSkinListe::GetCouleurLegereListe(g), jeu.CouleurLegere);
  EXPECT_EQ(TKvSkinListe::GetCouleurLightListe(g), jeu.CouleurLight);
}

TEST_F(SkinListe, ColonneSkinneeDansLaListe) {
  TKvSkinListe l;
  auto* colonne = new TKvInfoColonneSkinnee("A", 60, "");
  l.AjouterColonne(colonne);
  // The list answers its grid's columns: grey without skin data, then the skin's light colour.
  EXPECT_EQ(GetListeDeGrille(l.Grille()), static_cast<IListeDeGrille*>(&l));
  EXPECT_EQ(colonne->CouleurNonEditable(), 0x00808080);
  TKvbsSkinData skin;
  skin.SetSkinJeuxCouleurs(JeuCouleurs(9));
  l.SetKvSkinData(&skin);
  EXPECT_EQ(colonne->CouleurNonEditable(), JeuCouleurs(9).CouleurLegere);
  EXPECT_EQ(TKvSkinListe::GetSkinListeDeGrille(l.Grille()), &l);
}

TEST_F(SkinListe, CouleursDuSkin) {
  essai::TEcranListe e;
  TKvSkinListe& l = *e.Liste;
  // Before any skin: grey light colours, "Olive" on the parts.
  EXPECT_EQ(l.GetCouleurLegere(), 0x00808080);
  EXPECT_EQ(Fond(&l), TKvbsSkinData::VersQColor(JeuCouleursOlive().CouleurMoyen1));
  EXPECT_EQ(l.CreateColor(), 0x00FFFFFF);
  l.SetNombreTris(2);
  TKvbsSkinData skin;
  const TJeuxCouleurs c = JeuCouleurs(12);
  skin.SetSkinJeuxCouleurs(c);
  l.SetKvSkinData(&skin);
  EXPECT_EQ(Fond(&l), TKvbsSkinData::VersQColor(c.CouleurMoyen1));
  EXPECT_EQ(l.FixedColor(), c.CouleurLight);
  EXPECT_EQ(l.Grille()->Color(), 0x00FFFFFF);
  EXPECT_EQ(l.Grille()->GetCouleurFond(), c.CouleurLight);
  EXPECT_EQ(l.Grille()->GetCouleurLignes(), c.CouleurMoyen1);
  EXPECT_EQ(l.Grille()->GetCouleurLignesFixes(), c.CouleurMoyen1);
  EXPECT_EQ(l.Grille()->GetCouleurTexteFixe(), c.CouleurFoncee);
  EXPECT_EQ(l.Grille()->GetCouleurSelection(), clHighlight);
  EXPECT_EQ(Fond(l.PanneauV()), TKvbsSkinData::VersQColor(c.CouleurMoyen1));
  EXPECT_EQ(Fond(l.PanneauH()), TKvbsSkinData::VersQColor(c.CouleurMoyen1));
  EXPECT_EQ(Fond(l.LibelleExtraction().Label()), TKvbsSkinData::VersQColor(c.CouleurFoncee));
  EXPECT_EQ(l.LibelleExtraction().Label()->palette().color(QPalette::WindowText), QColor(Qt::white));
  EXPECT_EQ(Fond(l.LibelleSelection().Label()), TKvbsSkinData::VersQColor(0x00808080));
  EXPECT_EQ(Fond(l.BarreTri()), TKvbsSkinData::VersQColor(c.CouleurLight));
  ASSERT_NE(l.MenuTri(), nullptr);
  EXPECT_EQ(l.MenuTri()->Color(), c.CouleurMoyen1);
  EXPECT_EQ(l.MenuTri()->SelectedColor(), c.CouleurFoncee);
  EXPECT_EQ(l.LibelleZoneLibre().CouleurFond(), c.CouleurLight);
  EXPECT_EQ(l.GetCouleurLegere(), c.CouleurLegere);
}

TEST_F(SkinListe, DispositionSelonPanneauxEtBarreDeTri) {
  essai::TEcranListe e;
  TKvSkinListe& l = *e.Liste;
  e.DefinirColonnes({{"A", 60}});
  l.resize(300, 200);
  struct Cas {
    TScrollStyle Barres;
    bool Copie;
    int32_t Tris;
  };
  const Cas cas[] = {
      {TScrollStyle::ssBoth, true, 0},  {TScrollStyle::ssBoth, true, 1},       {TScrollStyle::ssNone, false, 0},
      {TScrollStyle::ssNone, false, 2}, {TScrollStyle::ssVertical, false, 1},  {TScrollStyle::ssHorizontal, false, 0},
      {TScrollStyle::ssNone, true, 0},  {TScrollStyle::ssHorizontal, true, 2}, {TScrollStyle::ssHorizontal, false, 1}};
  l.LibelleExtraction().SetVisible(false);
  l.LibelleSelection().SetVisible(false);
  auto bornes = [](const QWidget* w) { return TBornesListe{w->x(), w->y(), w->width(), w->height()}; };
  for (const Cas& c : cas) {
    l.SetScrollBars(c.Barres);
    l.SetAvecBoutonExportCSV(c.Copie);
    l.SetNombreTris(c.Tris);
    const bool v = c.Barres == TScrollStyle::ssBoth || c.Barres == TScrollStyle::ssVertical || c.Copie;
    const bool h = c.Barres == TScrollStyle::ssBoth || c.Barres == TScrollStyle::ssHorizontal;
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.Barres) << c.Copie << c.Tris);
    EXPECT_EQ(l.PanneauVVisible(), v);
    EXPECT_EQ(l.PanneauHVisible(), h);
    const TDispositionSkinListe d = DisposerSkinListe(300, 200, v, h, c.Tris > 0, c.Tris > 0 ? 14 : 0);
    EXPECT_EQ(bornes(l.Grille()), d.Grille);
    EXPECT_EQ(bornes(l.BarreTri()), d.BarreTri);
    if (v) EXPECT_EQ(bornes(l.PanneauV()), d.PanneauV);
    if (h) EXPECT_EQ(bornes(l.PanneauH()), d.PanneauH);
    EXPECT_EQ(l.GetHauteurBarreTri(), c.Tris > 0 ? 14 : 0);
    // Only the bottom-right corner, and only with both panels.
    EXPECT_EQ(l.Arrondi().CoinsArrondis(), v && h ? TCoinsArrondis{TCoinsArrondisKind::akBasDroit} : TCoinsArrondis{});
  }
}

TEST_F(SkinListe, EvenementsAvecLaListePourEmetteur) {
  QWidget fiche;
  essai::TEcranListe e(&fiche);
  TKvSkinListe& l = *e.Liste;
  e.DefinirColonnes({{"A", 60}});
  TVeskStringList* g = l.Grille();
  // Unassigned requests allow, data access refuses, the parser answers -1.
  EXPECT_TRUE(g->SurRequeteSelection(g, {0, 1}));
  EXPECT_TRUE(g->SurRequeteCreation(g, {0, 1}));
  EXPECT_TRUE(g->SurTerminerCreation(g));
  EXPECT_FALSE(g->SurCreation(g));
  EXPECT_EQ(g->SurParseur(g, "x"), -1);
  EXPECT_EQ(g->OnVeskHint(g, 0, 0), "");
  // A move is refused while a parent is hidden.
  EXPECT_FALSE(g->SurRequeteDeplacement(g, {0, 1}));
  fiche.show();
  EXPECT_TRUE(g->SurRequeteDeplacement(g, {0, 1}));
  std::vector<std::string> vus;
  l.OnClick = [&](TKvSkinListe* s) { vus.push_back(s == &l ? "clic" : "?"); };
  l.SurRequeteSelection = [&](TKvSkinListe* s, const TListCoord&) {
    vus.push_back(s == &l ? "requete" : "?");
    return false;
  };
  l.SurTerminerEdition = [&](TVeskStringList* s) { vus.push_back(s == g ? "fin" : "?"); };
  g->OnClick(g);
  EXPECT_FALSE(g->SurRequeteSelection(g, {0, 1}));
  g->SurTerminerEdition(g);
  EXPECT_EQ(vus, (std::vector<std::string>{"clic", "requete", "fin"}));
  // Automatic counts at every paint.
  e.DefinirDonnees({{"a"}, {"b"}, {"c"}});
  l.AjouterLigneSelectionnee(2);
  g->SurAfficherInfos(g);
  EXPECT_EQ(l.LibelleExtraction().Caption(), "3");
  EXPECT_EQ(l.LibelleSelection().Caption(), "1");
  // The ghost's colours: red for a deletion drag, green for another, outside the grid.
  TColor fond = 0;
  TColor forme = 0;
  QCursor::setPos(-500, -500);
  g->SurAccederCouleursFantome(g, fond, forme);
  EXPECT_EQ(forme, 0x00FFFFFF);
  EXPECT_EQ(fond, 0x00008000);
}

TEST_F(SkinListe, ToucheDeNavigationEtMenuAuClavier) {
  QWidget fiche;
  fiche.resize(400, 300);
  essai::TEcranListe e(&fiche);
  TKvSkinListe& l = *e.Liste;
  l.setGeometry(0, 0, 300, 200);
  e.DefinirColonnes({{"A", 100}});
  e.DefinirDonnees({{"a"}, {"b"}, {"c"}});
  fiche.show();
  QApplication::processEvents();
  int touches = 0;
  l.OnKeyDown = [&](TKvSkinListe* s, QKeyEvent*) { touches += s == &l; };
  // A navigation key: the key event, then navigation begins; its release ends it.
  QTest::keyClick(l.Grille(), Qt::Key_Down);
  EXPECT_EQ(touches, 1);
  EXPECT_EQ(e.Journal, (std::vector<std::string>{"BarreBas", "BarreHaut"}));
  e.Journal.clear();
  QTest::keyClick(l.Grille(), Qt::Key_A);
  EXPECT_EQ(touches, 2);
  EXPECT_TRUE(e.Journal.empty());
  // From the keyboard the menu opens whatever the selection.
  QMenu menu;
  int ouvertures = 0;
  QObject::connect(&menu, &QMenu::aboutToShow, [&] {
    ++ouvertures;
    QMetaObject::invokeMethod(&menu, &QMenu::close, Qt::QueuedConnection);
  });
  l.SetPopupMenu(&menu);
  l.ViderSelection();
  EXPECT_TRUE(l.TraiterMenuContextuel(QPoint(-1, -1), true));
  QApplication::processEvents();
  EXPECT_EQ(ouvertures, 1);
  // The context-popup event handling it: nothing else.
  l.OnContextPopup = [](TKvSkinListe*, QPoint) { return true; };
  EXPECT_TRUE(l.TraiterMenuContextuel(QPoint(-1, -1), true));
  QApplication::processEvents();
  EXPECT_EQ(ouvertures, 1);
}

TEST_F(SkinListe, ChangementDEchelleEtGlisserDeposer) {
  QWidget fiche;
  fiche.resize(400, 300);
  essai::TEcranListe e(&fiche);
  TKvSkinListe& l = *e.Liste;
  l.setGeometry(20, 20, 300, 200);
  e.DefinirColonnes({{"A", 60}, {"B", 40}});
  l.SetRowHeights(0, 20);
  l.ChangerEchelle(3, 2);
  EXPECT_EQ(l.GetColWidths(0), 90);
  EXPECT_EQ(l.GetColWidths(1), 60);
  EXPECT_EQ(l.GetRowHeights(0), 30);
  // A drag over a side panel reaches the list in its coordinates, the source inside the list becoming the list.
  std::vector<std::string> vus;
  l.OnDragOver = [&](TKvSkinListe*, QObject* src, int x, int y, bool& accepter) {
    vus.push_back((src == &l ? "liste " : "autre ") + std::to_string(x) + "," + std::to_string(y));
    accepter = true;
  };
  fiche.show();
  QApplication::processEvents();
  QMimeData donnees;
  const QPoint dansPanneau(5, 7);
  QDragMoveEvent ev(l.PanneauV()->mapTo(&l, dansPanneau), Qt::MoveAction, &donnees, Qt::LeftButton, Qt::NoModifier);
  // The event as Qt hands it to the list (the parts take no drops).
  EXPECT_FALSE(l.PanneauV()->acceptDrops());
  EXPECT_TRUE(l.acceptDrops());
  l.GlisserSur(&l, &ev);
  const QPoint attendu = l.PanneauV()->mapTo(&l, dansPanneau);
  EXPECT_EQ(vus.at(0), "autre " + std::to_string(attendu.x()) + "," + std::to_string(attendu.y()));
  EXPECT_TRUE(ev.isAccepted());
  std::string fin;
  l.OnEndDrag = [&](TKvSkinListe*, QObject* cible, int, int) { fin = cible == &l ? "liste" : "autre"; };
  l.TerminerGlisser(l.Grille(), 1, 1);
  EXPECT_EQ(fin, "liste");
}

}  // namespace
}  // namespace korvo
