// The selection content over a list of texts: row i is text i of the list as it stands, nothing outside it.
#include <gtest/gtest.h>

#include "ServeurGraphique/ImportUtilisateurs/Ecrans/KvSelecStd.h"

namespace korvo::tests {
namespace {

TEST(ContenuSelecStrings, LaLigneIEstLeTexteIDeLaListe) {
  TypeListeString classes;
  classes.Append("inetOrgPerson");
  classes.Append("person");
  TContenuSelecStrings contenu(classes);
  const auto texte = [&](int32_t ligne) {
    TypeFondCellule fond = cFondInchangeCellule;
    std::string t = "?";
    contenu.GetTexte(nullptr, 0, ligne, fond, t);
    return t;
  };
  EXPECT_EQ(contenu.NombreLignes(), 2);
  EXPECT_EQ(texte(0), "inetOrgPerson");
  EXPECT_EQ(texte(1), "person");
  EXPECT_EQ(texte(2), "");
  EXPECT_EQ(texte(-1), "");
  classes.Append("top");
  EXPECT_EQ(texte(2), "top");
  EXPECT_TRUE(contenu.LigneNonEditable(nullptr, 0));
}

}  // namespace
}  // namespace korvo::tests
