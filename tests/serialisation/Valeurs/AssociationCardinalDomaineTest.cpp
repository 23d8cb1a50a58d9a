// The week-set association: the order of its values and the union and difference of a key's weeks.
#include <gtest/gtest.h>

#include <initializer_list>

#include "serialisation/Valeurs/AssociationCardinalDomaine.h"

namespace korvo {
namespace {

TEST(AssociationCardinalDomaineTest, DomainesParCle) {
  const auto d = [](std::initializer_list<int> semaines) {
    TypeDomaine r;
    for (int s : semaines) r.AjouterSemaine(s);
    return r;
  };
  EXPECT_LT(TOrdreDomaineAssociation::Comparer(d({3}), d({5})), 0);
  EXPECT_LT(TOrdreDomaineAssociation::Comparer(d({1, 9}), d({2})), 0);
  EXPECT_EQ(TOrdreDomaineAssociation::Comparer(d({4}), d({4})), 0);

  auto* a = Creer<TAssociationCardinalDomaine>();
  TRef<IAvecConteneur> tenue(static_cast<IAvecConteneur*>(a));
  EXPECT_EQ(a->AjouterDomaine(7, d({2, 3})), d({2, 3}));
  EXPECT_EQ(a->AjouterDomaine(7, d({5})), d({2, 3, 5}));
  EXPECT_EQ(a->RetirerDomaine(7, d({3})), d({2, 5}));
  EXPECT_TRUE(a->RetirerDomaine(7, d({2, 5})).EstVide());
  EXPECT_FALSE(a->ContientCle(7));
}

}  // namespace
}  // namespace korvo
