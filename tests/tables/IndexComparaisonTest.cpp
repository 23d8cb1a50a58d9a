#include "tables/IndexComparaison.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

#include "EnregistrementTest.h"

namespace korvo {
namespace {

using test::Rec;
using test::TRec;
using V = std::vector<uint32_t>;

class IndexComparaison : public ::testing::Test {
 protected:
  void SetUp() override { OptionsLibrairies().xi.verifindexes = true; }
  void TearDown() override { OptionsLibrairies().xi.verifindexes = false; }
  TCustomXi<TRec> xi;
};

TEST_F(IndexComparaison, UniqueRefuseLesDoublons) {
  auto* index = TIndexComparaison_<TRec>::Creer(&xi, test::ParCleGroupe(), true);
  uint32_t a = xi.Creer(Rec(1, 1));
  uint32_t b = xi.Creer(Rec(2, 1));
  EXPECT_EQ(xi.Creer(Rec(1, 1)), 0u);
  EXPECT_EQ(xi.EtatDerniereOperation(), XiEtatCreationRefusee);
  EXPECT_EQ(xi.HookRefusant(), index);
  EXPECT_FALSE(xi.Modifier(b, Rec(1, 1)));
  EXPECT_EQ(xi.EtatDerniereOperation(), XiEtatModificationRefusee);
  EXPECT_TRUE(xi.Modifier(a, Rec(1, 1, true)));  // same key, other fields
  EXPECT_TRUE(xi.Modifier(a, Rec(3, 0)));
  EXPECT_EQ(index->Numeros().Items(), (V{b, a}));
  EXPECT_EQ(index->ToString(), "TIndexComparaison_ Cle;Groupe");
}

// Ascending keys go at the end; a key equal to the last one or below it still meets the full search.
TEST_F(IndexComparaison, UniqueChargementOrdonne) {
  auto* index = TIndexComparaison_<TRec>::Creer(&xi, test::ParCleGroupe(), true);
  for (int i = 1; i <= 200; ++i) ASSERT_NE(xi.Creer(Rec(i * 2, 0)), 0u);
  EXPECT_EQ(xi.Creer(Rec(400, 0)), 0u);  // equal to the last key
  EXPECT_EQ(xi.Creer(Rec(2, 0)), 0u);    // equal to the first key
  uint32_t milieu = xi.Creer(Rec(201, 0));
  uint32_t fin = xi.Creer(Rec(401, 0));
  ASSERT_NE(milieu, 0u);
  ASSERT_NE(fin, 0u);
  index->Verifier();
  V numeros = index->Numeros().Items();
  ASSERT_EQ(numeros.size(), 202u);
  EXPECT_EQ(numeros[100], milieu);
  EXPECT_EQ(numeros.back(), fin);
}

// Ascending creations outside transactions wait in a tail; every read, change or transaction places it first.
TEST_F(IndexComparaison, QueueDeChargement) {
  auto* index = TIndexComparaison_<TRec>::Creer(&xi, test::ParCleGroupe(), true);
  for (int i = 1; i <= 100; ++i) ASSERT_EQ(xi.Creer(Rec(i)), static_cast<uint32_t>(i));
  EXPECT_EQ(index->NombreEnAttente(), 100);
  EXPECT_EQ(xi.Creer(Rec(100)), 0u);  // equal to the tail's last key
  EXPECT_EQ(xi.Creer(Rec(40)), 0u);   // equal to a key in the tail
  EXPECT_EQ(index->NombreEnAttente(), 0);
  for (int i = 101; i <= 110; ++i) xi.Creer(Rec(i));
  EXPECT_TRUE(xi.Modifier(105, Rec(0)));  // moves an entry of the tail to the front
  EXPECT_TRUE(xi.Supprimer(50));
  V attendu{105};
  for (uint32_t n = 1; n <= 110; ++n)
    if (n != 50 && n != 105) attendu.push_back(n);
  EXPECT_EQ(index->Numeros().Items(), attendu);

  // A creation that makes a pending transaction real: its entry is journalled and goes with the rollback.
  for (int i = 200; i < 210; ++i) xi.Creer(Rec(i));
  xi.InitTrans();
  uint32_t dansTransaction = xi.Creer(Rec(300));
  ASSERT_NE(dansTransaction, 0u);
  EXPECT_EQ(index->NumeroDeRang(static_cast<int32_t>(index->Nombre())), dansTransaction);
  xi.Rollback();
  EXPECT_EQ(index->Nombre(), 119u);
  EXPECT_EQ(index->PremierNumeroDeCle(Rec(200)), 50u);  // the smallest free number
  EXPECT_EQ(index->PremierNumeroDeCle(Rec(209)), 119u);
  index->Verifier();
  xi.Vider();
  EXPECT_EQ(index->Nombre(), 0u);
}

TEST_F(IndexComparaison, UniqueFiltreParUnChampBooleen) {
  auto* index = TIndexComparaison_<TRec>::CreerFiltre(&xi, test::ParCleGroupe(), true, &TRec::Actif);
  uint32_t a = xi.Creer(Rec(1, 0, true));
  uint32_t b = xi.Creer(Rec(1, 0, false));
  EXPECT_NE(b, 0u);
  EXPECT_EQ(xi.Creer(Rec(1, 0, true)), 0u);
  EXPECT_FALSE(xi.Modifier(b, Rec(1, 0, true)));
  EXPECT_TRUE(xi.Modifier(a, Rec(1, 0, false)));
  EXPECT_TRUE(xi.Modifier(b, Rec(1, 0, true)));
  EXPECT_EQ(index->Numeros().Items(), V{b});
  auto* inverse = TIndexComparaison_<TRec>::CreerFiltre(&xi, test::ParCleGroupe(), false, &TRec::Actif, true);
  xi.Creer(Rec(5, 0, false));
  EXPECT_EQ(inverse->Numeros().Items(), V{3});  // created before the index: only the new one is indexed
}

TEST_F(IndexComparaison, NonUniqueEgauxParNumeroCroissant) {
  auto* index = TIndexComparaison_<TRec>::Creer(&xi, test::ParGroupe(), false);
  for (int i = 0; i < 6; ++i) xi.Creer(Rec(i, i % 2 == 0 ? 7 : 3));
  // Move articles around so that equal keys arrive in every order.
  xi.Modifier(1, Rec(0, 3));
  xi.Modifier(6, Rec(5, 7));
  xi.Supprimer(3);
  xi.Creer(Rec(9, 3));
  EXPECT_EQ(index->Numeros().Items(), (V{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(index->NumerosDeCle(Rec(0, 7)).Items(), (V{5, 6}));
  EXPECT_EQ(index->NombreDeCle(Rec(0, 3)), 4);
  EXPECT_EQ(index->PremierNumeroDeCle(Rec(0, 3)), 1u);
  EXPECT_EQ(index->NumerosDeCle(Rec(0, 5)).Items(), V{});
  EXPECT_EQ(index->PremierNumeroDeCle(Rec(0, 5)), 0u);
}

TEST_F(IndexComparaison, EntreesEnAttenteJusquALaLecture) {
  auto* index = TIndexComparaison_<TRec>::Creer(&xi, test::ParGroupe(), false);
  xi.Creer(Rec(0, 5));
  EXPECT_EQ(index->Nombre(), 1u);
  xi.InitTrans();
  for (int i = 0; i < 50; ++i) xi.Creer(Rec(i, 50 - i));
  EXPECT_EQ(index->NombreEnAttente(), 50);
  xi.Rollback();
  EXPECT_EQ(index->NombreEnAttente(), 0);
  EXPECT_EQ(index->Numeros().Items(), V{1});
}

// A load (a count announced to an empty table outside transactions) leaves the non-unique index unbuilt through
// creations, changes and deletions; its first use builds it from the table, a transaction builds it at its start.
TEST_F(IndexComparaison, NonUniqueConstruitApresUnChargement) {
  auto* multiple = TIndexComparaison_<TRec>::Creer(&xi, test::ParGroupe(true), false);
  auto* unique = TIndexComparaison_<TRec>::Creer(&xi, test::ParCleGroupe(), true);
  auto* filtre = TIndexComparaison_<TRec>::CreerFiltre(&xi, test::ParGroupe(), false, &TRec::Actif);
  xi.Reserver(8);
  EXPECT_TRUE(multiple->Differe());
  EXPECT_FALSE(unique->Differe());
  EXPECT_TRUE(filtre->Differe());
  const int32_t groupes[] = {4, -2, 4, 0, -2, 9, 0, 4};
  for (int32_t i = 0; i < 8; ++i) ASSERT_EQ(xi.Creer(Rec(i, groupes[i], i % 2 == 0)), static_cast<uint32_t>(i + 1));
  EXPECT_EQ(xi.Creer(Rec(3, 0)), 0u);  // the unique index still refuses at once
  EXPECT_TRUE(xi.Modifier(6, Rec(5, -7)));
  EXPECT_TRUE(xi.Supprimer(3));
  EXPECT_TRUE(multiple->Differe());
  EXPECT_EQ(multiple->NombreEnAttente(), 7);
  EXPECT_EQ(filtre->NombreEnAttente(), 3);  // the active ones left: 1, 5 and 7
  EXPECT_EQ(xi.Creer(Rec(20, 0)), 3u);      // the freed number
  xi.ConstruireIndexDifferes();
  EXPECT_FALSE(multiple->Differe());
  EXPECT_FALSE(filtre->Differe());
  EXPECT_EQ(multiple->Numeros().Items(), (V{6, 2, 5, 3, 4, 7, 1, 8}));
  EXPECT_EQ(multiple->NumerosDeCle(Rec(0, 4)).Items(), (V{1, 8}));
  EXPECT_EQ(filtre->Numeros().Items(), (V{5, 7, 1}));
  multiple->Verifier();
  filtre->Verifier();

  // Built when the table's first transaction starts: its rollback gives back the built index.
  xi.Vider();
  xi.Reserver(3);
  EXPECT_TRUE(multiple->Differe());
  for (int32_t i = 0; i < 3; ++i) xi.Creer(Rec(i, 3 - i));
  xi.InitTrans();
  EXPECT_TRUE(multiple->Differe());  // nothing written yet: the level is not real
  EXPECT_TRUE(xi.Modifier(1, Rec(0, 0)));
  EXPECT_FALSE(multiple->Differe());
  xi.Rollback();
  EXPECT_EQ(multiple->Numeros().Items(), (V{3, 2, 1}));
  multiple->Verifier();

  // A transaction under way: the load's emptying makes it real, and the index is kept entry by entry.
  xi.InitTrans();
  xi.Vider();
  xi.Reserver(2);
  EXPECT_FALSE(multiple->Differe());
  xi.Creer(Rec(0, 5));
  xi.Creer(Rec(1, 1));
  EXPECT_EQ(multiple->Numeros().Items(), (V{2, 1}));
  xi.Rollback();
  EXPECT_EQ(multiple->Numeros().Items(), (V{3, 2, 1}));
}

TEST_F(IndexComparaison, RechercheSurLePremierChamp) {
  auto* index = TIndexComparaison_<TRec>::Creer(&xi, test::ParCleGroupe(), true);
  xi.Creer(Rec(2, 9));
  xi.Creer(Rec(1, 5));
  xi.Creer(Rec(2, 3));
  bool trouve;
  EXPECT_EQ(index->RangDeCle(Rec(2, 0), 0, trouve, 1), 2);
  EXPECT_TRUE(trouve);
  EXPECT_EQ(index->NumeroDeRang(2), 3u);
  EXPECT_EQ(index->RangDeCle(Rec(2, 0), 0, trouve), 2);
  EXPECT_FALSE(trouve);
  EXPECT_EQ(index->NumerosDeCle(Rec(2, 0), 1).Items(), (V{3, 1}));
  EXPECT_EQ(index->RangDeCle(Rec(3, 0), 0, trouve), 4);
  EXPECT_FALSE(trouve);
}

TEST_F(IndexComparaison, SuivantApresDeplacementDeLArticleCourant) {
  auto* index = TIndexComparaison_<TRec>::Creer(&xi, test::ParCleGroupe(), true);
  for (int i = 1; i <= 5; ++i) xi.Creer(Rec(i * 10));
  int32_t rang = 2;
  uint32_t numero = index->NumeroDeRang(rang);  // article 2, key 20
  xi.Modifier(2, Rec(45));                      // now between 40 and 50
  index->Suivant(rang, numero);
  EXPECT_EQ(numero, 5u);
  EXPECT_EQ(rang, 3);
  EXPECT_EQ(index->RangDeNumero(2), 4);
  EXPECT_EQ(index->RangDeNumero(5), 5);  // the entry after the hint
}

TEST_F(IndexComparaison, TrierNumerosEtParcours) {
  auto* index = TIndexComparaison_<TRec>::Creer(&xi, test::ParCleGroupe(), false);
  for (int c : {5, 3, 9, 1}) xi.Creer(Rec(c));
  EXPECT_EQ(index->TrierNumeros(test::Liste({3, 1, 3, 9, 2}), true).Items(), (V{2, 1, 3}));
  EXPECT_EQ(index->TrierNumeros(test::Liste({3, 1, 3}), false).Items(), (V{1, 3, 3}));

  TypeParcoursXi<TRec> p;
  EXPECT_TRUE(p.InitSurCle(index, Rec(5)));
  V vus;
  uint32_t n;
  while (p.Suivant(n)) vus.push_back(n);
  EXPECT_EQ(vus, (V{1, 3}));  // runs on past the key's entries
  p.InitSurIndex(index);
  TRec tampon;
  ASSERT_TRUE(p.SuivantAvecContenu(n, tampon));
  EXPECT_EQ(tampon.Cle, 1);
}

TEST_F(IndexComparaison, DefinirModeIndexation) {
  auto* index = TIndexComparaison_<TRec>::Creer(&xi, test::ParCleGroupe(), false);
  xi.Creer(Rec(1, 0, true));
  EXPECT_EQ(index->Nombre(), 1u);
  xi.Creer(Rec(2, 0, false));
  xi.Creer(Rec(3, 0, true));
  index->DefinirFiltreChampBool(false, &TRec::Actif);
  EXPECT_EQ(index->Numeros().Items(), (V{1, 3}));
}

TEST(VerificationIndex, MessagesDErreurDeTri) {
  EXPECT_STREQ(Xi_RS_ErreurTri.Texte, "Erreur de tri !");
  EXPECT_STREQ(Xi_RS_ErreurTriNumeros.Texte, "Erreur de tri (numéros articles sur tri non unique)");
}

// Begin, begin, write, commit, write, rollback: both writes go, and the indexes agree.
TEST_F(IndexComparaison, RollbackExterneAnnuleLesDeuxEcritures) {
  auto* unique = TIndexComparaison_<TRec>::Creer(&xi, test::ParCleGroupe(), true);
  auto* multiple = TIndexComparaison_<TRec>::Creer(&xi, test::ParGroupe(), false);
  xi.Creer(Rec(1, 1));
  xi.Creer(Rec(2, 1));
  xi.InitTrans();
  xi.InitTrans();
  xi.Modifier(1, Rec(3, 0));
  xi.Commit();
  xi.Creer(Rec(0, 0));
  EXPECT_EQ(unique->Numeros().Items(), (V{3, 2, 1}));
  xi.Rollback();
  EXPECT_EQ(xi.Numeros().Items(), (V{1, 2}));
  EXPECT_EQ(unique->Numeros().Items(), (V{1, 2}));
  EXPECT_EQ(multiple->Numeros().Items(), (V{1, 2}));
  EXPECT_EQ(xi.DemarragesEnAttente(), 0);
}

struct TCasAleatoire {
  int32_t NbCles;  // keys drawn from 0 .. NbCles - 1
  int Etapes;
  int VerifierToutesLes;   // steps between two full checks
  uint32_t PartCreations;  // out of 100
  bool AvecVider;
  uint32_t Initiaux;         // articles created before the run
  bool Croissantes = false;  // keys mostly ascending, as in a load
  bool AvecCles = false;     // the comparisons declare ordered keys; keys then range over negatives too
  bool Charges = false;      // the table announced as loaded at the start and after each emptying (Reserver)
};

class SequenceAleatoire : public ::testing::TestWithParam<TCasAleatoire> {
 protected:
  TCustomXi<TRec> xi;
};

// A fixed-seed random run of creations, modifications, deletions, emptyings, commits and rollbacks; the table
// and its indexes agree with a plain model after every checked step.
TEST_P(SequenceAleatoire, ContreUnModele) {
  const TCasAleatoire cas = GetParam();
  auto* unique = TIndexComparaison_<TRec>::Creer(&xi, test::ParCleGroupe(cas.AvecCles), true);
  auto* multiple = TIndexComparaison_<TRec>::Creer(&xi, test::ParGroupe(cas.AvecCles), false);
  auto* filtre = TIndexComparaison_<TRec>::CreerFiltre(&xi, test::ParCleGroupe(cas.AvecCles), true, &TRec::Actif);
  const int32_t decalage = cas.AvecCles ? cas.NbCles / 2 : 0;
  if (cas.Charges) xi.Reserver(cas.Initiaux + 100);
  using Modele = std::map<uint32_t, TRec>;
  Modele modele;
  std::vector<Modele> sauvegardes;
  std::mt19937 alea(20261212);
  auto doublon = [&](const TRec& r, uint32_t sauf) {
    for (auto& [n, x] : modele)
      if (n != sauf &&
          ((x.Cle == r.Cle && x.Groupe == r.Groupe) || (r.Actif && x.Actif && x.Cle == r.Cle && x.Groupe == r.Groupe)))
        return true;
    return false;
  };
  auto verifier = [&] {
    V numeros;
    for (auto& [n, x] : modele) numeros.push_back(n);
    ASSERT_EQ(xi.Numeros().Items(), numeros);
    auto trie = [&](auto moins, bool filtrer) {
      V r;
      for (auto& [n, x] : modele)
        if (!filtrer || x.Actif) r.push_back(n);
      std::stable_sort(r.begin(), r.end(), [&](uint32_t a, uint32_t b) { return moins(modele[a], modele[b]); });
      return r;
    };
    auto parCle = [](const TRec& a, const TRec& b) { return std::tie(a.Cle, a.Groupe) < std::tie(b.Cle, b.Groupe); };
    ASSERT_EQ(unique->Numeros().Items(), trie(parCle, false));
    ASSERT_EQ(filtre->Numeros().Items(), trie(parCle, true));
    ASSERT_EQ(multiple->Numeros().Items(),
              trie([](const TRec& a, const TRec& b) { return a.Groupe < b.Groupe; }, false));
    unique->Verifier();
    multiple->Verifier();
    for (auto& [n, x] : modele) ASSERT_EQ(*xi.Contenu(n), x);
    // Lookups by the whole key and by its first field find what the model holds.
    for (int i = 0; i < 20 && !modele.empty(); ++i) {
      const TRec& x = std::next(modele.begin(), static_cast<long>(alea() % modele.size()))->second;
      const TRec absent = Rec(x.Cle, x.Groupe + 7);
      ASSERT_EQ(*xi.Contenu(unique->PremierNumeroDeCle(x)), x);
      ASSERT_EQ(unique->PremierNumeroDeCle(absent), 0u);
      ASSERT_EQ(xi.Contenu(unique->PremierNumeroDeCle(absent, 1))->Cle, x.Cle);
      ASSERT_EQ(xi.Contenu(multiple->PremierNumeroDeCle(x))->Groupe, x.Groupe);
      ASSERT_EQ(multiple->PremierNumeroDeCle(absent), 0u);
    }
  };
  for (uint32_t i = 0; i < cas.Initiaux; ++i) {
    TRec r = Rec(static_cast<int32_t>(i * 7919 % 1000003), static_cast<int32_t>(i % 5));
    modele[xi.Creer(r)] = r;
  }
  for (int etape = 0; etape < cas.Etapes; ++etape) {
    uint32_t choix = alea() % 100;
    const int32_t cle = cas.Croissantes && alea() % 8 != 0
                            ? etape * 2 + static_cast<int32_t>(alea() % 3)
                            : static_cast<int32_t>(alea() % static_cast<uint32_t>(cas.NbCles)) - decalage;
    TRec r = Rec(cle, static_cast<int32_t>(alea() % 5) - (cas.AvecCles ? 2 : 0), alea() % 3 == 0);
    if (choix < cas.PartCreations) {
      uint32_t attendu = 1;
      while (modele.count(attendu)) ++attendu;
      uint32_t n = xi.Creer(r);
      if (doublon(r, 0)) {
        ASSERT_EQ(n, 0u);
        ASSERT_EQ(xi.EtatDerniereOperation(), XiEtatCreationRefusee);
      } else {
        ASSERT_EQ(n, attendu);
        modele[n] = r;
      }
    } else if (choix < cas.PartCreations + 20 && !modele.empty()) {
      auto it = std::next(modele.begin(), static_cast<long>(alea() % modele.size()));
      bool ok = xi.Modifier(it->first, r);
      ASSERT_EQ(ok, !doublon(r, it->first));
      if (ok) it->second = r;
    } else if (choix < cas.PartCreations + 35 && !modele.empty()) {
      auto it = std::next(modele.begin(), static_cast<long>(alea() % modele.size()));
      ASSERT_TRUE(xi.Supprimer(it->first));
      modele.erase(it);
    } else if (choix == cas.PartCreations + 35 && cas.AvecVider && alea() % 4 == 0) {
      xi.Vider();
      modele.clear();
      if (cas.Charges) xi.Reserver(100);
    } else if (choix < cas.PartCreations + 44) {
      xi.InitTrans();
      sauvegardes.push_back(modele);
    } else if (choix < cas.PartCreations + 50 && !sauvegardes.empty()) {
      xi.Commit();
      sauvegardes.pop_back();
    } else if (!sauvegardes.empty()) {
      xi.Rollback();
      modele = sauvegardes.back();
      sauvegardes.pop_back();
    }
    if (etape % cas.VerifierToutesLes == 0) {
      ASSERT_NO_FATAL_FAILURE(verifier()) << "step " << etape;
    }
  }
  while (!sauvegardes.empty()) {
    xi.Rollback();
    modele = sauvegardes.back();
    sauvegardes.pop_back();
    ASSERT_NO_FATAL_FAILURE(verifier());
  }
}

INSTANTIATE_TEST_SUITE_P(IndexComparaison, SequenceAleatoire,
                         ::testing::Values(TCasAleatoire{40, 3000, 1, 35, true, 0},
                                           TCasAleatoire{1000000, 3000, 300, 40, false, 2500},
                                           TCasAleatoire{6000, 3000, 37, 60, true, 0, true},
                                           TCasAleatoire{40, 3000, 1, 35, true, 0, false, true},
                                           TCasAleatoire{6000, 3000, 37, 60, true, 0, true, true},
                                           TCasAleatoire{40, 3000, 97, 35, true, 500, false, true, true},
                                           TCasAleatoire{6000, 3000, 211, 60, true, 0, true, false, true}));

}  // namespace
}  // namespace korvo
