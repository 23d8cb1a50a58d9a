// The selection list on screen, offscreen: tick icons and clicks in the "Check" column, the hierarchical content's
// aggregate lines, a creation in progress, the sort bar and its menu with the skin, an exception the content
// refuses stopped at the list's handlers, the controls embedded in cells across scrolling, the grid's selection and
// edit requests, dragging and dropping, and fitting and placing the frame. Pictures go to captures/.
#include <gtest/gtest.h>

#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <algorithm>
#include <climits>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "ApplicationQtEssai.h"
#include "CapturesEssai.h"
#include "Librairies/ComposantsTransitoires/ContenuSelecBalaise.h"
#include "Librairies/ComposantsTransitoires/I_ContainerListeSelec.h"
#include "Librairies/ComposantsTransitoires/ListeSelec.h"
#include "Librairies/ComposantsTransitoires/SkinListe.h"
#include "Librairies/ComposantsTransitoires/VeskStringList.h"
#include "Librairies/DialoguesKorvo/KvConstantes.h"
#include "Librairies/DialoguesKorvo/KvFlatBoutonImage.h"
#include "Librairies/DialoguesKorvo/KvPopupMenu.h"
#include "Librairies/DialoguesKorvo/KvbsSkinData.h"
#include "Librairies/DialoguesKorvo/VclFanto.h"
#include "Librairies/DialoguesKorvo/vclpanel.h"

namespace korvo {
namespace {

using TLignes = std::vector<int32_t>;

class ListeSelec : public essai::TEssaiQt {};

// Rows of two columns "<name>" and "<n>", with fixed initial states; edits and creations call the test's functions.
class TContenuEcran : public TContenuSelec {
 public:
  std::vector<std::string> Noms;
  std::vector<TypeEtatCoche> Initiaux;
  std::function<uint8_t(TypeModeEditionSelec, int32_t, int32_t)> Edition;
  std::string TexteCreation;
  std::vector<uint8_t> Exceptions;
  std::vector<std::pair<int32_t, int32_t>> Tris;
  // Clic: row, column, extension; the rows Clic refuses.
  std::vector<std::tuple<int32_t, int32_t, bool>> Clics;
  std::vector<int32_t> ClicsRefuses;
  // Pairs of rows that cannot go together.
  std::vector<std::pair<int32_t, int32_t>> Incompatibles;
  std::string TexteDeplacement, TexteSuppression;
  struct TDepot {
    TLignes Lignes;
    QWidget* Cible;
    TPointControle Point;
    bool SurListe;
  };
  std::vector<TDepot> Depots;
  std::vector<TDepot> Fantomes;
  std::vector<TLignes> Suppressions;
  std::string HintNom;
  void HintColonne(TModeleListeSelec*, int32_t C, std::string& T) override { T = C == 0 ? HintNom : ""; }

  bool Clic(TModeleListeSelec*, int32_t L, int32_t C, bool E) override {
    Clics.emplace_back(L, C, E);
    return std::find(ClicsRefuses.begin(), ClicsRefuses.end(), L) == ClicsRefuses.end();
  }
  bool Compatibles(TModeleListeSelec*, int32_t A, int32_t B) override {
    for (const auto& [x, y] : Incompatibles)
      if ((x == A && y == B) || (x == B && y == A)) return false;
    return true;
  }
  void RequeteDeplacement(TModeleListeSelec*, TTableauOuvert<int32_t> L, std::string& M) override {
    M = L.size() == 0 ? "" : TexteDeplacement;
  }
  void RequeteSuppression(TModeleListeSelec*, TTableauOuvert<int32_t>, std::string& M) override {
    M = TexteSuppression;
  }
  void Deposer(TModeleListeSelec*, TTableauOuvert<int32_t> L, QWidget* C, const TPointControle& P, bool S) override {
    Depots.push_back({TLignes(L.begin(), L.end()), C, P, S});
  }
  void CouleursFantome(TModeleListeSelec*, QWidget* C, const TPointControle& P, bool S, TColor& F, TColor& T) override {
    Fantomes.push_back({{}, C, P, S});
    F = S ? 0x00112233 : 0x00445566;
    T = 0x00000000;
  }
  bool Supprimer(TModeleListeSelec*, TTableauOuvert<int32_t> L) override {
    Suppressions.emplace_back(L.begin(), L.end());
    return true;
  }

