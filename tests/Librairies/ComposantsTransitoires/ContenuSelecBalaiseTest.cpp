// The hierarchical content on the selection list's rules, without Qt: the ordering keys, ticks repeated on lines of
// the same reference, folding, aggregate lines, branch ticks, and the accent-sorting string list.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Librairies/ComposantsTransitoires/ContenuSelecBalaise.h"
#include "Librairies/ComposantsTransitoires/ModeleListeSelec.h"
#include "Librairies/ComposantsTransitoires/StringListAccentSort.h"

namespace korvo {
namespace {

using TLignes = std::vector<int32_t>;
using E = TypeElementCliquabilite;

struct TDescLigne {
  TypeGenreLigne Genre;
  uint32_t Ref;
  TypeIndentation Niveau;
  TypeCliquabiliteLigne Drapeaux;
  std::string Tri;
  TypeEtatCoche Initial = cEtatDecoche;
};

// Loads its lines once; later fills keep them.
class TBalaiseEssai : public TContenuSelecBalaise {
 public:
  explicit TBalaiseEssai(std::vector<TDescLigne> ALignes) : FDesc(std::move(ALignes)) {}
  std::vector<TIntegerDynArray> Changements;
  std::string Message;
  std::unique_ptr<TContenusLignes> ChargerLignes() override {
    if (FCharge) return nullptr;
    FCharge = true;
    auto lignes = std::make_unique<TContenusLignes>();
    for (const TDescLigne& d : FDesc)
      lignes->Add(TContenuLigne::CreateAvecTri(d.Genre, d.Ref, int64_t{0}, d.Niveau, d.Drapeaux, d.Tri, d.Initial));
    return lignes;
  }
  void SelectionChangee(const TIntegerDynArray& L) override { Changements.push_back(L); }
  void MessageCoche(int32_t, std::string& T) override { T = "Case inutilisable"; }

