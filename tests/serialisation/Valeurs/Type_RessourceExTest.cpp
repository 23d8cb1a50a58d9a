// Resource references, their sets and lists with week sets, kind sets, and administered persons.
#include <gtest/gtest.h>

#include "serialisation/InfoChamp.h"
#include "serialisation/InfoType.h"
#include "serialisation/Valeurs/Type_Administre.h"
#include "serialisation/Valeurs/Type_RessourceExDomaine.h"

namespace korvo {
namespace {

TypeRessourceEx R(TypeGenreRessourceEx g, uint32_t n) {
  TypeRessourceEx r;
  r.Init(g, n);
  return r;
}

TEST(Type_RessourceExTest, InvaliditeEtOrdre) {
  EXPECT_TRUE(R(SalleEx, 0).EstInvalide());
  EXPECT_TRUE(R(InvalideEx, 7).EstInvalide());
  EXPECT_FALSE(R(SalleEx, 7).EstInvalide());
  TypeRessourceEx r = R(SalleEx, 3);
  r.InitInvalide();
  EXPECT_EQ(r, R(InvalideEx, 0));
  EXPECT_TRUE(R(ProfesseurEx, 9) < R(GroupeEx, 1));
  EXPECT_TRUE(R(GroupeEx, 1) < R(GroupeEx, 4000000000u));

  TypeEnsembleRessourceEx e;
  e.AddNotSorted({R(SalleEx, 2), R(ProfesseurEx, 9), R(SalleEx, 2), R(GroupeEx, 1)});
  ASSERT_EQ(e.Count(), 3);
  EXPECT_EQ(e.GetVal(0), R(ProfesseurEx, 9));
  EXPECT_TRUE(e.Contains(R(GroupeEx, 1)));
}

TEST(Type_RessourceExTest, RessourcesAvecDomaines) {
  TypeRessourceExDomaine a, b;
  a.Init(R(ClasseEx, 4), TypeDomaine::Semaine(1));
  b.Init(R(ClasseEx, 4), TypeDomaine::Semaine(2));
  EXPECT_TRUE(a < b);
  EXPECT_FALSE(a == b);
  TypeEnsembleRessourceExDomaine e;
  e.AddNotSorted({b, a, b});
  EXPECT_EQ(e.Count(), 2);
  EXPECT_EQ(e.GetVal(0), a);
  TypeListeRessourceExDomaine l;
  l.Append({b, a});
  l.SortInPlace();
  EXPECT_EQ(l.GetVal(0), a);
}

TEST(Type_RessourceExTest, EnsemblesDeGenres) {
  const TypeGenresRessourcesEx g = TMethodesGenresRessources::CardinalEnGenresRessourcesEx(0x10005);
  EXPECT_EQ(g, GenreEnEnsemble(ProfesseurEx) | GenreEnEnsemble(ClasseEx));
  EXPECT_EQ(TMethodesGenresRessources::GenresRessourcesExEnCardinal(g), 5u);
  EXPECT_EQ(NomsGenresRessourcesEx(g), "ProfesseurEx, ClasseEx");
  EXPECT_EQ(NomsGenresRessourcesEx(GenreEnEnsemble(MatiereEx) | GenreEnEnsemble(SalleEx) | GenreEnEnsemble(InvalideEx)),
            "SalleEx, InvalideEx");
}

TEST(Type_RessourceExTest, Administres) {
  const TypeAdministre groupe{Grp, 5}, utilisateur{User, 1}, utilisateur2{User, 2};
  EXPECT_EQ(TComparerAdministre::ComparerAdministre(&groupe, &utilisateur), -1);
  EXPECT_EQ(TComparerAdministre::ComparerAdministre(&utilisateur2, &utilisateur), 1);
  EXPECT_EQ(TComparerAdministre::ComparerAdministre(&groupe, &groupe), 0);
  // Generic code finds the comparer through the type's declaration.
  EXPECT_EQ(InfoType<TypeAdministre>()->AttrComparateur, &TComparerAdministre::ComparerAdministre);
  EXPECT_EQ(GenreAdministreEnTexte(Grp), "Groupe utilisateur");
  EXPECT_EQ(GenreAdministreEnTexte(User), "Utilisateur");
}

// Table records holding these values reach their fields by name through the field descriptors.
TEST(Type_RessourceExTest, ChampsDecrits) {
  TInfosChamps champs(InfoType<TypeRessourceExDomaine>());
  const TInfoChamp* numero = champs.GetInfoChamp("RessourceEx.Numero");
  ASSERT_NE(numero, nullptr);
  TypeRessourceExDomaine valeur;
  valeur.Init(R(SalleEx, 12), TypeDomaine::Semaine(3));
  EXPECT_EQ(*static_cast<const uint32_t*>(numero->Adresse(&valeur)), 12u);
  ASSERT_NE(champs.GetInfoChamp("Domaine"), nullptr);
  EXPECT_EQ(InfoType<TypeGenreRessourceEx>()->NomsEnum.size(), 11u);
  EXPECT_NE(TInfosChamps(InfoType<TypeAdministre>()).GetInfoChamp("NumeroAdministre"), nullptr);
}

}  // namespace
}  // namespace korvo