  void Trier(TModeleListeSelec*, int32_t C1, int32_t C2) override { Tris.emplace_back(C1, C2); }
  bool Valider(TModeleListeSelec*, const TIntegerDynArray&, const TIntegerDynArray&) override { return true; }
  TypeEtatValidation Remplir(TModeleListeSelec*, TIntegerDynArray& C, TIntegerDynArray& D, int32_t& N, bool) override {
    N = static_cast<int32_t>(Noms.size());
    C.clear();
    D.clear();
    return cValidationOk;
  }
  TypeEtatCoche EtatInitial(TModeleListeSelec*, int32_t L) override {
    return L < static_cast<int32_t>(Initiaux.size()) ? Initiaux[static_cast<size_t>(L)] : cEtatDecoche;
  }
  void GetTexte(TModeleListeSelec*, int32_t C, int32_t L, TypeFondCellule&, std::string& T) override {
    if (L == -1)
      T = C == 0 ? TexteCreation : "";
    else if (L >= 0)
      T = C == 0 ? Noms.at(static_cast<size_t>(L)) : std::to_string(L + 1);
  }
  void TexteTitre(TModeleListeSelec*, int32_t C, std::string& T) override { T = C == 0 ? "Nom" : "Numéro"; }
  uint8_t Editer(TModeleListeSelec*, TypeModeEditionSelec M, int32_t L, int32_t C, TRectControle&) override {
    return Edition ? Edition(M, L, C) : 0;
  }
  bool EditerLigne(TModeleListeSelec*, TypeEtatValidation, int32_t) override { return true; }
  bool AccepterException(uint8_t O, const Exception&) override {
    Exceptions.push_back(O);
    return false;
  }
};

class THoteEcran : public TObjetInterfacable, public virtual IContainerListeSelec {
 public:
  int32_t NbSelections = 0;
  std::vector<bool> Editions;
  void SurSelectionModifiee(TModeleListeSelec*) override { ++NbSelections; }
  std::vector<TypeEtatValidation> Validations;
  void SurValidation(TModeleListeSelec*, TypeEtatValidation E) override { Validations.push_back(E); }
  std::vector<std::pair<int32_t, int32_t>> Modifications;
  void SurModification(TModeleListeSelec*, int32_t O, int32_t L) override { Modifications.emplace_back(O, L); }
  void SurEdition(TModeleListeSelec*, bool E) override { Editions.push_back(E); }
  std::vector<std::pair<int32_t, int32_t>> Tailles;
  void SurRedimensionnement(TModeleListeSelec*, int32_t L, int32_t H) override { Tailles.emplace_back(L, H); }
};

struct TEcran {
  TContenuEcran* Contenu = Creer<TContenuEcran>().release();
  THoteEcran* Hote = Creer<THoteEcran>().release();
  std::unique_ptr<TListeSelec> Liste;
  explicit TEcran(uint32_t AOptions, std::vector<std::string> ANoms, std::vector<TypeEtatCoche> AInitiaux = {},
                  bool AAvecHote = true) {
    Contenu->Noms = std::move(ANoms);
    Contenu->Initiaux = std::move(AInitiaux);
    Liste = std::make_unique<TListeSelec>(nullptr, AAvecHote ? Hote : nullptr);
    Liste->resize(260, 190);
    Liste->DefinirLignesTitre({1.0});
    EXPECT_TRUE(Liste->InitialiserContenu(Contenu, AOptions));
    Liste->DefinirColonnes({0, 1}, {150, -60});
    Liste->show();
    QApplication::processEvents();
  }
  ~TEcran() {
    Liste.reset();
    Contenu->Liberer();
    Hote->Liberer();
  }
  TVeskStringList* Grille() const { return Liste->ListeChoix()->Grille(); }
  QRect Cellule(int32_t AColonneGrille, int32_t ALigne) const {
    QRect r;
    Liste->ListeChoix()->RectangleCellule(AColonneGrille, ALigne + Liste->ListeChoix()->FixedRows(), r);
    return r;
  }
  // The cell's centre on the screen.
  QPoint Ecran(int32_t AColonneGrille, int32_t ALigne) const {
    return Grille()->viewport()->mapToGlobal(Cellule(AColonneGrille, ALigne).center());
  }
  void Cliquer(int32_t AColonneGrille, int32_t ALigne) {
    const QPoint c = Cellule(AColonneGrille, ALigne).center();
    Liste->SourisBas(Qt::LeftButton, {}, c.x(), c.y(), false);
  }
  // Pixels of the cell that are green (tick), grey (mixed tick) or neither.
  std::pair<int, int> CouleursCoche(const QImage& AImage, int32_t ALigne) const {
    int verts = 0, gris = 0;
    const QRect r = Cellule(0, ALigne).intersected(AImage.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) {
        const QColor c = AImage.pixelColor(x, y);
        if (c.green() > 120 && c.red() < 90 && c.blue() < 110) ++verts;
        if (c.red() > 130 && c.red() < 170 && std::abs(c.red() - c.blue()) < 8 && std::abs(c.red() - c.green()) < 8)
          ++gris;
      }
    return {verts, gris};
  }
};

TEST_F(ListeSelec, CochesMixtesDessineesEtCliquees) {
  TEcran e(cSelecCoches, {"Algèbre", "Biologie", "Chimie", "Droit", "Économie"},
           {cEtatCoche, cEtatMixte, cEtatDecoche, cEtatPseudoCoche, cEtatDecoche});
  TListeSelec& l = *e.Liste;
  ASSERT_EQ(l.ListeChoix()->NombreColonnes(), 3);
  ASSERT_EQ(l.ListeChoix()->GetNomColParNum(1), "Check");
  ASSERT_EQ(l.ListeChoix()->FixedRows(), 1);
  // The frame takes the columns' width; the stretchable column takes what the fixed ones leave.
  EXPECT_EQ(l.LargeursColonnes(), (TLignes{150, -60}));
  EXPECT_EQ(l.width(), l.ListeChoix()->GetLargeurTotaleColonnes());
  QImage image = e.Grille()->grab().toImage();
  // Ticked and pseudo-ticked rows show the green tick, the mixed row the grey one, unticked rows nothing.
  EXPECT_GT(e.CouleursCoche(image, 0).first, 6);
  EXPECT_GT(e.CouleursCoche(image, 1).second, 6);
  EXPECT_EQ(e.CouleursCoche(image, 2), std::make_pair(0, 0));
  EXPECT_GT(e.CouleursCoche(image, 3).first, 6);
  essai::EnregistrerCapture(l, "liste_selec_coches_mixtes");
  // A click in the "Check" column toggles the row and tells the host.
  e.Cliquer(0, 2);
  EXPECT_EQ(l.GetEtatLigne(2), cEtatCoche);
  EXPECT_EQ(e.Hote->NbSelections, 1);
  e.Cliquer(0, 1);
  EXPECT_EQ(l.GetEtatLigne(1), cEtatCoche);
  EXPECT_EQ(l.GetSelection(), (TLignes{0, 1, 2}));
  // The pseudo-ticked row does not toggle; an unticked initial tick goes to the unticked set.
  e.Cliquer(0, 3);
  EXPECT_EQ(l.GetEtatLigne(3), cEtatPseudoCoche);
  e.Cliquer(0, 0);
  EXPECT_EQ(l.Decoches().Items(), TLignes{0});
  EXPECT_EQ(l.ListeChoix()->LibelleSelection().Caption(), "2");
  QApplication::processEvents();
  image = e.Grille()->grab().toImage();
  EXPECT_EQ(e.CouleursCoche(image, 0), std::make_pair(0, 0));
  EXPECT_GT(e.CouleursCoche(image, 2).first, 6);
  // The context menu comes from the provider, given both sets.
  QMenu menu;
  menu.addAction("Retirer");
  TLignes coches, decoches;
  l.FournisseurMenu = [&](TListeSelec*, const TIntegerDynArray& C, const TIntegerDynArray& D) {
    coches = C;
    decoches = D;
    return &menu;
  };
  EXPECT_TRUE(l.ListeChoix()->TraiterMenuContextuel(QPoint(60, 40), false));
  EXPECT_EQ(coches, (TLignes{1, 2}));
  EXPECT_EQ(decoches, TLignes{0});
  EXPECT_TRUE(menu.isVisible());
  menu.hide();
}

class TBalaiseEcran : public TContenuSelecBalaise {
 public:
  std::unique_ptr<TContenusLignes> ChargerLignes() override {
    if (FCharge) return nullptr;
    FCharge = true;
    const TypeCliquabiliteLigne cumul{TypeElementCliquabilite::cNonSelectionnable,
                                      TypeElementCliquabilite::cCumulableSiCheck};
    struct D {
      uint32_t Ref;
      TypeIndentation Niveau;
      TypeCliquabiliteLigne C;
      const char* Texte;
    };
    const D d[] = {{1, 0, cumul, "Lettres"}, {11, 1, {}, "Français"}, {12, 1, {}, "Latin"},  {2, 0, cumul, "Sciences"},
                   {21, 1, {}, "Physique"},  {22, 1, {}, "SVT"},      {3, 0, cumul, "Arts"}, {31, 1, {}, "Dessin"}};
    auto lignes = std::make_unique<TContenusLignes>();
    for (const D& x : d)
      lignes->Add(
          TContenuLigne::CreateAvecTri(x.Niveau == 0 ? 1 : 2, x.Ref, int64_t{0}, x.Niveau, x.C, x.Texte, cEtatDecoche));
    return lignes;
  }
  void GetTexte(TModeleListeSelec*, int32_t, int32_t L, TypeFondCellule&, std::string& T) override {
    const TContenuLigne* c = GetLigne(L);
    if (c) T = std::string(static_cast<size_t>(c->Indentation) * 4, ' ') + c->StringTri;
  }
  void TexteTitre(TModeleListeSelec*, int32_t, std::string& T) override { T = "Matières"; }

