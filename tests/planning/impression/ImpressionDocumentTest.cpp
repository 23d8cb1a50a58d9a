// Page sets (order, operators, positions, growth, random operations against std::set) and the documents of a report
// (refused pages, unnamed documents, the clamped page range, file names).
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "planning/impression/ImpressionDocument.h"

namespace korvo {
namespace {

TPage Page(int32_t n, TPrinterOrientation o = TPrinterOrientation::poPortrait) {
  TPage p;
  p.Init(n, o);
  return p;
}

TypeEnsemblePages Ensemble(std::initializer_list<int32_t> ANumeros) {
  TypeEnsemblePages e;
  for (int32_t n : ANumeros) e.Add(Page(n));
  return e;
}

std::vector<int32_t> Numeros(const TypeEnsemblePages& e) {
  std::vector<int32_t> r;
  for (const TPage& p : e) r.push_back(p.FNumeroPage);
  return r;
}

TEST(EnsemblePages, OrdreEtDoublons) {
  TypeEnsemblePages e = Ensemble({3, 1, 2});
  EXPECT_EQ(Numeros(e), (std::vector<int32_t>{1, 2, 3}));
  EXPECT_FALSE(e.Add(Page(2)));
  EXPECT_FALSE(e.Add(Page(1, TPrinterOrientation::poLandscape)));
  EXPECT_EQ(e.Count(), 3);
  EXPECT_EQ(e[0].FOrientation, TPrinterOrientation::poPortrait);
  int32_t pos = -1;
  EXPECT_FALSE(e.FindPos(Page(5), pos));
  EXPECT_EQ(pos, 3);
  EXPECT_TRUE(e.FindPos(Page(2), pos));
  EXPECT_EQ(pos, 1);
}

TEST(EnsemblePages, Operateurs) {
  const TypeEnsemblePages a = Ensemble({1, 2, 3});
  const TypeEnsemblePages b = Ensemble({2, 3, 4});
  EXPECT_EQ(Numeros(a ^ b), (std::vector<int32_t>{1, 4}));
  EXPECT_EQ(Numeros(a - b), (std::vector<int32_t>{1}));
  EXPECT_EQ(Numeros(a * b), (std::vector<int32_t>{2, 3}));
  EXPECT_EQ(Numeros(a + b), (std::vector<int32_t>{1, 2, 3, 4}));
  const TypeEnsemblePages deux = Ensemble({2});
  const TypeEnsemblePages unDeux = Ensemble({1, 2});
  EXPECT_TRUE(deux < unDeux);
  EXPECT_FALSE(unDeux < unDeux);
  EXPECT_TRUE(unDeux <= unDeux);
  EXPECT_TRUE(unDeux > deux);
  EXPECT_FALSE(Ensemble({3}) <= unDeux);
  EXPECT_TRUE(a == Ensemble({3, 2, 1}));
  EXPECT_TRUE(a != b);
  EXPECT_TRUE(a.Intersects(b));
  EXPECT_FALSE(deux.Intersects(Ensemble({1, 3})));
  EXPECT_EQ(a.CompareTotal(b), -1);
  EXPECT_EQ(b.CompareTotal(a), 1);
  EXPECT_EQ(unDeux.CompareTotal(a), -1);
  EXPECT_TRUE(a.IsEqual({Page(1), Page(2), Page(3)}));
}

TEST(EnsemblePages, PositionsEtSuppressions) {
  TypeEnsemblePages e = Ensemble({1, 2, 3, 4, 5});
  EXPECT_EQ(e[-1].FNumeroPage, 5);
  EXPECT_THROW(e[5], ERangeError);
  EXPECT_THROW(e[-6], ERangeError);
  e.Delete(-1);
  EXPECT_EQ(Numeros(e), (std::vector<int32_t>{1, 2, 3, 4}));
  e.Delete(1, 3);
  EXPECT_EQ(Numeros(e), (std::vector<int32_t>{1, 4}));
  e.Delete(1, 1);
  e.Delete(2, 0);
  e.Delete(7);
  EXPECT_EQ(Numeros(e), (std::vector<int32_t>{1, 4}));
  TypeEnsemblePages copie = e;
  copie.Add(Page(9));
  EXPECT_EQ(e.Count(), 2);
  EXPECT_EQ(copie.Count(), 3);
  std::vector<int32_t> inverse;
  for (const TPage& p : copie.Rev()) inverse.push_back(p.FNumeroPage);
  EXPECT_EQ(inverse, (std::vector<int32_t>{9, 4, 1}));
  const auto pairs = copie.GetItems(
      0, -1, [](const TPage& p, intptr_t m) { return p.FNumeroPage % m == 0; }, 2);
  ASSERT_EQ(pairs.size(), 1u);
  EXPECT_EQ(pairs[0].FNumeroPage, 4);
  EXPECT_EQ(Numeros(copie.Extract(1)), (std::vector<int32_t>{4, 9}));
}

TEST(EnsemblePages, Croissance) {
  TypeEnsemblePages e;
  std::vector<int32_t> capacites;
  for (int32_t n = 1; n <= 30; ++n) {
    e.Add(Page(n));
    if (capacites.empty() || capacites.back() != e.Capacite()) capacites.push_back(e.Capacite());
  }
  EXPECT_EQ(capacites, (std::vector<int32_t>{8, 12, 18, 27, 40}));
  e.Grow(4);
  EXPECT_EQ(e.Count(), 4);
  EXPECT_EQ(Numeros(e), (std::vector<int32_t>{1, 2, 3, 4}));
}

TEST(EnsemblePages, OperationsAleatoiresCommeStdSet) {
  std::mt19937 alea(154);
  std::uniform_int_distribution<int32_t> numero(1, 60);
  std::uniform_int_distribution<int32_t> operation(0, 5);
  TypeEnsemblePages e;
  std::set<int32_t> reference;
  for (int i = 0; i < 10000; ++i) {
    const int32_t n = numero(alea);
    switch (operation(alea)) {
      case 0:
      case 1:
        ASSERT_EQ(e.Add(Page(n)), reference.insert(n).second) << i;
        break;
      case 2:
        ASSERT_EQ(e.Remove(Page(n)), reference.erase(n) == 1) << i;
        break;
      case 3:
        ASSERT_EQ(e.Contains(Page(n)), reference.count(n) == 1) << i;
        break;
      case 4: {
        const TypeEnsemblePages autre = Ensemble({n, n + 1, n + 2});
        const bool union_ = alea() % 2 == 0;
        for (int32_t k = n; k < n + 3; ++k)
          if (union_)
            reference.insert(k);
          else
            reference.erase(k);
        e = union_ ? e + autre : e - autre;
        break;
      }
      default:
        if (!reference.empty()) {
          const int32_t pos = n % static_cast<int32_t>(reference.size());
          ASSERT_EQ(e[pos].FNumeroPage, *std::next(reference.begin(), pos)) << i;
        }
    }
    ASSERT_EQ(Numeros(e), std::vector<int32_t>(reference.begin(), reference.end())) << i;
  }
}

TEST(ListeDocuments, PagesDesDocumentsNommes) {
  TListeDocuments l;
  EXPECT_EQ(l.NumeroPremierePage(), 0);
  EXPECT_TRUE(l.AjouterPage("A", 5, TPrinterOrientation::poPortrait));
  EXPECT_EQ(l.NumeroPremierePage(), 1);
  EXPECT_FALSE(l.AjouterPage("B", 5, TPrinterOrientation::poLandscape));
  ASSERT_EQ(l.Count(), 1);
  EXPECT_EQ(l.Items(0)->Nom(), "A");
  EXPECT_EQ(l.DocumentUnique().Pages().Count(), 1);
  EXPECT_TRUE(l.AjouterPage("  ", 6, TPrinterOrientation::poPortrait));
  ASSERT_EQ(l.Count(), 2);
  EXPECT_EQ(l.Items(1)->Nom(), "DocumentSansNom");
  EXPECT_TRUE(l.AjouterPage("a", 7, TPrinterOrientation::poPortrait));
  EXPECT_EQ(l.Count(), 3);
  EXPECT_EQ(l.GetValeur(3), nullptr);
  EXPECT_EQ(l.GetValeur(-1), nullptr);
  EXPECT_EQ(l.NombrePagesTotal(), 3);
  EXPECT_EQ(l.NombrePagesDocumentCourant(), 1);
  EXPECT_EQ(l.NumeroDernierePage(), 7);
  l.Clear();
  EXPECT_EQ(l.Count(), 0);
  EXPECT_EQ(l.DocumentUnique().Pages().Count(), 0);
  EXPECT_EQ(l.NumeroDernierePage(), 0);
  EXPECT_EQ(l.NombrePagesDocumentCourant(), 0);
}

TEST(ListeDocuments, IntervalleBorne) {
  TListeDocuments l;
  for (int32_t n = 1; n <= 12; ++n) l.AjouterPage("R", n, TPrinterOrientation::poPortrait);
  l.SetPremierePage(0);
  EXPECT_EQ(l.NumeroPremierePage(), 1);
  l.SetDernierePage(99);
  EXPECT_EQ(l.NumeroDernierePage(), 12);
  l.SetPremierePage(5);
  l.SetDernierePage(3);
  EXPECT_EQ(l.NumeroPremierePage(), 3);
  EXPECT_EQ(l.NumeroDernierePage(), 3);
  l.SetPremierePage(20);
  EXPECT_EQ(l.NumeroPremierePage(), 12);
  EXPECT_EQ(l.NumeroDernierePage(), 12);
}

TEST(Document, AjoutEtNomDeFichier) {
  TDocument d;
  EXPECT_FALSE(d.Add(nullptr));
  TDocument autre;
  autre.SetNom("Dupont Jean: 6e/A");
  autre.AjouterPage(2, TPrinterOrientation::poPortrait);
  EXPECT_TRUE(d.AjouterPage(1, TPrinterOrientation::poPortrait));
  EXPECT_FALSE(d.AjouterPage(1, TPrinterOrientation::poLandscape));
  EXPECT_TRUE(d.Add(&autre));
  EXPECT_EQ(d.Nom(), "Dupont Jean: 6e/A");
  EXPECT_EQ(d.Pages().Count(), 2);
  EXPECT_EQ(d.NomEnAscii(), "Dupont_Jean_6eA");
}

}  // namespace
}  // namespace korvo