 private:
  std::vector<TDescLigne> FDesc;
  bool FCharge = false;
};

class TListeBulle : public TModeleListeSelec {
 public:
  std::vector<std::string> Bulles;
  void AfficherBulle(const std::string& T) override { Bulles.push_back(T); }
};

struct TEssai {
  TBalaiseEssai* Contenu;
  TListeBulle Liste;
  TEssai(std::vector<TDescLigne> ALignes, uint32_t AOptions = cSelecCoches)
      : Contenu(Creer<TBalaiseEssai>(std::move(ALignes)).release()) {
    EXPECT_TRUE(Liste.InitialiserContenu(Contenu, AOptions));
  }
  ~TEssai() { Contenu->Liberer(); }
  // The rows in the order shown, as the sort strings of their lines.
  std::vector<std::string> Ordre() const {
    std::vector<std::string> r;
    for (int32_t i = 0; i < Liste.NbLignes(); ++i) r.push_back(Contenu->GetLigne(i)->StringTri);
    return r;
  }
  // A user click: the content's answer, then the toggle.
  void Cliquer(int32_t ARang, int32_t AColonne = -1) {
    if (Contenu->Clic(&Liste, ARang, AColonne, false)) Liste.BasculerLigne(ARang, 0);
  }
};

const TypeCliquabiliteLigne kCategorie{E::cCategorie, E::cDeployee};

TEST(ContenuSelecBalaise, MemeReferenceSousDeuxParentsCocheeEnsemble) {
  TEssai e({{1, 1, 0, kCategorie, "A"}, {2, 7, 1, {}, "X"}, {1, 2, 0, kCategorie, "B"}, {2, 7, 1, {}, "X"}});
  ASSERT_EQ(e.Ordre(), (std::vector<std::string>{"A", "X", "B", "X"}));
  e.Cliquer(3);
  EXPECT_EQ(e.Liste.GetSelection(), (TLignes{1, 3}));
  e.Cliquer(1);
  EXPECT_EQ(e.Liste.GetSelection(), TLignes{});

  // The other line of the reference is the one in row 0.
  TEssai f({{2, 7, 0, {}, "A"}, {1, 2, 0, kCategorie, "B"}, {2, 7, 1, {}, "X"}});
  f.Cliquer(2);
  EXPECT_EQ(f.Liste.GetSelection(), (TLignes{0, 2}));
  f.Cliquer(0);
  EXPECT_EQ(f.Liste.GetSelection(), TLignes{});
  f.Cliquer(0);
  EXPECT_EQ(f.Liste.GetSelection(), (TLignes{0, 2}));
  EXPECT_FALSE(f.Contenu->Changements.empty());
  EXPECT_EQ(f.Contenu->Changements.back(), (TIntegerDynArray{0, 2}));
}

TEST(ContenuSelecBalaise, PlierCacheLesSousLignesEtGardeLeursCoches) {
  TEssai e({{1, 1, 0, kCategorie, "A"}, {2, 5, 1, {}, "a1"}, {2, 6, 1, {}, "a2"}, {1, 2, 0, kCategorie, "B"}});
  e.Cliquer(2);
  ASSERT_EQ(e.Liste.GetSelection(), TLignes{2});
  // A click on the category's text folds it.
  EXPECT_FALSE(e.Contenu->Clic(&e.Liste, 0, 0, false));
  EXPECT_EQ(e.Ordre(), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(e.Liste.GetSelection(), TLignes{});
  EXPECT_EQ(e.Contenu->Lignes().GetContenu(2)->Selection, cSelectionPlus);
  EXPECT_TRUE(e.Contenu->PeutValider(&e.Liste, {}, {}));
  EXPECT_FALSE(e.Contenu->Clic(&e.Liste, 0, 0, false));
  EXPECT_EQ(e.Ordre(), (std::vector<std::string>{"A", "a1", "a2", "B"}));
  EXPECT_EQ(e.Liste.GetSelection(), TLignes{2});
  // An unfolded category is not searchable; a hidden branch is not shown at all.
  EXPECT_FALSE(e.Contenu->LigneCherchable(&e.Liste, 0));
  EXPECT_TRUE(e.Contenu->LigneCherchable(&e.Liste, 1));
  TEssai m({{1, 1, 0, {E::cElementMasque}, "A"}, {2, 5, 1, {}, "a1"}, {1, 2, 0, {}, "B"}});
  EXPECT_EQ(m.Ordre(), (std::vector<std::string>{"B"}));
  EXPECT_EQ(m.Contenu->RangDeLigne(1), -1);
}

TEST(ContenuSelecBalaise, LigneCumuleeEtBranches) {
  const TypeCliquabiliteLigne cumul{E::cNonSelectionnable, E::cCumulableSiCheck};
  TEssai e({{1, 1, 0, cumul, "G"}, {2, 5, 1, {}, "a"}, {2, 6, 1, {}, "b"}, {1, 2, 0, {E::cNonSelectionnable}, "H"}});
  EXPECT_EQ(e.Liste.GetEtatLigne(0), cEtatDecoche);
  e.Cliquer(1);
  EXPECT_EQ(e.Liste.GetEtatLigne(0), cEtatMixte);
  e.Cliquer(2);
  EXPECT_EQ(e.Liste.GetEtatLigne(0), cEtatPseudoCoche);
  // The aggregate line cannot be toggled itself; its tick cell unticks its branch.
  e.Cliquer(0);
  EXPECT_EQ(e.Liste.GetSelection(), TLignes{});
  e.Cliquer(0);
  EXPECT_EQ(e.Liste.GetSelection(), (TLignes{1, 2}));
  EXPECT_TRUE(e.Liste.Bulles.empty());
  // A line whose tick cell cannot be used says so.
  e.Cliquer(3);
  EXPECT_EQ(e.Liste.Bulles, std::vector<std::string>{"Case inutilisable"});
  EXPECT_TRUE(e.Contenu->LigneNonEditable(&e.Liste, 3));
  // The title tick: all ticked empties, some ticked selects all.
  TIntegerDynArray selection;
  EXPECT_FALSE(e.Contenu->ClicCocheTitre(&e.Liste, e.Liste.EtatGlobal(), selection));
  EXPECT_EQ(e.Liste.GetSelection(), TLignes{});
  e.Cliquer(1);
  EXPECT_EQ(e.Liste.EtatGlobal(), cEtatMixte);
  e.Contenu->ClicCocheTitre(&e.Liste, e.Liste.EtatGlobal(), selection);
  EXPECT_EQ(selection, (TIntegerDynArray{1, 2}));
  EXPECT_EQ(e.Liste.GetSelection(), (TLignes{1, 2}));
}

TEST(ContenuSelecBalaise, EchoVersLesSousLignes) {
  const TypeCliquabiliteLigne echo{E::cEchoSelectionVersFils};
  TEssai e({{1, 1, 0, echo, "P"}, {2, 5, 1, {}, "a"}, {2, 6, 1, {}, "b"}});
  e.Cliquer(0);
  EXPECT_EQ(e.Liste.GetSelection(), (TLignes{0, 1, 2}));
  // Unticking a sub-line unticks the parent.
  e.Cliquer(2);
  EXPECT_EQ(e.Liste.GetSelection(), TLignes{1});
}

TEST(ContenuSelecBalaise, ClesDOrdre) {
  // No sort strings: the list order.
  TEssai a({{1, 3, 0, {}, ""}, {1, 1, 0, {}, ""}, {1, 2, 1, {}, ""}, {1, 0, 0, {}, ""}});
  std::vector<uint32_t> refs;
  for (int32_t i = 0; i < a.Liste.NbLignes(); ++i) refs.push_back(a.Contenu->GetLigne(i)->NumeroRef);
  EXPECT_EQ(refs, (std::vector<uint32_t>{3, 1, 2, 0}));
  // Code-unit order, kind -1 after every other kind, sub-lines under their parents.
  TEssai b({{-1, 9, 0, {}, "A"},
            {1, 1, 0, {}, "é"},
            {1, 2, 0, {}, "z"},
            {1, 3, 0, {}, "a"},
            {1, 4, 0, {}, "B"},
            {1, 5, 1, {}, "0"}});
  EXPECT_EQ(b.Ordre(), (std::vector<std::string>{"B", "0", "a", "z", "é", "A"}));
  // A character above U+FFFF sorts before one from U+E000 (UTF-16 order, not byte order).
  TEssai u({{1, 1, 0, {}, "\xEE\x80\x80"}, {1, 2, 0, {}, "\xF0\x9F\x98\x80"}, {1, 3, 0, {}, "z"}});
  EXPECT_EQ(u.Ordre(), (std::vector<std::string>{"z", "\xF0\x9F\x98\x80", "\xEE\x80\x80"}));
  // Keys equal in their first 100 characters keep the list order.
  const std::string debut(100, 'x');
  TEssai c({{1, 1, 0, {}, debut + "2"}, {1, 2, 0, {}, debut + "1"}, {1, 3, 0, {}, "w"}});
  EXPECT_EQ(c.Ordre(), (std::vector<std::string>{"w", debut + "2", debut + "1"}));
}

TEST(StringListAccentSort, ComparaisonOrdinaleEtCasseAscii) {
  struct Cas {
    const char* A;
    const char* B;
    bool Sensible;
    int32_t Attendu;
  };
  const Cas cas[] = {
      {"é", "z", true, 1},
      {"B", "a", true, -1},
      {"b", "A", false, 1},
      {"abc", "ABC", false, 0},
      {"ab", "abc", true, -1},
      {"é", "É", false, 1},
      {"xé", "XZ", false, 1},
      {"", "", true, 0},
      {"a\xF0\x9F\x98\x80", "a\xEE\x80\x80", true, -1},
      {"A\xF0\x9F\x98\x80", "a\xEE\x80\x80", false, -1},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(TStringListAccentSort::Comparer(c.A, c.B, c.Sensible), c.Attendu) << c.A << " / " << c.B;
  TStringListAccentSort liste;
  liste.CaseSensitive = true;
  for (const char* s : {"é", "z", "a", "B"}) liste.Add(s);
  liste.TrierStable();
  EXPECT_EQ(liste.Lignes(), (std::vector<std::string>{"B", "a", "z", "é"}));
}

}  // namespace
}  // namespace korvo