 private:
  bool FCharge = false;
};

TEST_F(ListeSelec, ListeHierarchiqueAvecLignesCumulees) {
  TBalaiseEcran* contenu = Creer<TBalaiseEcran>().release();
  {
    TListeSelec l;
    l.resize(240, 230);
    l.DefinirLignesTitre({1.0});
    ASSERT_TRUE(l.InitialiserContenu(contenu, cSelecCoches));
    l.DefinirColonnes({0}, {200});
    l.show();
    QApplication::processEvents();
    ASSERT_EQ(l.NbLignes(), 8);
    const auto cliquer = [&](int32_t ALigne) {
      QRect r;
      l.ListeChoix()->RectangleCellule(0, ALigne + 1, r);
      l.SourisBas(Qt::LeftButton, {}, r.center().x(), r.center().y(), false);
    };
    // All children of "Lettres" ticked: pseudo-ticked; one of "Sciences": mixed.
    // Rows in key order: Arts, Dessin, Lettres, Français, Latin, Sciences, Physique, SVT.
    cliquer(3);
    cliquer(4);
    cliquer(6);
    EXPECT_EQ(l.GetEtatLigne(2), cEtatPseudoCoche);
    EXPECT_EQ(l.GetEtatLigne(5), cEtatMixte);
    EXPECT_EQ(l.GetEtatLigne(0), cEtatDecoche);
    EXPECT_EQ(l.EtatGlobal(), cEtatMixte);
    QApplication::processEvents();
    essai::EnregistrerCapture(l, "liste_selec_hierarchique");
    l.DetacherContenu();
  }
  contenu->Liberer();
}

TEST_F(ListeSelec, CreationEnCours) {
  TEcran e(cSelecCreation | cSelecModification, {"Serveur Lycée Nord", "Serveur Collège Sud", "Serveur Annexe"});
  TListeSelec& l = *e.Liste;
  l.DefinirColonnesEdition({0}, {0, 1});
  ASSERT_EQ(l.ListeChoix()->FixedRows(), 2);
  QImage pendant;
  std::vector<int32_t> colonnes;
  e.Contenu->Edition = [&](TypeModeEditionSelec M, int32_t L, int32_t C) -> uint8_t {
    EXPECT_EQ(M, cEditSelecNouveau);
    EXPECT_EQ(L, -1);
    colonnes.push_back(C);
    // The grid's caption gives way to the content's texts while the creation runs.
    EXPECT_TRUE(l.ListeChoix()->LibelleCreationLong().empty());
    e.Contenu->TexteCreation = "Nouveau serveur";
    l.Repeindre(-1);
    QApplication::processEvents();
    if (pendant.isNull()) pendant = l.grab().toImage();
    return 1;
  };
  l.LancerCreation();
  EXPECT_EQ(colonnes, (TLignes{0, 1}));
  EXPECT_EQ(l.ListeChoix()->LibelleCreationLong(), "Nouveau");
  EXPECT_EQ(e.Hote->Editions, (std::vector<bool>{true, false}));
  ASSERT_FALSE(pendant.isNull());
}

TEST_F(ListeSelec, CreationSurUnContenuVide) {
  // No row yet: the title row and the creation row still fit the grid, and a creation runs.
  TEcran e(cSelecCreation, {});
  TListeSelec& l = *e.Liste;
  l.DefinirColonnesEdition({0}, {0});
  EXPECT_EQ(l.NbLignes(), 0);
  EXPECT_EQ(l.ListeChoix()->FixedRows(), 2);
  EXPECT_EQ(l.ListeChoix()->RowCount(), 2);
  int creations = 0;
  e.Contenu->Edition = [&](TypeModeEditionSelec M, int32_t, int32_t) -> uint8_t {
    EXPECT_EQ(M, cEditSelecNouveau);
    ++creations;
    return 0;
  };
  l.LancerCreation();
  EXPECT_GE(creations, 1);
}

TEST_F(ListeSelec, BarreDeTriEtSonMenu) {
  TEcran e(0, {"Dupont", "Durand", "Martin"});
  TListeSelec& l = *e.Liste;
  EXPECT_FALSE(l.PanelTri()->isVisible());
  std::vector<int32_t> choix;
  l.DefinirMenuTri(
      {"Classe", "Niveau", "Option"}, 1,
      [&](TListeSelec* s, int32_t p) {
        EXPECT_EQ(s, &l);
        choix.push_back(p);
      },
      "");
  QApplication::processEvents();
  EXPECT_TRUE(l.PanelTri()->isVisible());
  EXPECT_EQ(l.LabelPar()->text().toStdString(), "Cumul par : ");
  EXPECT_EQ(l.LabelTri()->text().toStdString(), "Niveau");
  EXPECT_EQ(l.LabelTri()->x(), l.LabelPar()->x() + l.LabelPar()->width() + 3);
  EXPECT_EQ(l.ListeChoix()->y(), 17);
  ASSERT_EQ(l.MenuTri()->actions().size(), 3);
  // The menu's item runs the handler with its position.
  l.MenuTri()->actions()[2]->trigger();
  EXPECT_EQ(choix, TLignes{2});
  EXPECT_EQ(l.LabelTri()->text().toStdString(), "Option");
  // The picture: the frame with the menu open below the sort bar.
  l.MenuTri()->popup(l.mapToGlobal(QPoint(0, 17)));
  QApplication::processEvents();
  const QImage menu = l.MenuTri()->grab().toImage();
  QImage image(l.width() + 20, std::max(l.height(), 17 + menu.height()) + 10, QImage::Format_ARGB32);
  image.fill(Qt::white);
  {
    QPainter p(&image);
    p.drawImage(0, 0, l.grab().toImage());
    p.drawImage(4, 17, menu);
  }
  l.MenuTri()->hide();
  essai::EnregistrerCapture(image, "liste_selec_barre_tri");
}

TEST_F(ListeSelec, ExceptionRefuseeArreteeAuGestionnaire) {
  TEcran e(cSelecModification, {"Alpha", "Beta"});
  TListeSelec& l = *e.Liste;
  l.DefinirColonnesEdition({0}, {});
  std::vector<std::string> messages;
  l.AfficheurErreur = [&](const std::string& m) { messages.push_back(m); };
  e.Contenu->Edition = [](TypeModeEditionSelec, int32_t, int32_t) -> uint8_t { throw Exception("Serveur occupé"); };
  l.SetSelection({1});
  // F2 edits the selected row: the refusal reaches the handler, not Qt; the host's edit is closed.
  EXPECT_NO_THROW(l.Proteger([&] { l.ToucheBas(Qt::Key_F2); }));
  EXPECT_EQ(e.Contenu->Exceptions, std::vector<uint8_t>{1});
  EXPECT_EQ(messages, std::vector<std::string>{"Serveur occupé"});
  EXPECT_EQ(e.Hote->Editions, (std::vector<bool>{true, false}));
  // An abort is silent.
  l.Proteger([] { throw EAbort(""); });
  EXPECT_EQ(messages.size(), 1u);
}

TEST_F(ListeSelec, DoubleClicSurUneCocheValide) {
  TEcran e(cSelecCoches, {"Alpha", "Beta", "Gamma"});
  TListeSelec& l = *e.Liste;
  const QPoint c = e.Cellule(1, 1).center();
  // The first click ticks the only row while nothing was ticked; the double click then validates.
  l.SourisBas(Qt::LeftButton, {}, c.x(), c.y(), false);
  l.SourisBas(Qt::LeftButton, {}, c.x(), c.y(), true);
  EXPECT_EQ(e.Hote->Validations, std::vector<TypeEtatValidation>{cValidationOk});
  // With another row already ticked, a double click does not validate.
  const QPoint d = e.Cellule(1, 2).center();
  l.SourisBas(Qt::LeftButton, {}, d.x(), d.y(), false);
  l.SourisBas(Qt::LeftButton, {}, d.x(), d.y(), true);
  EXPECT_EQ(e.Hote->Validations.size(), 1u);
  EXPECT_EQ(l.GetSelection(), (TLignes{1, 2}));
}

TEST_F(ListeSelec, CurseurDeTriVersColonneDuContenu) {
  TEcran e(cSelecCoches, {"Alpha", "Beta"});
  TListeSelec& l = *e.Liste;
  TKvSkinListe& g = *l.ListeChoix();
  g.SetNombreTris(1);
  const auto trier = [&](const std::string& ANom) {
    auto garde = std::move(g.SurTrierColonnes);
    g.SetNomColParNumTri(1, ANom);
    g.SurTrierColonnes = std::move(garde);
    g.SurTrierColonnes(&g, TypeTrisChanges::De({1}));
  };
  // The cursor on the second shown column sorts by content column 1 and refreshes.
  trier("TListeSelec1");
  ASSERT_EQ(e.Contenu->Tris, (std::vector<std::pair<int32_t, int32_t>>{{1, -1}}));
  // On the "Check" column the cursor goes back to the current sort column.
  trier("Check");
  EXPECT_EQ(g.GetNomColParNumTri(1), "TListeSelec1");
  EXPECT_EQ(e.Contenu->Tris.back(), std::make_pair(1, -1));
}

TEST_F(ListeSelec, BullesDuContenu) {
  for (const uint32_t options : {cSelecHints, 0u}) {
    TEcran e(options, {"Alpha", "Beta"});
    TKvSkinListe& l = *e.Liste->ListeChoix();
    std::string nom;
    int32_t sup = 0;
    // Display rank 1, data row 2: the content's default hint is the cell's text.
    EXPECT_EQ(l.SurAccederHint(&l, 1, 2, nom, sup), options ? "Beta" : "");
    EXPECT_EQ(l.SurAccederHint(&l, 2, 1, nom, sup), options ? "1" : "");
    EXPECT_FALSE(l.SurAutoriserHint(&l, 1, l.GetNomColParNum(1)));
  }
}

TEST_F(ListeSelec, ControlesIncrustesEtDefilement) {
  TEcran e(0, {"Un", "Deux", "Trois"});
  TListeSelec& l = *e.Liste;
  TControleIncruste c;
  c.Fabrique = [](QWidget* g) { return new QLineEdit(g); };
  // An empty rectangle does nothing.
  l.PlacerControleIncruste(c, 3);
  EXPECT_TRUE(c.Controle.isNull());
  c.Rect = QRect(10, 30, 80, 16);
  l.PlacerControleIncruste(c, 3);
  ASSERT_FALSE(c.Controle.isNull());
  EXPECT_TRUE(c.Rect.isEmpty());
  EXPECT_EQ(c.Controle->objectName().toStdString(), "_3_QLineEdit");
  EXPECT_EQ(c.Controle->parentWidget(), e.Grille());
  EXPECT_EQ(c.Controle->geometry(), QRect(10, 30, 80, 16));
  EXPECT_TRUE(c.Controle->isVisible());
  // Scrolling hides it; a new place while scrolling moves it hidden; the end of scrolling lets it show again.
  l.PasDefilement();
  EXPECT_TRUE(l.EnDefilement());
  EXPECT_FALSE(c.Controle->isVisible());
  c.Rect = QRect(10, 48, 80, 16);
  l.ReplacerControleIncruste(c);
  EXPECT_EQ(c.Controle->geometry(), QRect(10, 48, 80, 16));
  EXPECT_FALSE(c.Controle->isVisible());
  l.FinDefilement();
  EXPECT_FALSE(l.EnDefilement());
  c.Rect = QRect(10, 48, 80, 16);
  l.ReplacerControleIncruste(c);
  EXPECT_TRUE(c.Controle->isVisible());
  // A control made while scrolling starts hidden.
  TControleIncruste d;
  d.Fabrique = [](QWidget* g) { return new QLineEdit(g); };
  d.Rect = QRect(10, 66, 80, 16);
  l.PasDefilement();
  l.PlacerControleIncruste(d, -1);
  EXPECT_FALSE(d.Controle->isVisible());
  EXPECT_TRUE(d.Controle->objectName().isEmpty());
}

TEST_F(ListeSelec, RequeteDeSelectionDeLaGrille) {
  TEcran e(cSelecMultiple, {"Alpha", "Beta", "Gamma", "Delta"});
  TListeSelec& l = *e.Liste;
  TVeskStringList& g = *e.Grille();
  const int32_t fixes = g.FixedRows();
  // The grid asks the content for the clicked cell: row, content column and no extension without Shift.
  DernierEtatShiftListe() = {};
  g.SelectionnerLigne({1, fixes + 2});
  EXPECT_EQ(e.Contenu->Clics.back(), std::make_tuple(2, 1, false));
  EXPECT_EQ(l.GetSelection(), TLignes{2});
  // Shift held in a multiple-selection list: the request is an extension.
  DernierEtatShiftListe() = Qt::ShiftModifier;
  g.SelectionnerLigne({0, fixes + 1});
  EXPECT_EQ(e.Contenu->Clics.back(), std::make_tuple(1, 0, true));
  DernierEtatShiftListe() = {};
  // A row the content refuses is not selected.
  e.Contenu->ClicsRefuses = {3};
  g.SelectionnerLigne({0, fixes + 3});
  EXPECT_EQ(l.GetSelection(), TLignes{1});
  // Rows the content declares incompatible with the last clicked one leave the grid's selection.
  e.Contenu->Incompatibles = {{0, 2}};
  EXPECT_TRUE(l.RequeteSelection(0, fixes + 2));
  TypeEnsembleCardinal voulue;
  for (uint32_t n : {1u, 2u, 3u}) voulue.Add(n);
  g.DefinirSelection(voulue);
  g.SignalerSelection();
  EXPECT_EQ(l.GetSelection(), (TLignes{1, 2}));
  EXPECT_FALSE(g.EstLigneSelectionnee(1));
  // With tick boxes there is no extension, even with Shift.
  TEcran t(cSelecCoches | cSelecMultiple, {"Un", "Deux"});
  DernierEtatShiftListe() = Qt::ShiftModifier;
  EXPECT_TRUE(t.Liste->RequeteSelection(1, t.Grille()->FixedRows()));
  EXPECT_EQ(t.Contenu->Clics.back(), std::make_tuple(0, 0, false));
  DernierEtatShiftListe() = {};
}

TEST_F(ListeSelec, RequeteEditionDeLaGrille) {
  TEcran e(cSelecModification, {"Alpha", "Beta", "Gamma"});
  TListeSelec& l = *e.Liste;
  l.DefinirColonnesEdition({1}, {});
  TVeskStringList& g = *e.Grille();
  const int32_t fixes = g.FixedRows();
  std::vector<std::pair<int32_t, int32_t>> editees;
  e.Contenu->Edition = [&](TypeModeEditionSelec M, int32_t L, int32_t C) -> uint8_t {
    EXPECT_EQ(M, cEditSelecCellule);
    editees.emplace_back(L, C);
    return 1;
  };
  // The double click's modification cycle edits one cell through the list: the host hears of it, the flag says the
  // last click was an edit (no validation on this double click) and the selection-change step runs.
  // As the grid does on a double click: the row is selected, then the cycle runs.
  g.SelectionnerLigne({1, fixes + 1});
  const int32_t avant = e.Hote->NbSelections;
  g.LancerModification({1, fixes + 1});
  EXPECT_EQ(editees, (std::vector<std::pair<int32_t, int32_t>>{{1, 1}}));
  EXPECT_EQ(e.Hote->Modifications.back(), std::make_pair(1, 1));
  EXPECT_EQ(e.Hote->Editions, (std::vector<bool>{true, false}));
  EXPECT_FALSE(l.DernierClicNonEdition());
  EXPECT_GT(e.Hote->NbSelections, avant);
  EXPECT_EQ(g.EtatEdition(), 0);
  l.DoubleClic();
  EXPECT_TRUE(e.Hote->Validations.empty());
  // A column that is not a row-edit column is refused: the next double click validates.
  g.SelectionnerLigne({0, fixes + 2});
  g.LancerModification({0, fixes + 2});
  EXPECT_EQ(editees.size(), 1u);
  EXPECT_TRUE(l.DernierClicNonEdition());
  l.DoubleClic();
  EXPECT_EQ(e.Hote->Validations, std::vector<TypeEtatValidation>{cValidationOk});
  // An exception the content refuses stops at the handler; the flag and the step still follow.
  std::vector<std::string> messages;
  l.AfficheurErreur = [&](const std::string& m) { messages.push_back(m); };
  e.Contenu->Edition = [](TypeModeEditionSelec, int32_t, int32_t) -> uint8_t { throw Exception("Verrou"); };
  g.LancerModification({1, fixes});
  EXPECT_EQ(messages, std::vector<std::string>{"Verrou"});
  EXPECT_EQ(e.Contenu->Exceptions, std::vector<uint8_t>{0});
  EXPECT_TRUE(l.DernierClicNonEdition());
  // Without cSelecModification the columns have no edit procedure.
  TEcran f(0, {"Un"});
  EXPECT_FALSE(f.Grille()->GetColEditableParNum(1));
  EXPECT_TRUE(g.GetColEditableParNum(1));
}

TEST_F(ListeSelec, GlisserEtDeposer) {
  TEcran e(cSelecMultiple | cSelecDeplacement, {"Alpha", "Beta", "Gamma", "Delta"});
  TListeSelec& l = *e.Liste;
  TKvSkinListe& g = *l.ListeChoix();
  l.move(40, 40);
  QLineEdit autre;
  autre.setGeometry(420, 60, 120, 24);
  autre.show();
  QApplication::processEvents();
  l.SetSelection({1, 2});
  // The move request takes the content's text as the ghost's; an empty text refuses it.
  e.Contenu->TexteDeplacement = "2 matières";
  EXPECT_TRUE(g.SurRequeteDeplacement(&g, {0, g.FixedRows() + 1}));
  EXPECT_EQ(g.SurAccederInfoFantome(&g, 0, g.FixedRows() + 1), "2 matières");
  e.Contenu->TexteDeplacement.clear();
  EXPECT_FALSE(g.SurRequeteDeplacement(&g, {0, g.FixedRows() + 1}));
  EXPECT_TRUE(l.TexteFantome().empty());
  EXPECT_FALSE(g.SurRequeteSuppression(&g, {0, g.FixedRows() + 1}));
  // Dropped on the list: the cell as (position among the shown columns, data row).
  const QPoint cellule = e.Ecran(1, 3);
  const QPoint client = e.Grille()->viewport()->mapFromGlobal(cellule);
  g.SurDeplacement(&g, Qt::LeftButton, {}, client.x(), client.y());
  ASSERT_EQ(e.Contenu->Depots.size(), 1u);
  EXPECT_EQ(e.Contenu->Depots[0].Lignes, (TLignes{1, 2}));
  EXPECT_EQ(e.Contenu->Depots[0].Cible, &l);
  EXPECT_EQ(e.Contenu->Depots[0].Point, (TPointControle{1, 3}));
  EXPECT_TRUE(e.Contenu->Depots[0].SurListe);
  // Below the last row: the cell after the last row.
  const QRect derniere = e.Cellule(0, 3);
  l.Deposer(e.Grille()->viewport()->mapToGlobal(QPoint(derniere.center().x(), derniere.bottom() + 8)));
  ASSERT_EQ(e.Contenu->Depots.size(), 2u);
  EXPECT_EQ(e.Contenu->Depots[1].Point, (TPointControle{0, 4}));
  // On another control: the point in its coordinates.
  l.Deposer(autre.mapToGlobal(QPoint(7, 5)));
  ASSERT_EQ(e.Contenu->Depots.size(), 3u);
  EXPECT_EQ(e.Contenu->Depots[2].Cible, &autre);
  EXPECT_EQ(e.Contenu->Depots[2].Point, (TPointControle{7, 5}));
  EXPECT_FALSE(e.Contenu->Depots[2].SurListe);
  // The ghost's colours come from the content for what lies under the cursor.
  TColor fond = 0, forme = 0;
  l.CouleursFantome(cellule, fond, forme);
  EXPECT_EQ(fond, 0x00112233u);
  l.CouleursFantome(autre.mapToGlobal(QPoint(3, 3)), fond, forme);
  EXPECT_EQ(fond, 0x00445566u);
  EXPECT_EQ(e.Contenu->Fantomes.back().Cible, &autre);
  // Over a drag ghost the drop is given up.
  TFantome fantome;
  fantome.setGeometry(420, 200, 80, 20);
  fantome.show();
  QApplication::processEvents();
  l.Deposer(fantome.mapToGlobal(QPoint(10, 10)));
  EXPECT_EQ(e.Contenu->Depots.size(), 3u);
  // The grid's deletion deletes the selection through the content.
  g.SurSuppression(&g);
  ASSERT_EQ(e.Contenu->Suppressions.size(), 1u);
  EXPECT_EQ(e.Contenu->Suppressions[0], (TLignes{1, 2}));
  EXPECT_EQ(e.Hote->Modifications.back(), std::make_pair(2, INT_MIN));
}

TEST_F(ListeSelec, AjusterEntreLesBornesEtPlacer) {
  TEcran e(0, {"Alpha", "Beta", "Gamma"});
  TListeSelec& l = *e.Liste;
  const int32_t pas = l.ListeChoix()->DefaultRowHeight() + l.ListeChoix()->ListLineWidth();
  // Three rows: the host is asked for three rows' height above the fixed part, and the total width.
  l.Ajuster(0, false);
  ASSERT_FALSE(e.Hote->Tailles.empty());
  EXPECT_EQ(e.Hote->Tailles.back(), std::make_pair(l.LargeurTotale(), 3 * pas + l.HauteurFixe() + 1));
  // A height given replaces it, within the bounds.
  l.Ajuster(120, false);
  EXPECT_EQ(e.Hote->Tailles.back().second, 120);
  l.SetHauteurMaximale(60);
  l.Ajuster(0, false);
  EXPECT_EQ(e.Hote->Tailles.back().second, 60);
  l.SetHauteurMinimale(300);
  l.SetHauteurMaximale(INT32_MAX);
  l.Ajuster(120, false);
  EXPECT_EQ(e.Hote->Tailles.back().second, 300);
  // Without a host the frame takes the size; with the recount the wanted rows follow the height.
  TEcran s(0, {"Un", "Deux"}, {}, false);
  s.Liste->Ajuster(0, false);
  EXPECT_EQ(s.Liste->height(), 2 * pas + s.Liste->HauteurFixe() + 1);
  s.Liste->Ajuster(200, true);
  EXPECT_EQ(s.Liste->height(), 200);
  EXPECT_EQ(s.Liste->NombreLignesVisibles(), (200 - s.Liste->HauteurFixe()) / pas);
  // Placed in a panel: parent, position, and with a host the panel's size policy.
  QWidget panneau;
  panneau.setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  l.Placer(&panneau, 5, 7);
  EXPECT_EQ(l.parentWidget(), &panneau);
  EXPECT_EQ(l.pos(), QPoint(5, 7));
  EXPECT_EQ(l.sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
  const QSizePolicy avant = s.Liste->sizePolicy();
  s.Liste->Placer(&panneau, 0, 0);
  EXPECT_EQ(s.Liste->sizePolicy(), avant);
  l.setParent(nullptr);
  s.Liste->setParent(nullptr);
}

TEST_F(ListeSelec, SkinDuBoutonDuMenuEtDeLaBarre) {
  TEcran e(0, {"Dupont", "Durand", "Martin"});
  TListeSelec& l = *e.Liste;
  l.DefinirMenuTri({"Classe", "Niveau", "Option"}, 0, {}, "");
  TKvbsSkinData skin;
  const TJeuxCouleurs jeu = JeuCouleursOlive();
  skin.SetSkinJeuxCouleurs(jeu);
  // The button's strip: six 15 x 15 states, a downward arrow in each.
  QImage choix(6 * 15, 15, QImage::Format_ARGB32);
  choix.fill(Qt::transparent);
  {
    QPainter p(&choix);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x40, 0x60, 0x20));
    for (int i = 0; i < 6; ++i)
      p.drawPolygon(QPolygon({QPoint(i * 15 + 3, 5), QPoint(i * 15 + 12, 5), QPoint(i * 15 + 7, 11)}));
  }
  skin.AjouterImage(choix, "ChoixFamille", nullptr, false);
  EXPECT_FALSE(l.BoutonTri()->HasImage());
  l.SetKvSkinData(&skin);
  QApplication::processEvents();
  EXPECT_TRUE(l.BoutonTri()->HasImage());
  EXPECT_EQ(l.MenuTri()->Color(), jeu.CouleurMoyen1);
  EXPECT_EQ(l.MenuTri()->SelectedColor(), jeu.CouleurFoncee);
  EXPECT_EQ(l.PanelTri()->BevelOuterShadowColor(), TKvbsSkinData::VersQColor(jeu.CouleurFoncee));
  EXPECT_EQ(l.PanelTri()->Color(), TKvbsSkinData::VersQColor(jeu.CouleurLight));
  l.MenuTri()->popup(l.mapToGlobal(QPoint(0, 17)));
  QApplication::processEvents();
  const QImage menu = l.MenuTri()->grab().toImage();
  QImage image(l.width() + 20, std::max(l.height(), 17 + menu.height()) + 10, QImage::Format_ARGB32);
  image.fill(Qt::white);
  {
    QPainter p(&image);
    p.drawImage(0, 0, l.grab().toImage());
    p.drawImage(4, 17, menu);
  }
  l.MenuTri()->hide();
  essai::EnregistrerCapture(image, "liste_selec_barre_tri_skin");
  l.SetKvSkinData(nullptr);
}

TEST_F(ListeSelec, OptionsAppliqueesBullesDEnteteEtSelectionMontree) {
  std::vector<std::string> noms;
  for (int i = 0; i < 60; ++i) noms.push_back("Classe " + std::to_string(i));
  TEcran e(0, noms);
  TListeSelec& l = *e.Liste;
  TVeskStringList& g = *e.Grille();
  // The content's header hint goes to its column; none for the other.
  e.Contenu->HintNom = "Nom de la classe";
  l.SetSelection({50});
  l.resize(l.width(), 150);
  QApplication::processEvents();
  l.AppliquerOptions();
  EXPECT_EQ(g.GetColParNum(1)->HintCelluleTitre(), "Nom de la classe");
  EXPECT_EQ(g.GetColParNum(2)->HintCelluleTitre(), "");
  // The selected row is brought into view.
  EXPECT_GT(l.ListeChoix()->GetLigneHaut(), 0);
}

}  // namespace
}  // namespace korvo
