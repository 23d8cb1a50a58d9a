// The selection list's rules without Qt: the options and what they give the grid, the tick and compatibility rules,
// the width and height rules, the default search, validation, editing, creation and deletion with their exceptions,
// and the defaults of the content contract.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Librairies/ComposantsTransitoires/I_ContainerListeSelec.h"
#include "Librairies/ComposantsTransitoires/ModeleListeSelec.h"

namespace korvo {
namespace {

using TLignes = std::vector<int32_t>;

// Rows with fixed initial states and texts; every decision can be changed by a test.
class TContenuEssai : public TContenuSelec {
 public:
  std::vector<TypeEtatCoche> Initiaux;
  std::vector<std::string> Textes;
  TLignes RemplirCoches, RemplirDecoches;
  TypeEtatValidation ReponseRemplir = cValidationOk;
  int32_t NbRemplir = 0;
  bool ReponseValider = true;
  bool LeverValider = false;
  std::function<bool(int32_t, int32_t)> Compatible;
  std::function<uint8_t(TypeModeEditionSelec, int32_t, int32_t)> Edition;
  std::function<void(TypeEtatValidation)> Creation;
  std::function<bool(TTableauOuvert<int32_t>)> Suppression;
  bool Accepter = false;
  std::vector<uint8_t> Exceptions;
  TLignes Trouvees;

