#include "http/OptionsWrapperCommunProduitsFichiersInternet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvo {
namespace {

TEST(OptionsWrapperFichiersInternet, TheWebFilesSetFromItsRecord) {
  ReinitialiserOptionsCommunProduitsFichiersInternet();
  TOptionsWrapperCommunProduitsFichiersInternet o;
  EXPECT_EQ(o.NomOptions(), "Options CommunProduits Fichiers Internet");
  std::vector<std::string> noms;
  for (const auto& d : o.Opts()) noms.push_back(d.Name);
  ASSERT_EQ(noms.size(), 13u);
  EXPECT_EQ(noms[0], "ActiverRegroupementJS");
  EXPECT_EQ(noms[5], "Offuscateur.ActiverOffuscateurJs");
  EXPECT_EQ(noms[12], "Offuscateur.MaxCaracteresLigne");
  o.Initialiser();
  ASSERT_EQ(o.GetNbOptions(), 13);
  int32_t numero = -1;
  for (int32_t i = 0; i < o.GetNbOptions(); ++i)
    if (o.GetStrIdentifiant(i) == "Offuscateur.SupprimerZonesDebug") numero = i;
  ASSERT_GE(numero, 0);
  EXPECT_EQ(o.GetStrDescription(numero), "Supprimer les zones DEBUG \"/*[IFDEBUG]*/\"");
  EXPECT_TRUE(o.EditerOptionNumero(numero, nullptr));  // a Boolean: toggled
  EXPECT_FALSE(o.GetEstValeurParDefaut(numero));
  o.Valider();
  EXPECT_TRUE(OptionsCommunProduitsFichiersInternet().Offuscateur.SupprimerZonesDebug);
  ReinitialiserOptionsCommunProduitsFichiersInternet();
}

}  // namespace
}  // namespace korvo
