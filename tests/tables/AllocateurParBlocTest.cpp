#include "tables/AllocateurParBloc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvo {
namespace {

TEST(AllocateurParBloc, BlocsCroissentDeMoitiePlusUn) {
  struct Cas {
    int32_t premier;
    std::vector<int32_t> blocs;
  };
  for (const Cas& c : {Cas{10, {10, 16, 25, 38, 58}}, Cas{5, {5, 8, 13, 20}}, Cas{3, {3, 5, 8, 13}}}) {
    TAllocateurParBloc a(16, c.premier);
    int32_t total = 0;
    for (int32_t n : c.blocs) total += n;
    for (int32_t i = 0; i < total; ++i) a.Allouer();
    ASSERT_EQ(a.NbBlocs(), static_cast<int32_t>(c.blocs.size()));
    for (size_t i = 0; i < c.blocs.size(); ++i) EXPECT_EQ(a.NbElemsBloc(static_cast<int32_t>(i)), c.blocs[i]);
    EXPECT_EQ(a.NbElemsAlloues(), total);
  }
}

TEST(AllocateurParBloc, OnzeElementsAjoutentUnBlocDeSeize) {
  TAllocateurParBloc a(8, 10);
  for (int i = 0; i < 10; ++i) a.Allouer();
  EXPECT_EQ(a.NbBlocs(), 1);
  a.Allouer();
  EXPECT_EQ(a.NbBlocs(), 2);
  EXPECT_EQ(a.NbElemsBloc(1), 16);
}

TEST(AllocateurParBloc, RecyclageDernierLibereEnPremier) {
  TAllocateurParBloc a(24, 4);
  void* x = a.Allouer();
  void* y = a.Allouer();
  a.Liberer(x);
  a.Liberer(y);
  EXPECT_EQ(a.Allouer(), y);
  EXPECT_EQ(a.Allouer(), x);
  EXPECT_EQ(a.NbElemsAlloues(), 2);
}

TEST(AllocateurParBloc, ClearRepartDuPremierBloc) {
  TAllocateurParBloc a(8, 10);
  for (int i = 0; i < 40; ++i) a.Allouer();
  EXPECT_EQ(a.NbBlocs(), 3);
  a.Clear();
  EXPECT_EQ(a.NbBlocs(), 0);
  EXPECT_EQ(a.NbElementsProchaineAlloc(), 10);
  a.Allouer();
  EXPECT_EQ(a.NbElemsBloc(0), 10);
}

TEST(AllocateurParBloc, ViderGardeLeDernierBlocPourLesSuivants) {
  TAllocateurParBloc a(8, 10);
  void* premier = nullptr;
  for (int i = 0; i < 40; ++i) {
    void* e = a.Allouer();
    if (i == 26) premier = e;  // the first element of the third block (10 + 16 elements before it)
  }
  a.Liberer(premier);
  a.Vider();
  EXPECT_EQ(a.NbBlocs(), 1);
  EXPECT_EQ(a.NbElemsAlloues(), 0);
  // The kept block is handed out again from its start, then the growth goes on from where it was.
  EXPECT_EQ(a.Allouer(), premier);
  for (int i = 1; i < 25; ++i) a.Allouer();
  EXPECT_EQ(a.NbBlocs(), 1);
  a.Allouer();
  EXPECT_EQ(a.NbBlocs(), 2);
  EXPECT_EQ(a.NbElemsBloc(1), 38);
  TAllocateurParBloc vide(8, 4);
  vide.Vider();
  EXPECT_EQ(vide.NbBlocs(), 0);
}

struct Compteur {
  static inline int Vivants = 0;
  std::string Texte = "x";
  Compteur() { ++Vivants; }
  ~Compteur() { --Vivants; }
};

TEST(AllocateurObjets, ClearDetruitLesObjetsVivantsSeulement) {
  TAllocateurObjets<Compteur> a(3);
  std::vector<Compteur*> objets;
  for (int i = 0; i < 7; ++i) objets.push_back(a.AllouerObjet());
  a.DetruireObjet(objets[2]);
  a.DetruireObjet(objets[5]);
  a.DetruireObjet(objets[6]);
  EXPECT_EQ(a.AllouerObjet(), objets[6]);  // recycled: live again
  EXPECT_EQ(Compteur::Vivants, 5);
  a.Clear();
  EXPECT_EQ(Compteur::Vivants, 0);
  EXPECT_EQ(a.NbBlocs(), 0);
  // Records carry no bookkeeping of their own.
  EXPECT_EQ(a.TailleElement(), (sizeof(Compteur) + 7) / 8 * 8);
}

TEST(AllocateurObjets, ViderDetruitLesObjetsVivantsSeulement) {
  TAllocateurObjets<Compteur> a(3);
  std::vector<Compteur*> objets;
  for (int i = 0; i < 7; ++i) objets.push_back(a.AllouerObjet());
  a.DetruireObjet(objets[1]);
  a.DetruireObjet(objets[6]);
  EXPECT_EQ(Compteur::Vivants, 5);
  a.Vider();
  EXPECT_EQ(Compteur::Vivants, 0);
  EXPECT_EQ(a.NbBlocs(), 1);
  a.AllouerObjet();
  EXPECT_EQ(Compteur::Vivants, 1);
}

TEST(AllocateurObjets, EnregistrementSimpleSansSlotProprietaire) {
  struct Simple {
    int32_t a, b;
  };
  TAllocateurObjets<Simple> a(10);
  EXPECT_EQ(a.TailleElement(), 8u);
  Simple* s = a.AllouerObjet();
  EXPECT_EQ(s->a, 0);
  EXPECT_EQ(s->b, 0);
}

}  // namespace
}  // namespace korvo
