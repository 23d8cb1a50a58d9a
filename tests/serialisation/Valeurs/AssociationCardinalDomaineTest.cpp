// The week-set association: the order of its values, the union and difference of a key's weeks, the removal of a
// week set from every key and the entries as an array; the larger of two travel requirements.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "serialisation/Valeurs/AssociationCardinalDomaine.h"
#include "serialisation/Valeurs/Type_DureeTrajet.h"

namespace korvo {
namespace {

TypeDomaine d(std::initializer_list<int> semaines) {
  TypeDomaine r;
  for (int s : semaines) r.AjouterSemaine(s);
  return r;
}

TEST(AssociationCardinalDomaineTest, DomainesParCle) {
  EXPECT_LT(TOrdreDomaineAssociation::Comparer(d({3}), d({5})), 0);
  EXPECT_LT(TOrdreDomaineAssociation::Comparer(d({1, 9}), d({2})), 0);
  EXPECT_EQ(TOrdreDomaineAssociation::Comparer(d({4}), d({4})), 0);

  auto* a = Creer<TAssociationCardinalDomaine>().release();
  TRef<IAvecConteneur> tenue(static_cast<IAvecConteneur*>(a));
  EXPECT_EQ(a->AjouterDomaine(7, d({2, 3})), d({2, 3}));
  EXPECT_EQ(a->AjouterDomaine(7, d({5})), d({2, 3, 5}));
  EXPECT_EQ(a->RetirerDomaine(7, d({3})), d({2, 5}));
  EXPECT_TRUE(a->RetirerDomaine(7, d({2, 5})).EstVide());
  EXPECT_FALSE(a->ContientCle(7));
}

std::vector<TypeCardinalDomaine> Entrees(std::initializer_list<std::pair<uint32_t, TypeDomaine>> AEntrees) {
  std::vector<TypeCardinalDomaine> r;
  for (const auto& [cle, domaine] : AEntrees) r.push_back(TypeCardinalDomaine{cle, domaine});
  return r;
}

TEST(AssociationCardinalDomaineTest, EnleverUnDomaineDeTousEtLesEntreesEnTableau) {
  auto* a = Creer<TAssociationCardinalDomaine>().release();
  TRef<IAvecConteneur> tenue(static_cast<IAvecConteneur*>(a));
  EXPECT_TRUE(a->ToArray().empty());
  const auto remplir = [&] {
    a->Vider();
    a->AjouterDomaine(9, d({1, 2, 3}));
    a->AjouterDomaine(4, d({2, 3}));
    a->AjouterDomaine(6, d({3, 40}));
  };
  remplir();
  EXPECT_EQ(a->ToArray(), Entrees({{4, d({2, 3})}, {6, d({3, 40})}, {9, d({1, 2, 3})}}));

  // The empty week set changes nothing.
  a->EnleverDomaineDeTous(DomaineVide);
  EXPECT_EQ(a->ToArray(), Entrees({{4, d({2, 3})}, {6, d({3, 40})}, {9, d({1, 2, 3})}}));
  // Exactly the weeks of key 4: that key goes, the others are reduced.
  a->EnleverDomaineDeTous(d({2, 3}));
  EXPECT_EQ(a->ToArray(), Entrees({{6, d({40})}, {9, d({1})}}));
  EXPECT_FALSE(a->ContientCle(4));
  EXPECT_EQ(a->Count(), 2);
  // The whole year removes every key.
  remplir();
  a->EnleverDomaineDeTous(DomaineAnneeComplete);
  EXPECT_TRUE(a->ToArray().empty());
  EXPECT_EQ(a->Count(), 0);
}

TEST(DureeTrajetTest, LaPlusGrandeParGenrePuisValeur) {
  struct Cas {
    TypeDureeTrajet Destination, Source, Attendu;
  };
  const Cas cas[] = {
      {{1, 3}, {1, 5}, {1, 5}},  {{1, 5}, {1, 3}, {1, 5}},       {{1, 9}, {2, 0}, {2, 0}},    {{1, 2}, {0, 7}, {1, 2}},
      {{1, 4}, {1, -6}, {1, 4}}, {{0, 0}, {255, -1}, {255, -1}}, {{1, -8}, {1, -2}, {1, -2}},
  };
  for (const Cas& c : cas) {
    TypeDureeTrajet t = c.Destination;
    MaxDureeTrajet(t, c.Source);
    EXPECT_EQ(t, c.Attendu) << int(c.Source.Genre) << "," << c.Source.Valeur << " into " << int(c.Destination.Genre)
                            << "," << c.Destination.Valeur;
  }
}

}  // namespace
}  // namespace korvo
