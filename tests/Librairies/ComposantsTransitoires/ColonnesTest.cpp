// The named columns: showing and hiding, availability, names out of range, the naming warnings, a resize made on
// the grid, rank changes (a table of moves, over hidden columns), a column moved on the grid, a cell whose article
// is missing, merged title groups; screenshots of a list with its fixed parts, selection, creation row and groups,
// and of the same list with hidden and reordered columns.
#include <gtest/gtest.h>

#include <QtGui/QPainter>
#include <map>
#include <string>
#include <vector>

#include "ApplicationQtEssai.h"
#include "CapturesEssai.h"
#include "GrilleEssai.h"
#include "Librairies/DialoguesKorvo/KvFrame.h"
#include "MessagesSimplesEssai.h"
#include "tables/ArticleXi.h"

namespace korvo {
namespace {

class Colonnes : public essai::TEssaiQt {};

std::vector<std::string> Affichage(const TVeskStringList& g) {
  std::vector<std::string> r;
  for (int32_t d = 1; d <= g.NombreColonnesAffichees(); ++d) r.push_back(g.GetNomColParRangAffiche(d));
  return r;
}

std::vector<std::string> Rangs(const TVeskStringList& g) {
  std::vector<std::string> r;
  for (int32_t k = 1; k <= g.NombreColonnes(); ++k) r.push_back(g.GetNomColParNum(g.GetNumColParRang(k)));
  return r;
}

void Ajouter(essai::TGrilleEssai& g, const std::vector<std::string>& ANoms) {
  for (size_t i = 0; i < ANoms.size(); ++i) g.AjouterTexte(ANoms[i], 50, ANoms[i], i);
}

TEST_F(Colonnes, VisibiliteDisponibiliteEtNoms) {
  essai::TGrilleEssai g;
  Ajouter(g, {"A", "B", "C"});
  EXPECT_EQ(g.ColCount(), 3);
  g.SetColVisibleParNum(1, false);
  EXPECT_EQ(Affichage(g), (std::vector<std::string>{"B", "C"}));
  EXPECT_EQ(g.ColCount(), 2);
  EXPECT_EQ(g.GetRangAfficheColParNum(1), 0);
  g.SetColVisibleParNum(1, true);
  EXPECT_EQ(Affichage(g), (std::vector<std::string>{"A", "B", "C"}));
  // Not available: hidden, and showing it does nothing.
  g.SetColDispoParNum(2, false);
  EXPECT_EQ(Affichage(g), (std::vector<std::string>{"A", "C"}));
  g.SetColVisibleParNum(2, true);
  EXPECT_EQ(Affichage(g), (std::vector<std::string>{"A", "C"}));
  EXPECT_FALSE(g.GetColVisibleParNum(2));
  EXPECT_FALSE(g.GetColVisibleParNum(4));
  EXPECT_EQ(g.GetNomColParNum(0), "");
  EXPECT_EQ(g.GetNomColParNum(4), "");
  EXPECT_EQ(g.GetNumColParNom("C"), 3);
  EXPECT_EQ(g.GetNumColParNom("Z"), -1);
  EXPECT_EQ(g.GetColParNum(0), nullptr);
  EXPECT_EQ(g.GetNumColParRangAffiche(3), -1);
  // Editable only with an edit procedure.
  EXPECT_FALSE(g.GetColEditableParNum(1));
}

TEST_F(Colonnes, AvertissementsDeNommage) {
  tests::TPileMessagesEssai pile;
  essai::TGrilleEssai g;
  Ajouter(g, {"A", "B"});
  EXPECT_TRUE(pile.Messages->Messages.empty());
  g.AjouterTexte("A", 40, "bis", 0);
  EXPECT_EQ(pile.Messages->Messages, (std::vector<std::string>{"ATTENTION : la colonne nommée 'A' existe déjà "}));
  EXPECT_EQ(g.NombreColonnes(), 3);
  EXPECT_EQ(g.GetNumColParNom("A"), 1);
  g.AjouterTexte("", 40, "", 0);
  EXPECT_EQ(pile.Messages->Messages.back(), "ATTENTION : impossible de gérer une colonne nommée '' ");
  EXPECT_EQ(g.NombreColonnes(), 4);
  // Renaming a column with its own name says nothing.
  pile.Messages->Messages.clear();
  g.SetNomColParNum(2, "B");
  g.SetNomColParNum(2, "A");
  EXPECT_EQ(pile.Messages->Messages.size(), 1u);
}

TEST_F(Colonnes, RetaillageParLaGrille) {
  essai::TGrilleEssai g;
  Ajouter(g, {"A", "B", "C"});
  std::vector<int32_t> tailles;
  g.SurTailleColonneChangee = [&](TVeskStringList*, int32_t n) { tailles.push_back(n); };
  g.SetLargeurColMMParNum(2, 25);
  g.SetLargeurColParNum(3, 70);
  EXPECT_EQ(g.GetColWidths(2), 70);
  EXPECT_TRUE(tailles.empty());
  g.SetColWidths(1, 90);
  EXPECT_EQ(g.GetColParNum(2)->Largeur, 90);
  EXPECT_EQ(g.GetLargeurColMMParNum(2), 0);
  EXPECT_EQ(tailles, (std::vector<int32_t>{2}));
  EXPECT_EQ(g.GetLargeurColParNom("B"), 90);
  EXPECT_EQ(g.GetLargeurColParNom("Z"), g.GetColWidths(0));
}

TEST_F(Colonnes, ChangementsDeRang) {
  struct TCas {
    std::vector<int32_t> Cachees;
    int32_t Numero;
    int32_t Rang;
    std::vector<std::string> Rangs;
    std::vector<std::string> Affichees;
  };
  const TCas cas[] = {
      {{}, 1, 3, {"B", "C", "A", "D", "E"}, {"B", "C", "A", "D", "E"}},
      {{}, 4, 1, {"D", "A", "B", "C", "E"}, {"D", "A", "B", "C", "E"}},
      {{3}, 1, 3, {"B", "C", "A", "D", "E"}, {"B", "A", "D", "E"}},
      {{2, 3}, 1, 3, {"B", "C", "A", "D", "E"}, {"A", "D", "E"}},
      {{4}, 5, 2, {"A", "E", "B", "C", "D"}, {"A", "E", "B", "C"}},
      {{}, 2, 0, {"A", "B", "C", "D", "E"}, {"A", "B", "C", "D", "E"}},
      {{}, 2, 9, {"A", "C", "D", "E", "B"}, {"A", "C", "D", "E", "B"}},
  };
  for (const TCas& c : cas) {
    essai::TGrilleEssai g;
    Ajouter(g, {"A", "B", "C", "D", "E"});
    for (int32_t n : c.Cachees) g.SetColVisibleParNum(n, false);
    g.SetRangColParNum(c.Numero, c.Rang);
    EXPECT_EQ(Rangs(g), c.Rangs) << c.Numero << " -> " << c.Rang;
    EXPECT_EQ(Affichage(g), c.Affichees) << c.Numero << " -> " << c.Rang;
    EXPECT_EQ(g.ColCount(), static_cast<int32_t>(c.Affichees.size()));
  }
}

TEST_F(Colonnes, ColonneDeplaceeSurLaGrille) {
  essai::TGrilleEssai g;
  Ajouter(g, {"A", "B", "C", "D", "E"});
  g.SetColVisibleParNum(3, false);
  std::vector<std::pair<int32_t, int32_t>> deplacements;
  g.OnColumnMoved = [&](TVeskDrawAbstractList*, int32_t de, int32_t vers) { deplacements.emplace_back(de, vers); };
  g.ColonneDeplacee(0, 2);
  EXPECT_EQ(Affichage(g), (std::vector<std::string>{"B", "D", "A", "E"}));
  EXPECT_EQ(Rangs(g), (std::vector<std::string>{"B", "C", "D", "A", "E"}));
  g.ColonneDeplacee(2, 0);
  EXPECT_EQ(Affichage(g), (std::vector<std::string>{"A", "B", "D", "E"}));
  EXPECT_EQ(Rangs(g), (std::vector<std::string>{"A", "B", "C", "D", "E"}));
  EXPECT_EQ(deplacements, (std::vector<std::pair<int32_t, int32_t>>{{0, 2}, {2, 0}}));
}

bool Encre(const QImage& AImage, const QRect& ARect) {
  for (int x = ARect.left(); x <= ARect.right(); ++x)
    for (int y = ARect.top(); y <= ARect.bottom(); ++y)
      if (AImage.pixelColor(x, y).lightness() < 100) return true;
  return false;
}

TEST_F(Colonnes, ArticleInexistantPeintVide) {
  essai::TGrilleEssai g;
  g.resize(200, 124);
  g.SetColor(0x00FFFFFF);
  g.Donnees = {{"un", "Ligne"}, {"deux", "Ligne"}, {"trois", "Ligne"}, {"quatre", "Ligne"}};
  Ajouter(g, {"A", "B"});
  g.AjouterColonneProcedures(
      "C", 60, nullptr, nullptr,
      [&](TVeskStringList* l, int32_t, int32_t ARow, QRect& r, TListVeskDrawState) {
        if (ARow == 2) throw EExceptionArticleInexistant(nullptr, 7);
        DessinerTexteAvecMarges(l->GetCanvas(), r, 2, 2, "Texte", Qt::AlignLeft);
      },
      nullptr, "");
  g.DefinirNombreLignesDonnees(4, 0, 0);
  const QImage image = g.Peindre();
  QRect vide;
  g.RectangleCellule(2, 2, vide);
  QRect pleine;
  g.RectangleCellule(2, 3, pleine);
  const QPoint bord(2, 2);
  EXPECT_FALSE(Encre(image, vide.translated(bord)));
  EXPECT_TRUE(Encre(image, pleine.translated(bord)));
  QRect autre;
  g.RectangleCellule(1, 2, autre);
  EXPECT_TRUE(Encre(image, autre.translated(bord)));
  EXPECT_EQ(g.Journal.back(), "R");
}

TEST_F(Colonnes, GroupesDeTitres) {
  essai::TGrilleEssai g;
  Ajouter(g, {"A", "B", "C", "D"});
  g.SetFixedCols(0);
  g.SetRowCount(6);
  g.SetFixedRows(2);
  QRect r(51, 0, 50, 19);
  EXPECT_EQ(g.RectangleGroupeTitre("B", 2, r, 0, true), 0u);
  EXPECT_EQ(r, QRect(51, 0, 50, 19));
  for (const char* n : {"A", "B", "C"}) g.DefinirGroupeTitre(n, 1, 0);
  // A three-column group: from A's left edge to C's right edge.
  EXPECT_EQ(g.RectangleGroupeTitre("B", 2, r, 0, true), 1u);
  EXPECT_EQ(r, QRect(0, 0, 152, 19));
  // Ungrouped titles below a group keep their row; a column without group fills both title rows.
  QRect a(0, 20, 50, 19);
  EXPECT_EQ(g.RectangleGroupeTitre("A", 1, a, 1, true), 0u);
  EXPECT_EQ(a, QRect(0, 20, 50, 19));
  QRect d(153, 20, 50, 19);
  EXPECT_EQ(g.RectangleGroupeTitre("D", 4, d, 1, true), 0u);
  EXPECT_EQ(d, QRect(153, 0, 50, 39));
  QRect d0(153, 0, 50, 19);
  g.RectangleGroupeTitre("D", 4, d0, 0, true);
  EXPECT_EQ(d0, QRect(153, 0, 50, 39));
  // A grouped row at or below the asked one, or no vertical extension with groups in the column: unchanged.
  QRect a0(0, 0, 50, 19);
  g.DefinirGroupeTitre("A", 0, 0);
  g.DefinirGroupeTitre("A", 2, 1);
  EXPECT_EQ(g.RectangleGroupeTitre("A", 1, a0, 0, true), 0u);
  EXPECT_EQ(a0, QRect(0, 0, 50, 19));
  g.DefinirGroupeTitre("A", 0, 1);
  g.DefinirGroupeTitre("D", 3, 0);
  QRect d1(153, 20, 50, 19);
  EXPECT_EQ(g.RectangleGroupeTitre("D", 4, d1, 1, false), 0u);
  EXPECT_EQ(d1, QRect(153, 20, 50, 19));
}

TEST_F(Colonnes, PositionsFicheEtContratDeSaisie) {
  QWidget fiche;
  essai::TGrilleEssai g(&fiche);
  Ajouter(g, {"A", "B", "C"});
  EXPECT_EQ(g.HintCursor, 2);
  EXPECT_EQ(TVeskCustomAbstractList::GetFicheProprietaireListe(&g), &fiche);
  EXPECT_EQ(TVeskCustomAbstractList::GetFicheProprietaireListe(&fiche), nullptr);
  // In a frame of the program placed on a panel of the form: the frame, not the panel nor the form.
  QWidget panneau(&fiche);
  TKvFrame cadre(&panneau);
  QWidget zone(&cadre);
  essai::TGrilleEssai dansCadre(&zone);
  EXPECT_EQ(TVeskCustomAbstractList::GetFicheProprietaireListe(&dansCadre), &cadre);
  // Positions counted from the single border, scrolling ignored.
  EXPECT_EQ(g.GetNomColParPosition(-1), "");
  EXPECT_EQ(g.GetNomColParPosition(1), "A");
  EXPECT_EQ(g.GetNomColParPosition(53), "A");
  EXPECT_EQ(g.GetNomColParPosition(54), "B");
  EXPECT_EQ(g.GetNomColParPosition(5000), "C");
  EXPECT_EQ(g.GetPositionColParNom("B"), 54);
  EXPECT_EQ(g.GetPositionColParNom("Z"), 3 + 3 * 51);
  // The entry fields' contract: the cell in the grid widget's coordinates (inside the border).
  g.resize(200, 100);
  g.Peindre();
  IGrilleSaisie& saisie = g;
  EXPECT_EQ(saisie.RectangleCellule(1, 1), QRect(2 + 51, 2 + 20, 50, 19));
  EXPECT_EQ(saisie.HauteurLigne(1), 19);
  // The anchor moves within the data area.
  g.SetRowCount(4);
  g.DefilementAuto(2 | 8);
  EXPECT_EQ(g.Ancre(), (TListCoord{1, 2}));
  g.DefilementAuto(1 | 4);
  g.DefilementAuto(1 | 4);
  EXPECT_EQ(g.Ancre(), (TListCoord{0, 1}));
}

// A list as the screens build it: titles merged over their groups, the current record's texts, a fixed column of
// numbers and a right fixed column of marks.
class TListePersonnes : public essai::TGrilleEssai {
 public:
  TListePersonnes() {
    resize(520, 230);
    Donnees = {
        {"1", "Martin", "Claire", "2nde A", "Mathématiques", "X"}, {"2", "Bernard", "Louis", "2nde A", "Physique", ""},
        {"3", "Dubois", "Emma", "1re S", "Histoire", "X"},         {"4", "Thomas", "Hugo", "1re S", "Anglais", ""},
        {"5", "Robert", "Léa", "Tle ES", "Philosophie", "X"},      {"6", "Richard", "Nathan", "Tle ES", "Économie", ""},
        {"7", "Petit", "Chloé", "2nde B", "Espagnol", ""}};
    const std::vector<std::pair<std::string, std::string>> colonnes = {{"Numero", "N°"},       {"Nom", "Nom"},
                                                                       {"Prenom", "Prénom"},   {"Classe", "Classe"},
                                                                       {"Matiere", "Matière"}, {"Coche", "Ok"}};
    for (size_t i = 0; i < colonnes.size(); ++i) {
      const std::string nom = colonnes[i].first;
      const std::string titre = colonnes[i].second;
      AjouterColonneProcedures(
          nom, i == 0 ? 30 : (i == 5 ? 32 : 95),
          [this, nom, titre](TVeskStringList* l, int32_t ACol, int32_t ARow, QRect& r, TListVeskDrawState) {
            QRect groupe = r;
            const uint32_t g = l->RectangleGroupeTitre(nom, ACol + 1, groupe, ARow, true);
            const std::string texte = g ? Groupes.at(g) : (ARow == 1 || groupe.top() == 0 ? titre : "");
            DessinerTexteCentreMultiligne(l->GetCanvas(), groupe, QString::fromStdString(texte), true);
          },
          nullptr,
          [this, i](TVeskStringList* l, int32_t, int32_t, QRect& r, TListVeskDrawState) {
            DessinerTexteAvecMarges(l->GetCanvas(), r, 2, 2,
                                    QString::fromStdString(Donnees.at(static_cast<size_t>(Courant)).at(i)),
                                    i == 5 ? Qt::AlignHCenter : Qt::AlignLeft);
          },
          nullptr, "");
    }
    SetRowCount(10);
    SetFixedRows(3);
    SetVeskOptions({TVeskOption::AvecMultiSelec, TVeskOption::AvecCreation});
    SetAvecSkin(true);
    // Flat titles: the raised edge of each cell would cross the merged ones.
    Ctl3D = false;
    SetCouleurFond(0x00FFFFFF);
    SetCouleurSelection(0x00C08040);
    SetCouleurLignes(0x00D0D0D0);
    SetFixedColor(0x00E8E0D8);
    TexteCreationLong = "Cliquer ici pour créer une personne";
    TexteCreationCourt = "Créer";
    SetRightFixedCols(1);
    for (const char* n : {"Nom", "Prenom"}) DefinirGroupeTitre(n, 1, 0);
    for (const char* n : {"Classe", "Matiere"}) DefinirGroupeTitre(n, 2, 0);
    DefinirNombreLignesDonnees(static_cast<int32_t>(Donnees.size()), 0, 0);
    SelectionnerLigneDonnees(2, true);
    SelectionnerLigneDonnees(3, true);
  }
  std::map<uint32_t, std::string> Groupes{{1, "Identité"}, {2, "Scolarité"}};
};

TEST_F(Colonnes, Captures) {
  TListePersonnes g;
  const QImage image = g.Peindre();
  essai::EnregistrerCapture(image, "liste_groupes_fixes_selection_creation");
  // The selection's colour in a selected data cell, the creation colour in the creation row.
  QRect selectionnee;
  g.RectangleCellule(1, 4, selectionnee);
  EXPECT_EQ(image.pixelColor(selectionnee.translated(2, 2).bottomRight() - QPoint(1, 1)), CouleurQt(0x00C08040));
  // Hidden and reordered columns: the first name hidden, the subject moved before the class.
  g.SetColVisibleParNom("Prenom", false);
  g.SetRangColParNom("Matiere", g.GetRangColParNom("Classe"));
  EXPECT_EQ(Affichage(g), (std::vector<std::string>{"Numero", "Nom", "Matiere", "Classe", "Coche"}));
  g.SetRightFixedCols(1);
  essai::EnregistrerCapture(g.Peindre(), "liste_colonnes_cachees_reordonnees");
}

}  // namespace
}  // namespace korvo
