// The client column descriptors: the parameter records, each cell rendering as its canvas calls (fills with their
// brush, texts with their rectangle, format, colour and weight, images at their point) on a tracing canvas, the
// non-editable rule, the skinned column's colour in and out of a list, then a painted list (colours read back, a
// screenshot) and the export of the texts the renderings draw.
#include <gtest/gtest.h>

#include <QtGui/QPainter>
#include <QtWidgets/QWidget>
#include <functional>
#include <string>
#include <vector>

#include "ApplicationQtEssai.h"
#include "CapturesEssai.h"
#include "GrilleEssai.h"
#include "Librairies/ComposantsTransitoires/InfosColonnes.h"
#include "Librairies/ComposantsTransitoires/ListeDeGrille.h"
#include "Librairies/DialoguesKorvo/KvbsSkinData.h"

namespace korvo {
namespace {

struct TTrace {
  // F fill, T transparent text, R text in a rectangle, I image.
  char Genre = 0;
  QRect Rect;
  TColor Brosse = 0;
  TColor Police = 0;
  bool Gras = false;
  bool Italique = false;
  std::string Texte;
  int Format = 0;
  QPoint Point;
};

// Traces what the renderings draw, over a painter on an image so that texts are measured.
class TCanvasTrace : public TCanvasListe {
 public:
  TCanvasTrace() : FImage(400, 200, QImage::Format_RGB32), FPeintre(&FImage) {
    SetPeintre(&FPeintre);
    Police = QFont("Arial", 9);
  }
  void FillRect(const QRect& ARect) override { Tracer('F', ARect, {}, 0); }
  void TexteTransparent(const QRect& ARect, const QString& ATexte, int AFormat) override {
    Tracer('T', ARect, ATexte, AFormat);
  }
  void TextRect(const QRect& ARect, const QString& ATexte, int AFormat) override {
    Tracer('R', ARect, ATexte, AFormat);
  }
  void Draw(int AX, int AY, const QImage&) override {
    Tracer('I', {}, {}, 0);
    Traces.back().Point = QPoint(AX, AY);
  }
  std::string Genres() const {
    std::string r;
    for (const TTrace& t : Traces) r += t.Genre;
    return r;
  }
  std::vector<TTrace> Traces;

 private:
  void Tracer(char AGenre, const QRect& ARect, const QString& ATexte, int AFormat) {
    Traces.push_back({AGenre,
                      ARect,
                      CouleurBrosse,
                      CouleurPolice,
                      Police.bold(),
                      Police.italic(),
                      ATexte.toStdString(),
                      AFormat,
                      {}});
  }
  QImage FImage;
  QPainter FPeintre;
};

// A screen's column: each data cell packed into a record for its drawing, the rectangle copied back.
class TColonneEssai : public TKvInfoColonneSkinnee {
 public:
  using TDessin = std::function<void(TColonneEssai& AColonne, TypeInfosCellule& AInfos)>;
  TColonneEssai(const std::string& ANom, int32_t ALargeur, TDessin ADessin)
      : TKvInfoColonneSkinnee(ANom, ALargeur, ""), FDessin(std::move(ADessin)) {}
  void DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListVeskDrawState AState) override {
    TypeInfosCellule infos;
    InitialiserParametresCellule(infos, ACol, ARow, ARect, AState);
    if (FDessin) FDessin(*this, infos);
    RestituerParametresCellule(ARect, infos);
  }
  void DessinerCelluleTitre(int32_t, int32_t, QRect& ARect, TListVeskDrawState) override { AfficherTitre(ARect, Nom); }

