// The argument containers of the services: the arrays of numbers and of week sets, their iterator, the copies to
// and from plain arrays, the week-set parameter, their written form and the reader's bound on the count.
#include "planning/services/ArrayOfCardinal.h"

#include <gtest/gtest.h>

#include "OctetsEssai.h"

namespace korvo::tests {
namespace {

TProprio<TArrayOfNumero> Numeros(std::initializer_list<uint32_t> valeurs, bool doublons = true, bool trie = false) {
  InitialiserArrayOfCardinal();
  auto t = CreerProprio<TArrayOfNumero>(doublons, trie);
  std::vector<uint32_t> v(valeurs);
  t->AffecterTableau(v);
  return t;
}

TEST(ArrayOfCardinal, ElementsHorsLimitesVides) {
  TProprio<TArrayOfNumero> n = Numeros({5, 6});
  EXPECT_EQ(n->GetElement(-1), 0u);
  EXPECT_EQ(n->GetElement(2), 0u);
  auto d = CreerProprio<TArrayOfDomaine>();
  d->Ajouter(TypeDomaine::Semaine(3));
  EXPECT_TRUE(d->GetElement(-1).EstVide());
  EXPECT_TRUE(d->GetElement(1).EstVide());
  EXPECT_EQ(d->GetElement(0), TypeDomaine::Semaine(3));
}

TEST(ArrayOfCardinal, ToujoursTrieEtDoublons) {
  struct Cas {
    bool doublons;
    std::vector<uint32_t> attendu;
    int32_t positionDuDoublon;
  };
  const Cas cas[] = {{true, {2, 5, 5, 9}, 1}, {false, {2, 5, 9}, 1}};
  for (const Cas& c : cas) {
    TProprio<TArrayOfNumero> n = Numeros({9, 2, 5}, c.doublons, true);
    EXPECT_EQ(n->Ajouter(5), c.positionDuDoublon);
    EXPECT_EQ(n->VersTableauCardinal(), c.attendu);
    // Positional writes are refused while the array keeps itself sorted.
    n->SetElement(0, 100);
    n->Inserer(1, 0);
    EXPECT_EQ(n->VersTableauCardinal(), c.attendu);
  }
}

TEST(ArrayOfCardinal, TailleSuppressionEtCopies) {
  TProprio<TArrayOfNumero> n = Numeros({4, 8, 4, 1});
  EXPECT_FALSE(n->GetTrie());
  n->SetTaille(50);
  n->SetTaille(10);  // smaller: ignored
  EXPECT_EQ(n->GetTaille(), 50);
  EXPECT_FALSE(n->RetirerTout(7));
  EXPECT_EQ(n->VersTableauCardinal(), (std::vector<uint32_t>{4, 8, 4, 1}));
  EXPECT_TRUE(n->RetirerTout(4));
  EXPECT_EQ(n->VersTableauCardinal(), (std::vector<uint32_t>{8, 1}));
  n->AffecterTableau(std::vector<uint32_t>{});
  EXPECT_EQ(n->GetNombre(), 0);

  TProprio<TArrayOfNumero> a = Numeros({3, 1, 2});
  std::vector<uint32_t> parcours;
  TIterateurArrayOfCardinal_ it = a->Iterateur();
  while (it.MoveNext()) parcours.push_back(it.GetCurrent());
  EXPECT_EQ(parcours, (std::vector<uint32_t>{3, 1, 2}));
  TProprio<TArrayOfNumero> rien = Numeros({});
  TIterateurArrayOfCardinal_ vide = rien->Iterateur();
  EXPECT_FALSE(vide.MoveNext());

  TProprio<TCustomArray> copie(a->Cloner());
  EXPECT_EQ(copie->NomClasse(), "TArrayOfNumero");
  EXPECT_EQ(dynamic_cast<TArrayOfNumero*>(copie.get())->VersTableauCardinal(), a->VersTableauCardinal());
}

TEST(ArrayOfCardinal, AllerRetourParLeNomDeClasse) {
  TProprio<TArrayOfNumero> n = Numeros({7, 0, 4294967295u});
  TProprio<TArrayOfNumero> lu = LireProprioDepuisOctets<TArrayOfNumero>(EcrireEnOctets(n.get()));
  EXPECT_EQ(lu->VersTableauCardinal(), n->VersTableauCardinal());

  auto d = CreerProprio<TArrayOfDomaine>();
  d->Ajouter(TypeDomaine::Intervalle(1, 52));
  d->Ajouter(TypeDomaine());
  d->Ajouter(TypeDomaine::Semaine(30));
  TProprio<TArrayOfDomaine> ld = LireProprioDepuisOctets<TArrayOfDomaine>(EcrireEnOctets(d.get()));
  ASSERT_EQ(ld->GetNombre(), 3);
  for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(ld->GetElement(i), d->GetElement(i));
}

TEST(ArrayOfCardinal, LecteurBorneLeNombre) {
  InitialiserArrayOfCardinal();
  // An array of exactly the bound is read; one more element is refused before anything is stored.
  auto grand = CreerProprio<TArrayOfCardinal>();
  grand->SetNombre(NombreMaximalElementsArguments);
  std::vector<uint8_t> octets = EcrireEnOctets(grand.get());
  EXPECT_EQ(LireProprioDepuisOctets<TArrayOfCardinal>(octets)->GetNombre(), NombreMaximalElementsArguments);
  grand->Ajouter(1);
  EXPECT_THROW(LireProprioDepuisOctets<TArrayOfCardinal>(EcrireEnOctets(grand.get())), EReadError);
  // A count beyond the bytes left.
  auto petit = CreerProprio<TArrayOfDomaine>();
  petit->Ajouter(TypeDomaine::Semaine(2));
  std::vector<uint8_t> tronque = EcrireEnOctets(petit.get());
  tronque.resize(tronque.size() - 4);
  EXPECT_ANY_THROW(LireProprioDepuisOctets<TArrayOfDomaine>(tronque));
}

TEST(ParametreDomaine, ValeurCopieEtRegistre) {
  InitialiserArrayOfCardinal();
  TRef<IParametreDomaine> p = CreerParametreDomaine(TypeDomaine::Intervalle(3, 5), "Semaines");
  TRef<IParametreDomaine> q = CreerParametreDomaine(TypeDomaine(), "");
  q->Affecter(p.get());
  EXPECT_EQ(q->GetNom(), "Semaines");
  EXPECT_EQ(q->GetValeur(), TypeDomaine::Intervalle(3, 5));
  // A parameter of another type cannot be copied into it.
  EXPECT_THROW(q->Affecter(CreerParametreCardinal(4, "x").get()), EIntfCastError);

  TRef<IMetaInfo> meta = TSingletonMetaInfo::GetMetaInfoParNom("IParametreDomaine");
  ASSERT_TRUE(meta);
  EXPECT_EQ(TSingletonMetaInfo::GetGuidMetaInfo(meta.get()), Guid("{ED90B058-8BD8-4062-9AAF-1826BDFDCDC5}"));

  auto* objet = dynamic_cast<TParametreDomaine*>(p.get());
  TRef<TParametreDomaine> lu = LireDepuisOctets<TParametreDomaine>(EcrireEnOctets(objet));
  EXPECT_EQ(lu->GetNom(), "Semaines");
  EXPECT_EQ(lu->GetValeur(), TypeDomaine::Intervalle(3, 5));
}

}  // namespace
}  // namespace korvo::tests
