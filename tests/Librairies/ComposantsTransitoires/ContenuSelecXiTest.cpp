// The table-backed contents on the selection list's rules, without Qt: rows from an index (articles gone or not
// admitted give none), the selection kept by article across refreshes, the title tick, and the editor's creation and
// edition cycles with the record in edition shown in place of the stored one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Librairies/ComposantsTransitoires/SelecEditable.h"

namespace korvo {
namespace {

struct TServeurEssai {
  int32_t Rang = 0;
  bool Actif = true;
  std::string Nom;
};

int32_t Signe(int64_t d) { return d < 0 ? -1 : d > 0 ? 1 : 0; }

TComparaisonXi<TServeurEssai> ParRang() {
  return TComparaisonXi<TServeurEssai>::De(
      [](const TServeurEssai& a, const TServeurEssai& b) { return Signe(int64_t{a.Rang} - b.Rang); }, "Rang");
}

class TContenuServeurs : public TContenuSelecXiEditable<TServeurEssai> {
 public:
  using TContenuSelecXiEditable::TContenuSelecXiEditable;
  bool LeverCreation = false;
  bool Confirmer = true;
  std::string Saisie = "saisi";
  void InitialiserNouveau(TServeurEssai& C) override { C.Nom = "Nouveau serveur"; }
  void CreerEnregistrement(const TServeurEssai& C, uint32_t& Article) override {
    if (LeverCreation) throw Exception("creation refusee");
    Article = GetXi()->Creer(C);
  }
  void ModifierEnregistrement(const TServeurEssai& C, uint32_t Article) override { GetXi()->Modifier(Article, C); }
  void ModifierColonne(uint32_t Article, const TServeurEssai& C, int32_t) override { GetXi()->Modifier(Article, C); }
  void TexteEnregistrement(uint32_t, const TServeurEssai& C, int32_t, TypeFondCellule&, std::string& T) override {
    T = C.Nom;
  }
  bool EditerColonne(TModeleListeSelec*, int32_t, TRectControle&, TServeurEssai& C) override {
    if (Confirmer) C.Nom = Saisie;
    return Confirmer;
  }
};

class ContenuSelecXi : public ::testing::Test {
 protected:
  void SetUp() override {
    // Inactive servers are not indexed.
    FIndex = TIndexComparaison_<TServeurEssai>::CreerFiltre(&FXi, ParRang(), false, &TServeurEssai::Actif);
    A = FXi.Creer({3, true, "c"});
    B = FXi.Creer({1, true, "a"});
    C = FXi.Creer({2, false, "inactif"});
    D = FXi.Creer({2, true, "b"});
  }
  std::string Texte(TContenuSelec& AContenu, TModeleListeSelec& AListe, int32_t ALigne) {
    TypeFondCellule fond = cFondInchangeCellule;
    std::string t;
    AContenu.GetTexte(&AListe, 0, ALigne, fond, t);
    return t;
  }
  TCustomXi<TServeurEssai> FXi;
  TIndexComparaison_<TServeurEssai>* FIndex = nullptr;
  uint32_t A = 0, B = 0, C = 0, D = 0;
};

TEST_F(ContenuSelecXi, LignesDeLIndexEtSelectionParArticle) {
  // An article gone and one the index refuses give no row.
  FXi.Supprimer(A);
  auto contenu =
      CreerProprio<TContenuServeurs>(FIndex, TTableauOuvert<uint32_t>{A, B, C, D}, TTableauOuvert<uint32_t>{D});
  TModeleListeSelec liste;
  ASSERT_TRUE(liste.InitialiserContenu(contenu.get(), cSelecCoches));
  ASSERT_EQ(liste.NbLignes(), 2);
  EXPECT_EQ(Texte(*contenu, liste, 0), "a");
  EXPECT_EQ(Texte(*contenu, liste, 1), "b");
  EXPECT_EQ(liste.GetSelection(), (TIntegerDynArray{1}));

  // All the articles: a refresh keeping the selection follows the article to its new row.
  auto tous = TContenuSelecXi<TServeurEssai>::CreateTous<TContenuServeurs>(FIndex, {B});
  TModeleListeSelec l2;
  ASSERT_TRUE(l2.InitialiserContenu(tous.get(), cSelecCoches));
  ASSERT_EQ(l2.NbLignes(), 2);
  EXPECT_EQ(l2.GetSelection(), (TIntegerDynArray{0}));
  const uint32_t e = FXi.Creer({4, true, "d"});
  FXi.Modifier(B, {5, true, "a"});
  ASSERT_TRUE(l2.ActualiserContenu(true));
  ASSERT_EQ(l2.NbLignes(), 3);
  EXPECT_EQ(Texte(*tous, l2, 2), "a");
  EXPECT_EQ(l2.GetSelection(), (TIntegerDynArray{2}));
  // Without keeping, after the first fill: empty.
  ASSERT_TRUE(l2.ActualiserContenu(false));
  EXPECT_EQ(l2.GetSelection(), TIntegerDynArray{});
  // Title tick: some selected selects all, all selected empties.
  l2.SetSelection({0});
  TIntegerDynArray sel;
  EXPECT_TRUE(tous->ClicCocheTitre(&l2, tous->EtatGlobal(&l2), sel));
  EXPECT_EQ(sel, (TIntegerDynArray{0, 1, 2}));
  l2.SetSelection(sel);
  EXPECT_EQ(tous->EtatGlobal(&l2), cEtatCoche);
  EXPECT_TRUE(tous->ClicCocheTitre(&l2, tous->EtatGlobal(&l2), sel));
  EXPECT_EQ(sel, TIntegerDynArray{});
  // Validation stores the selection by article.
  l2.SetSelection({1});
  EXPECT_EQ(l2.Valider(), cValidationOk);
  EXPECT_EQ(tous->Selection().Items(), (std::vector<uint32_t>{e}));
}

TEST_F(ContenuSelecXi, CreationEtEditionEnPlace) {
  auto contenu = CreerProprio<TContenuServeurs>(FIndex, TTableauOuvert<uint32_t>{B, D}, TTableauOuvert<uint32_t>{});
  TModeleListeSelec liste;
  ASSERT_TRUE(liste.InitialiserContenu(contenu.get(), cSelecCreation | cSelecModification));
  auto& editeur = contenu->Editeur();
  // During a creation the creation row shows the preset record.
  contenu->Creer(&liste, cValidationDebut);
  EXPECT_EQ(editeur.ArticleEnEdition(), kArticleEnCreation);
  EXPECT_EQ(Texte(*contenu, liste, -1), "Nouveau serveur");
  contenu->Creer(&liste, cValidationAbort);
  EXPECT_EQ(editeur.ArticleEnEdition(), 0u);
  EXPECT_EQ(Texte(*contenu, liste, -1), "");
  // An exception of the creation leaves the editor idle.
  contenu->Creer(&liste, cValidationDebut);
  contenu->LeverCreation = true;
  EXPECT_THROW(contenu->Creer(&liste, cValidationOk), Exception);
  EXPECT_EQ(editeur.ArticleEnEdition(), 0u);
  contenu->LeverCreation = false;
  // A row edit shows the record in edition, stores it on OK only.
  ASSERT_TRUE(contenu->EditerLigne(&liste, cValidationDebut, 0));
  EXPECT_EQ(editeur.ArticleEnEdition(), B);
  TRectControle rect;
  EXPECT_EQ(contenu->Editer(&liste, cEditSelecLigne, 0, 0, rect), 1);
  EXPECT_EQ(Texte(*contenu, liste, 0), "saisi");
  EXPECT_EQ(FXi.Contenu(B)->Nom, "a");
  EXPECT_TRUE(contenu->EditerLigne(&liste, cValidationOk, 0));
  EXPECT_EQ(editeur.ArticleEnEdition(), 0u);
  EXPECT_EQ(FXi.Contenu(B)->Nom, "saisi");
  // A cell edit stores the column at once; a refusal edits nothing.
  contenu->Saisie = "cellule";
  EXPECT_EQ(contenu->Editer(&liste, cEditSelecCellule, 1, 0, rect), 1);
  EXPECT_EQ(FXi.Contenu(D)->Nom, "cellule");
  contenu->Confirmer = false;
  EXPECT_EQ(contenu->Editer(&liste, cEditSelecCellule, 1, 0, rect), 0);
  // A full creation through the list.
  contenu->Confirmer = true;
  contenu->Saisie = "cree";
  liste.DefinirColonnesEdition({0}, {0});
  EXPECT_TRUE(liste.CreerLigne());
  EXPECT_EQ(editeur.ArticleEnEdition(), 0u);
}

}  // namespace
}  // namespace korvo
