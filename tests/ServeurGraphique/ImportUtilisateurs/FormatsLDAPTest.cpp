// The saved settings of an LDAP import: a version 1 format (clear login, password in the older cipher) and a version
// 2 one are read and written back as version 3 with the password sealed; no password is kept unless it is to be
// remembered; the chosen classes and the filter of a table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BaseUTIEssai.h"
#include "DossierTemporaire.h"
#include "Librairies/LibrairiesKorvo/Cryptographie/ChiffrementKorvo.h"
#include "ServeurGraphique/ImportUtilisateurs/ImportSimulationLDAP.h"

namespace korvo::tests {
namespace {

class FormatsLDAP : public ::testing::Test {
 protected:
  DossierTemporaire dossier;
  TCleInstallationEssai cle{dossier.Chemin()};
  TViewImportSimulationLDAP vue;
  TViewSourceImportLDAP& ldap = *vue.ViewSourceLDAP();
};

std::vector<uint8_t> AncienChiffre(const std::string& ascii) {
  std::vector<uint8_t> utf16;
  for (const char c : ascii) {
    utf16.push_back(static_cast<uint8_t>(c));
    utf16.push_back(0);
  }
  // The wide string with its terminating NUL, as the older writer kept it.
  utf16.insert(utf16.end(), {0, 0});
  return ChiffrerKorvo(utf16);
}

TEST_F(FormatsLDAP, UneVersion1EstLueEtReecriteEnVersion3Scellee) {
  TProprietes v1;
  v1.Affecter("URL", TypeValeurProp("LDAP://annuaire/"));
  v1.Affecter("RACINE", TypeValeurProp("dc=ecole,dc=test"));
  v1.Affecter("LOGIN", TypeValeurProp("cn=admin,dc=ecole,dc=test"));
  v1.Affecter("MEMORISERMDP", TypeValeurProp(true));
  v1.Affecter("PWD", TypeValeurProp::Blob(AncienChiffre("Secret 1")));
  v1.Affecter("ANONYME", TypeValeurProp(false));
  vue.LireOptions(v1);
  EXPECT_EQ(ldap.FURLServeur, "LDAP://annuaire/");
  EXPECT_EQ(ldap.FRacine, "dc=ecole,dc=test");
  EXPECT_EQ(ldap.FLogin.ValeurEnClair(), "cn=admin,dc=ecole,dc=test");
  EXPECT_EQ(ldap.FLogin.ModeComparaison(), 0u);
  EXPECT_EQ(ldap.FPwd.ValeurEnClair(), "Secret 1");
  EXPECT_EQ(ldap.FPwd.Forme(), FMP_Scelle);
  EXPECT_FALSE(ldap.FAnonyme);

  TProprietes v3;
  vue.EcrireOptions(v3);
  EXPECT_EQ(v3.Get("VERSION", int32_t{0}), 3);
  const std::string pwd = v3.Get("PWD", std::string());
  EXPECT_EQ(pwd.find("Secret"), std::string::npos);
  TypeMotDePasseChiffre lu;
  ASSERT_TRUE(lu.DepuisChaine(pwd));
  EXPECT_EQ(lu.Forme(), FMP_Scelle);
  EXPECT_NE(v3.Get("LOGIN", std::string()), "cn=admin,dc=ecole,dc=test");

  TViewImportSimulationLDAP relue;
  relue.LireOptions(v3);
  EXPECT_EQ(relue.ViewSourceLDAP()->FLogin.ValeurEnClair(), "cn=admin,dc=ecole,dc=test");
  EXPECT_EQ(relue.ViewSourceLDAP()->FPwd.ValeurEnClair(), "Secret 1");
  EXPECT_FALSE(relue.ViewSourceLDAP()->FAnonyme);
}

TEST_F(FormatsLDAP, UneVersion2EstLueLeMotDePasseScelleEnMemoire) {
  TypeLoginChiffre login = TypeLoginChiffre::De("uid=lecteur", 0);
  TypeMotDePasseChiffre reversible;
  reversible.Affecter("Secret 2");
  TProprietes v2;
  v2.Affecter("VERSION", TypeValeurProp(int32_t{2}));
  v2.Affecter("LOGIN", TypeValeurProp(login.VersChaine()));
  v2.Affecter("MEMORISERMDP", TypeValeurProp(true));
  v2.Affecter("PWD", TypeValeurProp(reversible.VersChaine()));
  vue.LireOptions(v2);
  EXPECT_EQ(ldap.FLogin.ValeurEnClair(), "uid=lecteur");
  EXPECT_EQ(ldap.FPwd.Forme(), FMP_Scelle);
  EXPECT_EQ(ldap.FPwd.ValeurEnClair(), "Secret 2");
  EXPECT_TRUE(ldap.FAnonyme);  // missing: anonymous
}

TEST_F(FormatsLDAP, SansMemoriserLeMotDePasseIlNEstNiLuNiEcrit) {
  TProprietes format;
  format.Affecter("VERSION", TypeValeurProp(int32_t{3}));
  format.Affecter("MEMORISERMDP", TypeValeurProp(false));
  TypeMotDePasseChiffre scelle;
  scelle.AffecterScelle("Secret 3");
  format.Affecter("PWD", TypeValeurProp(scelle.VersChaine()));
  vue.LireOptions(format);
  EXPECT_TRUE(ldap.FPwd.EstVide());
  ldap.FPwd.AffecterScelle("Secret 4");
  vue.EcrireOptions(format);
  EXPECT_FALSE(format.ProprieteExiste("PWD"));
  ldap.FMemoPwd = true;
  vue.EcrireOptions(format);
  EXPECT_TRUE(format.ProprieteExiste("PWD"));
}

TEST_F(FormatsLDAP, LesClassesChoisiesEtLeFiltreDUneTable) {
  TProprietes racine;
  ldap.FObjet.Append("person");
  ldap.FObjet.Append("inetOrgPerson");
  ldap.FObjet.Append("posixAccount");
  ldap.FFiltre = "uid=a*";
  vue.EcrireOptionsTable(racine, "Users");
  ldap.FObjet.Clear();
  ldap.FObjet.Append("inetOrgPerson");
  vue.EcrireOptionsTable(racine, "Users");
  EXPECT_EQ(racine.Get("REQUETES.OBJET_Users_0", std::string()), "inetOrgPerson");
  EXPECT_FALSE(racine.ProprieteExiste("REQUETES.OBJET_Users_1"));
  EXPECT_FALSE(racine.ProprieteExiste("REQUETES.OBJET_Users_2"));
  EXPECT_EQ(racine.Get("REQUETES.FILTRE_Users", std::string()), "uid=a*");

  TViewImportSimulationLDAP relue;
  relue.LireOptionsTable(racine, "Users");
  EXPECT_EQ(relue.ViewSourceLDAP()->FObjet.Count(), 1);
  EXPECT_EQ(relue.ViewSourceLDAP()->FObjet.GetVal(0), "inetOrgPerson");
  EXPECT_EQ(relue.ViewSourceLDAP()->FFiltre, "uid=a*");
}

}  // namespace
}  // namespace korvo::tests