  bool Valider(TModeleListeSelec*, const TIntegerDynArray&, const TIntegerDynArray&) override {
    if (LeverValider) throw Exception("refus");
    return ReponseValider;
  }
  TypeEtatValidation Remplir(TModeleListeSelec*, TIntegerDynArray& C, TIntegerDynArray& D, int32_t& N, bool) override {
    ++NbRemplir;
    if (ReponseRemplir == cValidationAbort) return cValidationAbort;
    N = static_cast<int32_t>(Initiaux.size());
    C = RemplirCoches;
    D = RemplirDecoches;
    return cValidationOk;
  }
  TypeEtatCoche EtatInitial(TModeleListeSelec*, int32_t L) override { return Initiaux.at(static_cast<size_t>(L)); }
  bool Compatibles(TModeleListeSelec*, int32_t A, int32_t B) override { return !Compatible || Compatible(A, B); }
  void GetTexte(TModeleListeSelec*, int32_t, int32_t L, TypeFondCellule&, std::string& T) override {
    T = L >= 0 && L < static_cast<int32_t>(Textes.size()) ? Textes[static_cast<size_t>(L)] : "";
  }
  uint8_t Editer(TModeleListeSelec*, TypeModeEditionSelec M, int32_t L, int32_t C, TRectControle&) override {
    return Edition ? Edition(M, L, C) : 0;
  }
  void Creer(TModeleListeSelec*, TypeEtatValidation E) override {
    if (Creation) Creation(E);
  }
  bool Supprimer(TModeleListeSelec*, TTableauOuvert<int32_t> L) override { return Suppression && Suppression(L); }
  bool AccepterException(uint8_t Operation, const Exception&) override {
    Exceptions.push_back(Operation);
    return Accepter;
  }
  void Trouvee(TModeleListeSelec*, int32_t L) override { Trouvees.push_back(L); }
};

class THoteEssai : public TObjetInterfacable, public virtual IContainerListeSelec {
 public:
  int32_t NbSelections = 0;
  std::vector<TypeEtatValidation> Validations;
  std::vector<std::pair<int32_t, int32_t>> Modifications;
  std::vector<bool> Editions;
  void SurSelectionModifiee(TModeleListeSelec*) override { ++NbSelections; }
  void SurValidation(TModeleListeSelec*, TypeEtatValidation E) override { Validations.push_back(E); }
  void SurModification(TModeleListeSelec*, int32_t O, int32_t L) override { Modifications.emplace_back(O, L); }
  void SurEdition(TModeleListeSelec*, bool E) override { Editions.push_back(E); }
  void SurRedimensionnement(TModeleListeSelec*, int32_t, int32_t) override {}
};

TLignes Ens(const TypeEnsembleIntegerSelec& e) { return e.Items(); }

TEST(OptionsListeSelec, NormalisationEtOptionsDeGrille) {
  EXPECT_EQ(NormaliserOptionsSelec(0x2), 0x2002u);
  EXPECT_EQ(NormaliserOptionsSelec(0x3), 0x2002u);
  EXPECT_EQ(NormaliserOptionsSelec(0x1401), 0x0401u);
  struct Cas {
    uint32_t Options;
    TOptionsGrilleSelec Attendu;
  };
  // Fields: SansSelection, MultiSelec, Modification, Suppression, Deplacement, Creation, Crayon, Poubelle,
  // ColonneCoche, TraitsVerticaux, LignesFixes (one title row).
  const Cas cas[] = {
      {0x98140, {false, false, true, false, false, false, false, false, false, true, 1}},
      {0x18000, {false, false, false, false, false, false, false, false, false, true, 1}},
      {0x11001, {false, true, false, false, true, false, false, false, false, true, 1}},
      {0x18444, {false, false, true, true, false, true, false, false, false, true, 2}},
      {0x10, {false, false, false, false, false, false, false, false, false, false, 1}},
      {0x2, {true, false, false, false, false, false, false, false, true, true, 1}},
      {0x42, {true, false, false, false, false, false, false, false, true, true, 1}},
      {0x1280, {false, false, false, false, true, false, true, true, false, true, 1}},
  };
  for (const Cas& c : cas) EXPECT_EQ(OptionsGrilleSelec(c.Options, 1), c.Attendu) << std::hex << c.Options;
}

struct TListeEssai {
  TContenuEssai* Contenu = Creer<TContenuEssai>().release();
  THoteEssai* Hote = Creer<THoteEssai>().release();
  TModeleListeSelec Liste{Hote};
  TListeEssai(std::vector<TypeEtatCoche> AInitiaux, uint32_t AOptions = cSelecCoches) {
    Contenu->Initiaux = std::move(AInitiaux);
    EXPECT_TRUE(Liste.InitialiserContenu(Contenu, AOptions));
  }
  ~TListeEssai() {
    Contenu->Liberer();
    Hote->Liberer();
  }
};

TEST(CochesListeSelec, BasculerSelonLEtatInitial) {
  TListeEssai l({cEtatCoche, cEtatDecoche, cEtatMixte, cEtatPseudoCoche});
  auto& liste = l.Liste;
  // Initially ticked, unticked by the user: in the unticked set; again: back to the initial state.
  liste.BasculerLigne(0, 0);
  EXPECT_EQ(Ens(liste.Decoches()), TLignes{0});
  EXPECT_EQ(liste.GetEtatLigne(0), cEtatDecoche);
  liste.BasculerLigne(0, 0);
  EXPECT_TRUE(liste.Coches().EstVide());
  EXPECT_TRUE(liste.Decoches().EstVide());
  EXPECT_EQ(liste.GetEtatLigne(0), cEtatCoche);
  // A pseudo-ticked row does not move; a mixed row ticks.
  liste.BasculerLigne(3, 0);
  EXPECT_EQ(liste.GetEtatLigne(3), cEtatPseudoCoche);
  liste.BasculerLigne(2, 0);
  EXPECT_EQ(liste.GetEtatLigne(2), cEtatCoche);
  EXPECT_EQ(Ens(liste.Coches()), TLignes{2});
  // Selection: initially ticked rows not unticked, never the mixed or pseudo-ticked ones.
  TListeEssai m({cEtatCoche, cEtatDecoche, cEtatMixte, cEtatPseudoCoche, cEtatCoche});
  m.Liste.BasculerLigne(1, 0);
  m.Liste.BasculerLigne(4, 0);
  EXPECT_EQ(m.Liste.GetSelection(), (TLignes{0, 1}));
  EXPECT_GE(m.Hote->NbSelections, 2);
}

TEST(CochesListeSelec, SelectionEntreLesLignesDesEnsembles) {
  // Initial states: ticked, unticked, mixed, ticked, pseudo-ticked, ticked.
  const std::vector<TypeEtatCoche> initiaux{cEtatCoche, cEtatDecoche,     cEtatMixte,
                                            cEtatCoche, cEtatPseudoCoche, cEtatCoche};
  struct Cas {
    TLignes Coches, Decoches, Attendu;
  };
  // Sets on the first and last rows, side by side, on every row, and beyond the row count (kept as they are).
  const Cas cas[] = {
      {{}, {}, {0, 3, 5}},         {{1}, {0}, {1, 3, 5}},        {{2, 4}, {5}, {0, 2, 3, 4}},
      {{1, 2}, {0, 3, 5}, {1, 2}}, {{}, {0, 1, 2, 3, 4, 5}, {}}, {{1, 9}, {3, 7}, {0, 1, 5, 9}},
  };
  for (const Cas& c : cas) {
    TListeEssai l(initiaux);
    l.Contenu->RemplirCoches = c.Coches;
    l.Contenu->RemplirDecoches = c.Decoches;
    ASSERT_TRUE(l.Liste.ActualiserContenu(false));
    EXPECT_EQ(l.Liste.GetSelection(), c.Attendu) << ::testing::PrintToString(c.Coches);
  }
}

TEST(CochesListeSelec, CompatibiliteEtSetSelection) {
  TListeEssai l({cEtatDecoche, cEtatDecoche, cEtatCoche, cEtatDecoche});
  // Rows 0 and 2 cannot go with row 3.
  l.Contenu->Compatible = [](int32_t a, int32_t b) { return !((a == 0 || a == 2) && b == 3); };
  l.Liste.BasculerLigne(0, 0);
  l.Liste.BasculerLigne(1, 0);
  EXPECT_EQ(l.Liste.GetSelection(), (TLignes{0, 1, 2}));
  l.Liste.BasculerLigne(3, 0);
  EXPECT_EQ(l.Liste.GetSelection(), (TLignes{1, 3}));
  EXPECT_EQ(Ens(l.Liste.Decoches()), TLignes{2});
  // Only the rows that differ are toggled.
  TListeEssai m({cEtatDecoche, cEtatCoche, cEtatDecoche});
  int32_t avant = m.Hote->NbSelections;
  m.Liste.SetSelection({1, 2});
  EXPECT_EQ(m.Hote->NbSelections, avant + 1);
  EXPECT_EQ(m.Liste.GetSelection(), (TLignes{1, 2}));
  m.Liste.SetSelection({});
  EXPECT_EQ(m.Liste.GetSelection(), TLignes{});
  EXPECT_EQ(Ens(m.Liste.Decoches()), TLignes{1});
  // SetEtatLigne: 1 ticks, 0 unticks, 2 goes back to the initial state.
  m.Liste.SetEtatLigne(1, 2);
  EXPECT_EQ(m.Liste.GetEtatLigne(1), cEtatCoche);
  EXPECT_TRUE(m.Liste.Decoches().EstVide());
  m.Liste.SetEtatLigne(0, 1);
  EXPECT_EQ(Ens(m.Liste.Coches()), TLignes{0});
  m.Liste.SetEtatLigne(0, 0);
  EXPECT_TRUE(m.Liste.Coches().EstVide());
  EXPECT_TRUE(m.Liste.Decoches().EstVide());
}

TEST(DispositionListeSelec, RepartitionHauteurEtTitres) {
  const TParametresRepartition p{20, 0, 10};
  // Shares round half to even, the remainder to the last stretchable column.
  std::vector<int32_t> w{1, -30, 1, 2};
  EXPECT_TRUE(RepartirLargeurColonnes(w, 20 + 30 + 40, false, 0, p));
  EXPECT_EQ(w, (std::vector<int32_t>{10, -30, 10, 20}));
  std::vector<int32_t> x{1, 1};
  EXPECT_TRUE(RepartirLargeurColonnes(x, 25, true, 0, p));  // 12.5 and 12.5 round to 12, remainder 1 to the last
  EXPECT_EQ(x, (std::vector<int32_t>{12, 13}));
  std::vector<int32_t> y{3, 1};
  EXPECT_TRUE(RepartirLargeurColonnes(y, 50, true, 0, p));  // 37.5 rounds to 38, 12.5 to 12
  EXPECT_EQ(y, (std::vector<int32_t>{38, 12}));
  // A column that would fall below 10 changes nothing.
  std::vector<int32_t> z{5, 1};
  EXPECT_FALSE(RepartirLargeurColonnes(z, 40, true, 0, p));
  EXPECT_EQ(z, (std::vector<int32_t>{5, 1}));
  // Never below two rows, also with none.
  EXPECT_EQ(HauteurVoulueSelec(0, 25, 2, 18, 1, 30), 2 * 19 + 30 + 1);
  EXPECT_EQ(HauteurVoulueSelec(1, 25, 2, 18, 1, 30), 2 * 19 + 30 + 1);
  EXPECT_EQ(HauteurVoulueSelec(40, 25, 2, 18, 1, 30), 25 * 19 + 30 + 1);
  // Two title rows and the creation row: the title row just above the creation row is title number 0.
  EXPECT_EQ(NumeroTitreSelec(2, 2, true), -1);
  EXPECT_EQ(NumeroTitreSelec(1, 2, true), 0);
  EXPECT_EQ(NumeroTitreSelec(0, 2, true), 1);
  EXPECT_EQ(NumeroTitreSelec(1, 2, false), 0);
}

TEST(DispositionListeSelec, ColonnesTriTitresEtNiveaux) {
  // New columns: below the minimum → sign x minimum, 0 stays 0; a 0 for an existing column keeps its width.
  EXPECT_EQ(LargeursColonnesSelec({40, -30}, {0, -5, 3, 0}, 10, 0, 0), (std::vector<int32_t>{40, -10, 10, 0}));
  // Below the frame's minimum width the last stretchable column takes the rest.
  EXPECT_EQ(LargeursColonnesSelec({}, {50, 20, -30}, 10, 20, 200), (std::vector<int32_t>{50, 100, -30}));
  int32_t t1 = 4, t2 = 5;
  RemplacerColonnesTriSelec({1, 5}, t1, t2);
  EXPECT_EQ(t1, 1);
  EXPECT_EQ(t2, 5);
  t1 = 1;
  t2 = 7;
  RemplacerColonnesTriSelec({1, 5}, t1, t2);
  EXPECT_EQ(t2, 5);  // the first shown column is the first sort column
  t2 = 7;
  RemplacerColonnesTriSelec({1}, t1, t2);
  EXPECT_EQ(t2, -1);
  t1 = 9;
  t2 = 8;
  RemplacerColonnesTriSelec({3, 4}, t1, t2);
  EXPECT_EQ(t1, 3);
  EXPECT_EQ(t2, 4);
  EXPECT_EQ(HauteurLigneTitreSelec(18, 1.5), 27);
  EXPECT_EQ(HauteurLigneTitreSelec(18, 0), 18);
  EXPECT_EQ(HauteurLigneTitreSelec(18, 0.5), 9);
  TJeuxCouleurs jeu;
  jeu.CouleurLight = 1;
  jeu.CouleurClaire = 2;
  jeu.CouleurMoyen2 = 3;
  jeu.CouleurFoncee = 4;
  jeu.CouleurSombre = 5;
  const int32_t niveaux[] = {0, 1, -2, 3, 4, -9};
  const TColor attendues[] = {1, 2, 3, 4, 5, 5};
  for (size_t i = 0; i < 6; ++i) EXPECT_EQ(CouleurNiveauSelec(jeu, niveaux[i]), attendues[i]) << niveaux[i];
}

TEST(RechercheListeSelec, OrdonneeCochesEtSansRecherche) {
  TListeEssai l({cEtatDecoche, cEtatDecoche, cEtatDecoche}, 0);
  l.Contenu->Textes = {"  Éric ", "Martin", "zoé"};
  EXPECT_EQ(l.Liste.Rechercher("eric"), 1);
  EXPECT_EQ(l.Liste.Rechercher("mb"), 3);  // "zoé" is the first at or after it
  EXPECT_EQ(l.Liste.Rechercher("zz"), 1);  // after every row: the first searchable row
  l.Liste.DefinirRecherche(false, 0, -1);
  EXPECT_EQ(l.Liste.Rechercher("MAR"), 2);
  EXPECT_EQ(l.Liste.Rechercher("zz"), -1);
  EXPECT_EQ(l.Liste.Rechercher(""), -1);

  TListeEssai c({cEtatDecoche, cEtatDecoche}, cSelecCoches);
  c.Contenu->Textes = {"a", "b"};
  EXPECT_EQ(c.Liste.Rechercher("b"), 1);
  EXPECT_EQ(c.Contenu->Trouvees, TLignes{1});

  TListeEssai s({cEtatDecoche}, cSelecSansRecherche);
  s.Contenu->Textes = {"a"};
  EXPECT_EQ(s.Liste.Rechercher("a"), -1);
}

TEST(ValidationListeSelec, IssuesDonneesALHote) {
  TListeEssai l({cEtatDecoche, cEtatDecoche}, 0);
  EXPECT_EQ(l.Liste.Valider(), cValidationOk);
  l.Contenu->ReponseValider = false;
  l.Contenu->RemplirCoches = {1};
  const int32_t remplis = l.Contenu->NbRemplir;
  EXPECT_EQ(l.Liste.Valider(), cValidationDebut);
  EXPECT_EQ(l.Contenu->NbRemplir, remplis + 1);
  EXPECT_EQ(Ens(l.Liste.Coches()), TLignes{1});
  l.Contenu->ReponseRemplir = cValidationAbort;
  EXPECT_EQ(l.Liste.Valider(), cValidationAbort);
  l.Contenu->LeverValider = true;
  EXPECT_THROW(l.Liste.Valider(), Exception);
  EXPECT_EQ(l.Hote->Validations,
            (std::vector<TypeEtatValidation>{cValidationOk, cValidationDebut, cValidationAbort, cValidationDebut}));
  // Without notification the host hears nothing.
  TListeEssai s({cEtatDecoche}, cSelecSansNotification);
  s.Liste.Valider();
  EXPECT_TRUE(s.Hote->Validations.empty());
}

TEST(EditionListeSelec, CelluleCreationSuppressionEtExceptions) {
  TListeEssai l({cEtatDecoche, cEtatDecoche}, cSelecModification | cSelecCreation | cSelecCreationEnChaine);
  l.Liste.SetColonnesAffichees({0, 1});
  l.Liste.DefinirColonnesEdition({1}, {0});
  // Edited: modification of the row and a refresh; column 0 is not a row-edit column.
  l.Contenu->Edition = [](TypeModeEditionSelec, int32_t, int32_t) -> uint8_t { return 1; };
  int32_t remplis = l.Contenu->NbRemplir;
  EXPECT_FALSE(l.Liste.EditerCellule(0, 0, {}));
  EXPECT_TRUE(l.Liste.EditerCellule(1, 1, {}));
  EXPECT_EQ(l.Hote->Modifications, (std::vector<std::pair<int32_t, int32_t>>{{1, 1}}));
  EXPECT_EQ(l.Contenu->NbRemplir, remplis + 1);
  EXPECT_EQ(l.Hote->Editions, (std::vector<bool>{true, false}));
  // An accepted exception is swallowed, one refused goes on; SurEdition(false) either way.
  l.Contenu->Edition = [](TypeModeEditionSelec, int32_t, int32_t) -> uint8_t { throw Exception("saisie"); };
  l.Contenu->Accepter = true;
  EXPECT_TRUE(l.Liste.EditerCellule(0, 1, {}));
  l.Contenu->Accepter = false;
  EXPECT_THROW(l.Liste.EditerCellule(0, 1, {}), Exception);
  EXPECT_EQ(l.Hote->Editions, (std::vector<bool>{true, false, true, false, true, false}));
  EXPECT_EQ(l.Contenu->Exceptions, (std::vector<uint8_t>{0, 0}));
  // Chained creation goes on while it succeeds.
  l.Hote->Modifications.clear();
  int32_t creations = 0;
  l.Contenu->Edition = [&](TypeModeEditionSelec m, int32_t ligne, int32_t) -> uint8_t {
    EXPECT_EQ(m, cEditSelecNouveau);
    EXPECT_EQ(ligne, -1);
    return creations < 3 ? 1 : 0;
  };
  l.Contenu->Creation = [&](TypeEtatValidation e) {
    if (e == cValidationOk) ++creations;
  };
  l.Liste.CreerEnChaine();
  EXPECT_EQ(creations, 3);
  EXPECT_EQ(std::count(l.Hote->Modifications.begin(), l.Hote->Modifications.end(), std::make_pair(0, -1)), 3);
  // A creation that raises is offered with code 2.
  l.Contenu->Creation = [](TypeEtatValidation) { throw Exception("creation"); };
  l.Contenu->Accepter = true;
  EXPECT_FALSE(l.Liste.CreerLigne());
  EXPECT_EQ(l.Contenu->Exceptions.back(), 2);
  // Deletion of the selection.
  l.Liste.SetSelection({1});
  TLignes supprimees;
  l.Contenu->Suppression = [&](TTableauOuvert<int32_t> lignes) {
    supprimees.assign(lignes.begin(), lignes.end());
    return true;
  };
  EXPECT_TRUE(l.Liste.SupprimerSelection());
  EXPECT_EQ(supprimees, TLignes{1});
  EXPECT_EQ(l.Hote->Modifications.back(), std::make_pair(2, INT32_MIN));
  l.Contenu->Suppression = [](TTableauOuvert<int32_t>) -> bool { throw Exception("suppression"); };
  l.Liste.SetSelection({0});
  EXPECT_FALSE(l.Liste.SupprimerSelection());
  EXPECT_EQ(l.Contenu->Exceptions.back(), 3);
}

// Only the two abstract operations.
class TContenuMinimal : public TContenuSelec {
 public:
  TypeEtatValidation Reponse = cValidationOk;
  bool Reutilisee = false;
  bool Valider(TModeleListeSelec*, const TIntegerDynArray&, const TIntegerDynArray&) override { return true; }
  TypeEtatValidation Remplir(TModeleListeSelec*, TIntegerDynArray& C, TIntegerDynArray&, int32_t& N, bool) override {
    if (Reponse == cValidationAbort) return Reponse;
    N = 3;
    C = {2};
    return cValidationOk;
  }
  bool CaseCocheReutilisee(int32_t) override { return Reutilisee; }
};

class TSimpleEssai : public TContenuSelecSimple {};

TEST(ContenuSelec, DefautsAbandonEtContenuSimple) {
  auto contenu = CreerProprio<TContenuMinimal>();
  TModeleListeSelec liste;
  ASSERT_TRUE(liste.InitialiserContenu(contenu.get(), cSelecMultiple));
  TypeFondCellule fond = cFondInchangeCellule;
  std::string texte = "x";
  contenu->GetTexte(&liste, 0, 0, fond, texte);
  EXPECT_EQ(texte, "");
  TRectControle rect;
  EXPECT_TRUE(contenu->Clic(&liste, 1, 0, true));
  EXPECT_EQ(contenu->Editer(&liste, cEditSelecCellule, 0, 0, rect), 0);
  EXPECT_FALSE(contenu->EditerLigne(&liste, cValidationDebut, 0));
  EXPECT_EQ(contenu->Chercher(&liste, "a"), -2);
  EXPECT_EQ(contenu->EtatGlobal(&liste), cEtatPseudoCoche);
  EXPECT_TRUE(liste.PeutValider());  // row 2 selected
  liste.SetSelection({});
  EXPECT_FALSE(liste.PeutValider());
  liste.SetSelection({0});
  EXPECT_TRUE(liste.PeutValider());
  // A fill answering abort leaves rows and selection.
  contenu->Reponse = cValidationAbort;
  EXPECT_FALSE(liste.ActualiserContenu(true));
  EXPECT_EQ(liste.NbLignes(), 3);
  EXPECT_EQ(liste.GetSelection(), TLignes{0});
  // A reused tick cell shows no icon.
  EXPECT_TRUE(contenu->DessinerCoche(&liste, 0, rect, cEtatCoche, nullptr));
  contenu->Reutilisee = true;
  EXPECT_FALSE(contenu->DessinerCoche(&liste, 0, rect, cEtatCoche, nullptr));
  bool forcer = true;
  contenu->Hint(&liste, 0, 0, forcer, texte);
  EXPECT_FALSE(forcer);

  auto simple = CreerProprio<TSimpleEssai>();
  TModeleListeSelec listeSimple;
  listeSimple.InitialiserSimple(simple.get(), 4, {1, 3}, 0);
  EXPECT_TRUE(listeSimple.AvecOption(cSelecMultiple));
  EXPECT_TRUE(simple->LigneNonEditable(&listeSimple, 0));
  EXPECT_FALSE(listeSimple.ActualiserContenu(true));
  EXPECT_EQ(listeSimple.NbLignes(), 4);
  EXPECT_EQ(listeSimple.GetSelection(), (TLignes{1, 3}));
  EXPECT_EQ(listeSimple.Valider(), cValidationOk);
}

}  // namespace
}  // namespace korvo