 private:
  TDessin FDessin;
};

// A skinned list around a grid, as far as its columns see it.
class TListeDouble : public QWidget, public IListeDeGrille {
 public:
  TColor GetCouleurLegere() const override { return CouleurLegereSkin(Skin); }
  const TKvbsSkinData* Skin = nullptr;
};

constexpr TColor kFondGrille = 0x00FFEEDD;
const QRect kCellule(10, 20, 40, 19);

TypeInfosCellule Cellule(bool ASelectionnee) {
  TypeInfosCellule i;
  TKvInfoColonneClientGraphique::InitialiserParametresCellule(
      i, 1, 2, kCellule, ASelectionnee ? TListVeskDrawState{TListVeskDrawStateItem::gdSelected} : TListVeskDrawState{});
  return i;
}

QImage Image(int ALargeur, int AHauteur, Qt::GlobalColor ACouleur) {
  QImage i(ALargeur, AHauteur, QImage::Format_RGB32);
  i.fill(ACouleur);
  return i;
}

class InfosColonnes : public essai::TEssaiQt {
 protected:
  void SetUp() override {
    FColonne = new TKvInfoColonneClientGraphique("A", 64, "");
    FGrille.AjouterColonne(FColonne);
    FGrille.SetCanvasSubstitut(&FCanvas);
    Reprendre();
  }
  void TearDown() override { FGrille.SetCanvasSubstitut(nullptr); }
  // The canvas as the grid leaves it before a cell.
  void Reprendre() {
    FCanvas.Traces.clear();
    FCanvas.CouleurBrosse = kFondGrille;
    FCanvas.CouleurPolice = clBlack;
    FCanvas.Police = QFont("Arial", 9);
  }
  essai::TGrilleEssai FGrille;
  TCanvasTrace FCanvas;
  TKvInfoColonneClientGraphique* FColonne = nullptr;
};

TEST_F(InfosColonnes, ParametresCelluleEtEdition) {
  TypeInfosEdition e;
  TKvInfoColonneClientGraphique::InitialiserParametresEdition(e, 3, 4, TypeToucheDeValidation::tvRetour, true, true);
  EXPECT_EQ(e.Col, 3);
  EXPECT_EQ(e.Row, 4);
  EXPECT_TRUE(e.Trier);
  e.ToucheFinale = TypeToucheDeValidation::tvTabulationAvant;
  e.ContinuerEdition = false;
  TypeToucheDeValidation touche = TypeToucheDeValidation::tvAucune;
  bool continuer = true;
  TKvInfoColonneClientGraphique::RestituerParametresEdition(touche, continuer, e);
  EXPECT_EQ(touche, TypeToucheDeValidation::tvTabulationAvant);
  EXPECT_FALSE(continuer);
  TypeInfosCellule c = Cellule(true);
  EXPECT_EQ(c.Col, 1);
  EXPECT_EQ(c.Row, 2);
  EXPECT_TRUE(c.State.Contient(TListVeskDrawStateItem::gdSelected));
  c.Rect.setLeft(30);
  QRect r;
  TKvInfoColonneClientGraphique::RestituerParametresCellule(r, c);
  EXPECT_EQ(r, QRect(30, 20, 20, 19));
}

TEST_F(InfosColonnes, ChaineEtRegleNonEditable) {
  struct TCas {
    bool Selectionnee;
    bool NonEditable;
    TColor Brosse;
  };
  // A selected non-editable cell keeps the selection colour the grid chose.
  for (const TCas& c : {TCas{false, true, 0x00808080}, TCas{true, true, kFondGrille}, TCas{false, false, kFondGrille},
                        TCas{true, false, kFondGrille}}) {
    Reprendre();
    FColonne->AfficherChaine(Cellule(c.Selectionnee), c.NonEditable, "Martin", Qt::AlignHCenter);
    ASSERT_EQ(FCanvas.Genres(), "FT");
    EXPECT_EQ(FCanvas.Traces[0].Rect, kCellule);
    EXPECT_EQ(FCanvas.Traces[0].Brosse, c.Brosse) << c.Selectionnee << c.NonEditable;
    EXPECT_EQ(FCanvas.Traces[1].Rect, kCellule.adjusted(2, 2, -2, 0));
    EXPECT_EQ(FCanvas.Traces[1].Texte, "Martin");
    EXPECT_EQ(FCanvas.Traces[1].Format, Qt::AlignHCenter);
  }
}

TEST_F(InfosColonnes, ChainesEnCouleurGrasEtSurFond) {
  FColonne->AfficherChaineEnCouleur(Cellule(false), false, 0x000000FF, false, "a", Qt::AlignLeft);
  EXPECT_EQ(FCanvas.Traces[1].Police, clBlack);
  FColonne->AfficherChaineEnCouleur(Cellule(false), false, 0x000000FF, true, "a", Qt::AlignLeft);
  EXPECT_EQ(FCanvas.Traces[3].Police, 0x000000FFu);

  Reprendre();
  FColonne->AfficherChaineEnGras(Cellule(false), false, false, "a", Qt::AlignLeft);
  EXPECT_FALSE(FCanvas.Traces[1].Gras);
  FColonne->AfficherChaineEnGras(Cellule(false), false, true, "a", Qt::AlignLeft);
  EXPECT_TRUE(FCanvas.Traces[3].Gras);
  EXPECT_TRUE(FCanvas.Police.bold());  // left so

  // On a colour: the cell filled in it, the style taken, the brush given back.
  Reprendre();
  FColonne->AfficherChaineSurFondDeCouleur(Cellule(false), false, 0x0000FF00, true, "a", Qt::AlignRight, fsItalic);
  ASSERT_EQ(FCanvas.Genres(), "FT");
  EXPECT_EQ(FCanvas.Traces[0].Brosse, 0x0000FF00u);
  EXPECT_TRUE(FCanvas.Traces[1].Italique);
  EXPECT_FALSE(FCanvas.Traces[1].Gras);
  EXPECT_EQ(FCanvas.CouleurBrosse, kFondGrille);
  Reprendre();
  FColonne->AfficherChaineSurFondDeCouleur(Cellule(false), false, 0x0000FF00, false, "a", Qt::AlignRight, fsBold);
  EXPECT_EQ(FCanvas.Traces[0].Brosse, kFondGrille);
  EXPECT_TRUE(FCanvas.Traces[1].Gras);
  // The non-editable rule comes after the colour.
  Reprendre();
  FColonne->AfficherChaineSurFondDeCouleur(Cellule(false), true, 0x0000FF00, true, "a", Qt::AlignRight, 0);
  EXPECT_EQ(FCanvas.Traces[0].Brosse, 0x00808080u);
  EXPECT_EQ(FCanvas.CouleurBrosse, kFondGrille);

  // Left and right: one fill, the right text over it inset by 2 pixels.
  Reprendre();
  FColonne->AfficherChainesEnCouleur(Cellule(false), true, 0x00FF0000, true, "gauche", "droite");
  ASSERT_EQ(FCanvas.Genres(), "FTT");
  EXPECT_EQ(FCanvas.Traces[0].Brosse, 0x00808080u);
  EXPECT_EQ(FCanvas.Traces[1].Texte, "gauche");
  EXPECT_EQ(FCanvas.Traces[1].Format, Qt::AlignLeft);
  EXPECT_EQ(FCanvas.Traces[2].Texte, "droite");
  EXPECT_EQ(FCanvas.Traces[2].Format, Qt::AlignRight);
  EXPECT_EQ(FCanvas.Traces[2].Rect, kCellule.adjusted(2, 2, -2, 0));
  EXPECT_EQ(FCanvas.Traces[2].Police, 0x00FF0000u);
}

TEST_F(InfosColonnes, ChaineMultiLigne) {
  FGrille.SetDefaultRowHeight(17);
  const QRect haute(10, 20, 64, 70);
  TypeInfosCellule c = Cellule(false);
  c.Rect = haute;
  FCanvas.Police.setBold(true);
  const std::string texte = "Lundi matin et mardi soir, salle B";
  FColonne->AfficherChaineMultiLigne(c, true, texte, Qt::AlignLeft);
  ASSERT_GE(FCanvas.Traces.size(), 6u);
  std::string rejoint;
  int32_t i = 0;
  for (size_t k = 0; k < FCanvas.Traces.size(); k += 2, ++i) {
    const TTrace& f = FCanvas.Traces[k];
    const TTrace& t = FCanvas.Traces[k + 1];
    EXPECT_EQ(f.Genre, 'F');
    EXPECT_EQ(t.Genre, 'T');
    // Line i from the top moved down by i row heights, the bottom unchanged.
    EXPECT_EQ(f.Rect, QRect(QPoint(10, 20 + 17 * i), haute.bottomRight()));
    EXPECT_EQ(f.Brosse, 0x00808080u);
    EXPECT_FALSE(t.Gras);
    EXPECT_LE(FCanvas.LargeurTexte(QString::fromStdString(t.Texte)), 60) << t.Texte;
    rejoint += (rejoint.empty() ? "" : " ") + t.Texte;
  }
  EXPECT_EQ(rejoint, texte);
  // An empty text only fills.
  Reprendre();
  FColonne->AfficherChaineMultiLigne(c, false, "", Qt::AlignLeft);
  EXPECT_EQ(FCanvas.Genres(), "F");
  EXPECT_EQ(FCanvas.Traces[0].Rect, haute);
  // A column too narrow for any character: no line, a fill.
  Reprendre();
  FColonne->Largeur = 4;
  FColonne->AfficherChaineMultiLigne(c, false, "abc", Qt::AlignLeft);
  EXPECT_EQ(FCanvas.Genres(), "F");
}

TEST_F(InfosColonnes, ImagesCouleursEtRemplissage) {
  const QImage image = Image(16, 16, Qt::red);
  FColonne->AfficherImage(Cellule(false), true, &image);
  ASSERT_EQ(FCanvas.Genres(), "FI");
  EXPECT_EQ(FCanvas.Traces[0].Brosse, 0x00808080u);
  EXPECT_EQ(FCanvas.Traces[1].Point, QPoint(10 + 12, 20 + 1));
  Reprendre();
  FColonne->AfficherImage(Cellule(false), false, nullptr);
  EXPECT_EQ(FCanvas.Genres(), "F");

  // On the left: without an image only a fill and the rectangle unchanged; with one the rectangle moves past it + 5.
  Reprendre();
  TypeInfosCellule c = Cellule(false);
  FColonne->AfficherImageGauche(c, false, nullptr);
  EXPECT_EQ(FCanvas.Genres(), "F");
  EXPECT_EQ(c.Rect, kCellule);
  const QImage nulle;
  FColonne->AfficherImageGauche(c, false, &nulle);
  EXPECT_EQ(c.Rect, kCellule);
  Reprendre();
  FColonne->AfficherImageGauche(c, false, &image);
  ASSERT_EQ(FCanvas.Genres(), "FI");
  EXPECT_EQ(FCanvas.Traces[1].Point, QPoint(13, 21));
  EXPECT_EQ(c.Rect, QRect(QPoint(31, 20), kCellule.bottomRight()));

  // On the right: filled only when asked.
  Reprendre();
  FColonne->AfficherImageDroite(Cellule(false), true, &image, false);
  ASSERT_EQ(FCanvas.Genres(), "I");
  EXPECT_EQ(FCanvas.Traces[0].Point, QPoint(10 + 40 - 16 - 2, 21));
  EXPECT_EQ(FCanvas.CouleurBrosse, 0x00808080u);
  Reprendre();
  FColonne->AfficherImageDroite(Cellule(true), true, &image, true);
  EXPECT_EQ(FCanvas.Genres(), "FI");
  EXPECT_EQ(FCanvas.Traces[0].Brosse, kFondGrille);

  Reprendre();
  FColonne->AfficherCouleur(Cellule(true), 0x00123456);
  ASSERT_EQ(FCanvas.Genres(), "F");
  EXPECT_EQ(FCanvas.Traces[0].Brosse, 0x00123456u);
  Reprendre();
  FColonne->RemplirCouleur(Cellule(false), true);
  EXPECT_EQ(FCanvas.Traces[0].Brosse, 0x00808080u);
  Reprendre();
  FColonne->RemplirCouleur(Cellule(true), true);
  EXPECT_EQ(FCanvas.Traces[0].Brosse, kFondGrille);
}

TEST_F(InfosColonnes, Titres) {
  FCanvas.CouleurPolice = 0x00102030;
  FColonne->AfficherTitre(kCellule, "Nom");
  ASSERT_EQ(FCanvas.Genres(), "FR");
  EXPECT_EQ(FCanvas.Traces[0].Brosse, kFondGrille);
  EXPECT_EQ(FCanvas.Traces[1].Police, 0x00102030u);
  EXPECT_TRUE(FCanvas.Traces[1].Gras);
  EXPECT_EQ(FCanvas.Traces[1].Texte, "Nom");
  Reprendre();
  FColonne->AfficherTitreEnCouleurSurFondEnCouleur(kCellule, "Nom", 0x000000FF, 0x0000FFFF);
  ASSERT_EQ(FCanvas.Genres(), "FR");
  EXPECT_EQ(FCanvas.Traces[0].Brosse, 0x0000FFFFu);
  EXPECT_EQ(FCanvas.Traces[1].Police, 0x000000FFu);
  // A disabled grid: embossed, the light copy then the shadow.
  Reprendre();
  FGrille.setEnabled(false);
  FColonne->AfficherTitreEnCouleurSurFondEnCouleur(kCellule, "Nom", 0x000000FF, 0x0000FFFF);
  ASSERT_EQ(FCanvas.Genres(), "FRR");
  EXPECT_EQ(FCanvas.Traces[1].Police, clBtnHighlight);
  EXPECT_EQ(FCanvas.Traces[2].Police, clBtnShadow);
}

TEST_F(InfosColonnes, CouleurNonEditableDansEtHorsDUneListe) {
  TJeuxCouleurs jeu;
  jeu.CouleurLight = 0x00F8F8F8;
  jeu.CouleurLegere = 0x00E0F0D0;
  jeu.CouleurSombre = 0x00203040;
  TKvbsSkinData skin;
  skin.SetSkinJeuxCouleurs(jeu);

  TColonneEssai* seule = new TColonneEssai("A", 40, nullptr);
  EXPECT_EQ(seule->CouleurNonEditable(), 0x00FFFFFFu);  // in no grid
  essai::TGrilleEssai libre;
  libre.AjouterColonne(seule);
  libre.SetAvecSkin(true);
  EXPECT_EQ(seule->CouleurNonEditable(), 0x00FFFFFFu);  // a grid outside a list

  TListeDouble liste;
  auto* grille = new essai::TGrilleEssai(&liste);
  TColonneEssai* colonne = new TColonneEssai("A", 40, nullptr);
  grille->AjouterColonne(colonne);
  EXPECT_EQ(GetListeDeGrille(grille), nullptr);  // the grid without AvecSkin
  EXPECT_EQ(colonne->CouleurNonEditable(), 0x00FFFFFFu);
  grille->SetAvecSkin(true);
  EXPECT_EQ(GetListeDeGrille(grille), &liste);
  EXPECT_EQ(colonne->CouleurNonEditable(), 0x00808080u);  // a list without skin data
  liste.Skin = &skin;
  EXPECT_EQ(colonne->CouleurNonEditable(), 0x00E0F0D0u);
  // Another parent: no list.
  QWidget autre;
  auto* ailleurs = new essai::TGrilleEssai(&autre);
  ailleurs->SetAvecSkin(true);
  EXPECT_EQ(GetListeDeGrille(ailleurs), nullptr);
  EXPECT_EQ(GetCouleurLegereListe(ailleurs), 0x00FFFFFFu);
  EXPECT_EQ(GetCouleurLegereListe(nullptr), 0x00FFFFFFu);
  // The plain client column: grey whatever the list.
  EXPECT_EQ(TKvInfoColonneClientGraphique("B", 10, "").CouleurNonEditable(), 0x00808080u);
}

// A list of five skinned columns over three records, the second selected.
void Remplir(essai::TGrilleEssai& g, const QImage& AImage) {
  g.Donnees = {{"Martin", "Lundi matin et mardi après-midi"}, {"Bernard", "Jeudi"}, {"Petit", ""}};
  auto champ = [&g](size_t AChamp) { return g.Donnees.at(static_cast<size_t>(g.Courant)).at(AChamp); };
  g.AjouterColonne(new TColonneEssai("Nom", 70, [champ](TColonneEssai& c, TypeInfosCellule& i) {
    c.AfficherChaine(i, true, champ(0), Qt::AlignLeft);
  }));
  g.AjouterColonne(new TColonneEssai("Couleur", 50, [&g](TColonneEssai& c, TypeInfosCellule& i) {
    c.AfficherCouleur(i, g.Courant == 0 ? 0x000000FF : 0x0000C000);
  }));
  g.AjouterColonne(new TColonneEssai("Image", 80, [champ, &AImage](TColonneEssai& c, TypeInfosCellule& i) {
    c.AfficherImageGauche(i, true, &AImage);
    c.AfficherChaineEnGras(i, true, true, champ(0), Qt::AlignLeft);
  }));
  g.AjouterColonne(new TColonneEssai("Deux", 90, [](TColonneEssai& c, TypeInfosCellule& i) {
    c.AfficherChainesEnCouleur(i, false, 0x00800000, true, "gauche", "droite");
  }));
  g.AjouterColonne(new TColonneEssai("Multi", 90, [champ](TColonneEssai& c, TypeInfosCellule& i) {
    c.AfficherChaineMultiLigne(i, true, champ(1), Qt::AlignLeft);
  }));
  g.DefinirNombreLignesDonnees(3, 0, 0);
  g.SetRowHeights(1, 3 * g.DefaultRowHeight());
  g.SelectionnerLignes({1});
}

TEST_F(InfosColonnes, ListePeinteEtCapture) {
  TJeuxCouleurs jeu;
  jeu.CouleurLegere = 0x00D8E8F0;
  TKvbsSkinData skin;
  skin.SetSkinJeuxCouleurs(jeu);
  TListeDouble liste;
  liste.Skin = &skin;
  auto* g = new essai::TGrilleEssai(&liste);
  g->SetAvecSkin(true);
  g->SetCouleurSelection(0x00A05020);
  g->SetCouleurFond(0x00FFFFFF);
  g->SetFixedCols(0);
  const QImage image = Image(12, 12, Qt::darkCyan);
  Remplir(*g, image);
  liste.resize(420, 130);
  g->resize(420, 130);
  liste.show();
  const QImage vue = g->viewport()->grab().toImage();
  essai::EnregistrerCapture(*g, "RendusColonnes");
  QRect r;
  // Row 1 (first record): non-editable in the list's light colour, the editable column in the grid's.
  g->RectangleCellule(0, 1, r);
  EXPECT_EQ(vue.pixelColor(r.right() - 1, r.bottom() - 1), CouleurQt(0x00D8E8F0));
  g->RectangleCellule(1, 1, r);
  EXPECT_EQ(vue.pixelColor(r.center()), CouleurQt(0x000000FF));
  g->RectangleCellule(2, 1, r);
  EXPECT_EQ(vue.pixelColor(r.left() + 3 + 6, r.top() + (r.height() - 12) / 2 + 6), QColor(Qt::darkCyan));
  g->RectangleCellule(3, 1, r);
  EXPECT_EQ(vue.pixelColor(r.center().x(), r.bottom() - 1), CouleurQt(0x00FFFFFF));
  // Row 2 (selected): the selection colour kept in a non-editable column.
  g->RectangleCellule(0, 2, r);
  EXPECT_EQ(vue.pixelColor(r.right() - 1, r.bottom() - 1), CouleurQt(0x00A05020));
  g->RectangleCellule(4, 2, r);
  EXPECT_EQ(vue.pixelColor(r.right() - 1, r.bottom() - 1), CouleurQt(0x00A05020));
}

TEST_F(InfosColonnes, ExportDesTextesDessines) {
  essai::TGrilleEssai g;
  const QImage image = Image(12, 12, Qt::darkCyan);
  Remplir(g, image);
  std::vector<std::string> lignes;
  int32_t colonnes = 0;
  g.ExporterTextesCellules(&g, ';', nullptr, nullptr, colonnes, nullptr, lignes);
  ASSERT_EQ(lignes.size(), 4u);
  EXPECT_EQ(lignes[0], "Nom;Couleur;Image;Deux;Multi");
  // The multi-line text measured as 0 on the export's canvas: one line, whole.
  EXPECT_EQ(lignes[1], "Martin;;Martin;\"gauche droite\";\"Lundi matin et mardi après-midi\"");
  EXPECT_EQ(lignes[3], "Petit;;Petit;\"gauche droite\";");
}

}  // namespace
}  // namespace korvo
