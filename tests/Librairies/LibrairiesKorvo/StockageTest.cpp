#include "Librairies/LibrairiesKorvo/Stockage.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "Librairies/LibrairiesKorvo/NomBaseCourante.h"
#include "Librairies/LibrairiesKorvo/PileActions.h"
#include "Librairies/LibrairiesKorvo/StockageDonnees.h"

namespace korvo {
namespace {

void* V(intptr_t n) { return reinterpret_cast<void*>(n); }
intptr_t N(void* v) { return reinterpret_cast<intptr_t>(v); }

TEST(Stockage, FileEtPile) {
  TStockage file(false);
  TPile pile;
  for (intptr_t i = 1; i <= 3; ++i) {
    file.Add(V(i));
    pile.Add(V(i));
  }
  EXPECT_EQ(N(file.Extraire()), 1);
  EXPECT_EQ(N(file.Extraire()), 2);
  EXPECT_EQ(N(file.Extraire()), 3);
  EXPECT_EQ(N(pile.Extraire()), 3);
  EXPECT_EQ(N(pile.Extraire()), 2);
  EXPECT_EQ(N(pile.Extraire()), 1);
  EXPECT_EQ(file.Extraire(), nullptr);
  EXPECT_FALSE(pile.Encore());
}

TEST(Stockage, PagesDeDixValeurs) {
  TStockage file(false);
  for (intptr_t i = 1; i <= 10; ++i) file.Add(V(i));
  EXPECT_EQ(file.NbPages(), 1);
  file.Add(V(11));
  EXPECT_EQ(file.NbPages(), 2);
  EXPECT_EQ(N(file.Extraire()), 1);
  EXPECT_EQ(file.Len(), 10);
  EXPECT_EQ(file.NbPages(), 1);
  for (intptr_t i = 2; i <= 11; ++i) EXPECT_EQ(N(file.Extraire()), i);
  EXPECT_EQ(file.NbPages(), 0);

  file.Add(V(5));
  file.Vider();
  EXPECT_EQ(file.Len(), 0);
  EXPECT_EQ(file.NbPages(), 0);
  file.Add(V(7));
  EXPECT_EQ(N(file.Extraire()), 7);
}

// Values added while the oldest sit anywhere in the ring (across its growth and shrinking) leave in order.
TEST(Stockage, FileQuiTourneGranditEtRetrecit) {
  for (bool filo : {false, true}) {
    TStockage s(filo);
    std::vector<intptr_t> attendu;  // the model: a vector, its front or back leaving
    intptr_t suivant = 1;
    const auto extraire = [&] {
      const intptr_t v = filo ? attendu.back() : attendu.front();
      if (filo)
        attendu.pop_back();
      else
        attendu.erase(attendu.begin());
      EXPECT_EQ(N(s.Extraire()), v) << (filo ? "stack" : "queue");
    };
    for (int tour = 0; tour < 3; ++tour) {
      for (int i = 0; i < 7; ++i) {  // turns the ring at its smallest size
        s.Add(V(suivant));
        attendu.push_back(suivant++);
        extraire();
      }
      for (int i = 0; i < 300; ++i) {  // grows with the oldest value in the middle of the ring
        s.Add(V(suivant));
        attendu.push_back(suivant++);
        if (i % 3 == 0) extraire();
      }
      EXPECT_EQ(s.Len(), static_cast<int32_t>(attendu.size()));
      EXPECT_EQ(s.NbPages(), (s.Len() + 9) / 10);
      while (attendu.size() > 5) extraire();  // shrinks
    }
    while (!attendu.empty()) extraire();
    EXPECT_EQ(s.Extraire(), nullptr);
    EXPECT_EQ(s.NbPages(), 0);
  }
}

TEST(Stockage, AjoutDUnAutreStockage) {
  TStockage a(false), b(true);
  a.Add(V(1));
  b.Add(V(2));
  b.Add(V(3));
  a.Add(&b);
  a.Add(static_cast<const TStockage*>(nullptr));
  TStockage::Add(nullptr, &b);
  EXPECT_EQ(a.Len(), 3);
  EXPECT_EQ(N(a.Extraire()), 1);
  EXPECT_EQ(N(a.Extraire()), 2);
  EXPECT_EQ(N(a.Extraire()), 3);
  b.Add(&b);
  EXPECT_EQ(b.Len(), 4);
}

class TActionEssai : public TAction {
 public:
  TActionEssai(int numero, std::vector<int>* journal, int* liberees, bool echoue = false)
      : FNumero(numero), FJournal(journal), FLiberees(liberees), FEchoue(echoue) {}
  ~TActionEssai() override { ++*FLiberees; }
  void Defaire() override {
    if (FEchoue) throw std::runtime_error("echec");
    FJournal->push_back(FNumero);
  }

 private:
  int FNumero;
  std::vector<int>* FJournal;
  int* FLiberees;
  bool FEchoue;
};

TEST(PileActions, DefaireDuPlusRecentAuPlusAncien) {
  std::vector<int> journal;
  int liberees = 0;
  {
    TPileActions pile;
    for (int i = 1; i <= 3; ++i) pile.Empiler(std::make_unique<TActionEssai>(i, &journal, &liberees));
    pile.Defaire();
    EXPECT_EQ(journal, (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(liberees, 3);
    EXPECT_EQ(pile.Depiler(), nullptr);
  }
  journal.clear();
  liberees = 0;
  {
    TPileActions pile;
    pile.Empiler(std::make_unique<TActionEssai>(1, &journal, &liberees));
    pile.Empiler(std::make_unique<TActionEssai>(2, &journal, &liberees, true));
    pile.Empiler(std::make_unique<TActionEssai>(3, &journal, &liberees));
    EXPECT_THROW(pile.Defaire(), std::runtime_error);
    EXPECT_EQ(journal, (std::vector<int>{3}));
    EXPECT_EQ(pile.Nombre(), 1);
  }
  EXPECT_EQ(liberees, 3) << "the remaining action is freed with the stack, not undone";
  EXPECT_EQ(journal, (std::vector<int>{3}));
}

TEST(NomBaseCourante, EmpilerEtDepiler) {
  AffecterNomBaseCourante("Lycee");
  EmpilerNomBaseCourante();
  AffecterNomBaseCourante("Archive");
  EXPECT_EQ(NomBaseCourante(), "Archive");
  DepilerNomBaseCourante();
  EXPECT_EQ(NomBaseCourante(), "Lycee");
  DepilerNomBaseCourante();
  EXPECT_EQ(NomBaseCourante(), "Lycee") << "an empty stack changes nothing";
  AffecterNomBaseCourante("");
}

class TObjetCompte : public TObjet {
 public:
  explicit TObjetCompte(int* liberes) : FLiberes(liberes) {}
  ~TObjetCompte() override { ++*FLiberes; }

 private:
  int* FLiberes;
};

TEST(StockageParThread, UneListeParThreadEtRepriseDesThreadsTermines) {
  int liberes = 0;
  auto* a = new TObjetCompte(&liberes);
  auto* b = new TObjetCompte(&liberes);
  {
    TStockageObjetsParThread stockage(nullptr, true);
    auto* miens = static_cast<TListeObjets*>(stockage.GetDonnees());
    EXPECT_EQ(stockage.GetDonnees(), miens);
    miens->Add(a);
    TListeObjets* siens = nullptr;
    std::thread t([&] {
      siens = static_cast<TListeObjets*>(stockage.GetDonnees());
      siens->Add(b);
      siens->Add(a);  // already in the main thread's list: taken over once
    });
    t.join();
    EXPECT_NE(siens, miens) << "each thread has its own list";
    EXPECT_EQ(stockage.GetNombreThreads(), 2);
    stockage.Nettoyer();
    EXPECT_EQ(stockage.GetNombreThreads(), 1);
    ASSERT_EQ(miens->Count(), 2);
    EXPECT_EQ((*miens)[1], b);
    EXPECT_EQ(liberes, 0);
  }
  EXPECT_EQ(liberes, 2) << "the objects taken over are freed once, with the main thread's list";
}

TEST(StockageParThread, ListeDUnThreadVivantLibereeSansSesObjets) {
  int liberes = 0;
  auto* objet = new TObjetCompte(&liberes);
  std::mutex verrou;
  std::condition_variable cv;
  bool ajoute = false, fin = false;
  auto* stockage = new TStockageObjetsParThread(nullptr, true);
  std::thread t([&] {
    static_cast<TListeObjets*>(stockage->GetDonnees())->Add(objet);
    std::unique_lock l(verrou);
    ajoute = true;
    cv.notify_all();
    cv.wait(l, [&] { return fin; });
  });
  {
    std::unique_lock l(verrou);
    cv.wait(l, [&] { return ajoute; });
  }
  stockage->Nettoyer();
  EXPECT_EQ(stockage->GetNombreThreads(), 1) << "a live thread keeps its entry";
  delete stockage;
  EXPECT_EQ(liberes, 0) << "a live thread's objects stay alive";
  {
    std::lock_guard l(verrou);
    fin = true;
  }
  cv.notify_all();
  t.join();
  delete objet;
}

}  // namespace
}  // namespace korvo
