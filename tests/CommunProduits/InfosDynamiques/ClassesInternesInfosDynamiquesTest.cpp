// The parsed feed without network: lookup3's published values, the audiences, the items and menu entries kept or
// dropped, the counts per audience, the read marks by login and the feed status of the session.
#include "CommunProduits/InfosDynamiques/ClassesInternesInfosDynamiques.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

#include "CommunProduits/InfosDynamiques/HachageLookup3.h"
#include "CommunProduits/InfosDynamiques/InfosDynamiques.h"
#include "DossierTemporaire.h"
#include "Librairies/LibrairiesKorvo/Registre.h"

namespace korvo {
namespace {

constexpr TypeEnsCibleInfosDyn Prof = EnsCible(TypeCibleInfosDyn::CID_Professeur);
constexpr TypeEnsCibleInfosDyn Admin = EnsCible(TypeCibleInfosDyn::CID_Administrateur);
constexpr TypeEnsCibleInfosDyn Tous = EnsCible(TypeCibleInfosDyn::CID_Tous);

TEST(HachageLookup3, ValeursPubliees) {
  struct TCas {
    std::string Cle;
    uint32_t Initiale, Attendu;
  };
  const TCas cas[] = {
      {"", 0, 0xdeadbeef},
      {"", 0xdeadbeef, 0xbd5b7dde},
      {"Four score and seven years ago", 0, 0x17770551},
      {"Four score and seven years ago", 1, 0xcd628161},
  };
  for (const auto& c : cas) EXPECT_EQ(hashlittle(c.Cle, c.Initiale), c.Attendu) << c.Cle << " " << c.Initiale;
  // Unaligned bytes hash the same.
  const std::string decale = "xFour score and seven years ago";
  EXPECT_EQ(hashlittle(decale.data() + 1, decale.size() - 1, 0), 0x17770551u);
}

TEST(CiblesInfosDyn, Conversion) {
  struct TCas {
    std::string Texte;
    TypeEnsCibleInfosDyn Attendu;
  };
  const TCas cas[] = {
      {"prof, admin", Prof},  // the blank stays in " admin"
      {"PROF", Prof},
      {"prof,admin", static_cast<TypeEnsCibleInfosDyn>(Prof | Admin)},
      {"tous,spr,consultant,autre", static_cast<TypeEnsCibleInfosDyn>(Tous | EnsCible(TypeCibleInfosDyn::CID_SPR) |
                                                                      EnsCible(TypeCibleInfosDyn::CID_Consultant) |
                                                                      EnsCible(TypeCibleInfosDyn::CID_Autre))},
      {"", 0},
      {"eleve,,", 0},
  };
  for (const auto& c : cas) {
    TypeEnsCibleInfosDyn e = 0xFF;
    EXPECT_EQ(ConvertStrToEnsCibleInfosDyn(c.Texte, e), c.Attendu != 0) << c.Texte;
    EXPECT_EQ(e, c.Attendu) << c.Texte;
  }
}

const char* const Canal = R"(<channel>
  <item><guid>a</guid><description>&lt;p&gt;A&lt;/p&gt;</description><priority>2</priority><target>prof, admin</target><category>c</category></item>
  <item><guid>b</guid><description>B</description></item>
  <item><description>C</description><target>tous</target></item>
  <item><guid>d</guid><description>D</description><priority>x</priority><target>admin</target></item>
  <item><guid>e</guid><description>E</description><target>tous</target></item>
</channel>)";

TEST(MessagesRSS, ItemsGardesOuEcartes) {
  auto doc = TDocumentXml::Charger(Canal);
  TMessagesRSS messages;
  std::vector<std::string> ids;
  messages.LoadFromXML(doc->Racine(), &ids);
  ASSERT_EQ(messages.Count(), 3u);
  EXPECT_EQ(ids, (std::vector<std::string>{"a", "d", "e"}));
  const TMessageRSS& a = *messages.Items()[0];
  EXPECT_EQ(a.FHTML, "<p>A</p>");
  EXPECT_EQ(a.FPriorite, 2);
  EXPECT_EQ(a.FCategorie, "c");
  EXPECT_EQ(a.FCibles, Prof);
  EXPECT_EQ(messages.Items()[1]->FPriorite, 0);
  EXPECT_EQ(messages.CompterMessagesPourCible(Prof), 2);   // a and e ("tous")
  EXPECT_EQ(messages.CompterMessagesPourCible(Admin), 2);  // d and e
  EXPECT_EQ(messages.CompterMessagesPourCible(0), 1);
  TMessageRSS seul;
  auto sansCible = TDocumentXml::Charger("<item><guid>z</guid><description>Z</description></item>");
  try {
    seul.LoadFromXML(sansCible->Racine());
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Données insuffisantes pour afficher le message correctement");
  }
}

TEST(MenusRSS, EntreesEtSousMenus) {
  auto doc = TDocumentXml::Charger(R"(<menus>
    <menu><title>Site</title><link>https://www.korvo.fr/</link></menu>
    <menu><title>Profs</title><link>https://p/</link><target>prof</target></menu>
    <menu><title>Sans lien</title></menu>
    <menu><link>https://sans-titre/</link></menu>
    <menu><title>Sous</title><menus><menu><title>A</title><link>https://a/</link><target>admin</target></menu></menus></menu>
  </menus>)");
  TMenusRSS menus;
  menus.LoadFromXML(doc->Racine());
  ASSERT_EQ(menus.Count(), 3u);
  EXPECT_EQ(menus.Items()[0]->FCibles, EnsToutesCibles);
  EXPECT_EQ(menus.Items()[1]->FCibles, Prof);
  ASSERT_TRUE(menus.Items()[2]->FMenus);
  EXPECT_EQ(menus.Items()[2]->FCibles, EnsToutesCibles);
  EXPECT_EQ(menus.CompterMenusPourCible(Prof), 3);   // Site, Profs, Sous
  EXPECT_EQ(menus.CompterMenusPourCible(Admin), 3);  // Site, Sous, A
}

TEST(MenusRSS, ProfondeurBornee) {
  std::string xml = "<menu><title>f</title><link>https://f/</link></menu>";
  for (int i = 0; i < 50; ++i) xml = "<menu><title>n</title><menus>" + xml + "</menus></menu>";
  auto doc = TDocumentXml::Charger("<menus>" + xml + "</menus>");
  TMenusRSS menus;
  menus.LoadFromXML(doc->Racine());
  int profondeur = 0;
  for (const TMenusRSS* m = &menus; m && m->Count(); m = m->Items()[0]->FMenus.get()) ++profondeur;
  EXPECT_LE(profondeur, TMenusRSS::ProfondeurMaximum);
}

TEST(UsersMessagesLus, ParLoginEtFiltre) {
  const TypeLoginChiffre jean = TypeLoginChiffre::De("jean"), paul = TypeLoginChiffre::De("paul");
  auto doc =
      TDocumentXml::Charger("<users><user login=\"" + jean.VersChaine() +
                            "\"><item_guid>a</item_guid><item_guid>b</item_guid><item_guid/></user>"
                            "<user login=\"zz\"><item_guid>a</item_guid></user>"
                            "<user login=\"" +
                            paul.VersChaine() +
                            "\"><item_guid>b</item_guid></user>"
                            "<user login=\"" +
                            jean.VersChaine() + "\"><item_guid>c</item_guid><item_guid>a</item_guid></user></users>");
  TUsersMessagesLus lus;
  const std::vector<std::string> liste{"a", "b"};
  lus.LoadFromXML(doc->Racine(), &liste);
  ASSERT_EQ(lus.Count(), 2u);
  // The later element of a login replaces the earlier one.
  ASSERT_TRUE(lus.GetUserMessagesLus(TypeLoginChiffre::De("jean")));
  EXPECT_EQ(lus.GetUserMessagesLus(jean)->FIdentifiants, (std::vector<std::string>{"a"}));
  EXPECT_FALSE(lus.GetUserMessagesLus(paul)->EstMessageNonLu("b"));
  EXPECT_TRUE(lus.GetUserMessagesLus(paul)->EstMessageNonLu("a"));
  EXPECT_EQ(lus.GetUserMessagesLus(TypeLoginChiffre::De("autre")), nullptr);
  // Written back and read again.
  TDocumentXml cache;
  cache.SetRacine(cache.CreerElement("cache_infosdyn"));
  lus.EcrireXML(cache.Racine());
  TUserMessagesLus nouveau;
  nouveau.FLogin = TypeLoginChiffre::De("marie");
  nouveau.FIdentifiants = {"x"};
  TUsersMessagesLus::AjouterUser(cache, nouveau);
  lus.GetUserMessagesLus(paul)->ModifierXML(cache, {"y"});
  TUsersMessagesLus relus;
  relus.LoadFromXML(cache.Noeud().SelectionnerUn("/cache_infosdyn/users"));
  ASSERT_EQ(relus.Count(), 3u);
  EXPECT_EQ(relus.GetUserMessagesLus(paul)->FIdentifiants, (std::vector<std::string>{"b", "y"}));
  EXPECT_EQ(relus.GetUserMessagesLus(nouveau.FLogin)->FIdentifiants, (std::vector<std::string>{"x"}));
}

TEST(ComparateurLoginsChiffres, HachageDuTexteClair) {
  const TypeLoginChiffre jean = TypeLoginChiffre::De("jean");
  EXPECT_EQ(TComparateurLoginsChiffres::Hacher(jean), hashlittle("jean", 0));
  EXPECT_TRUE(TComparateurLoginsChiffres::Egaux(jean, TypeLoginChiffre::De("jean")));
  EXPECT_FALSE(TComparateurLoginsChiffres::Egaux(jean, TypeLoginChiffre::De("JEAN")));
  TypeLoginChiffre illisible;
  illisible.DepuisOctets({1, 2, 3}, kModeLogin);
  try {
    TComparateurLoginsChiffres::Hacher(illisible);
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Erreur de déchiffrement.");
  }
}

class StatutInfosDynamiques : public testing::Test {
 protected:
  void SetUp() override {
    setenv("KORVO_DOSSIER_CONFIGURATION", FDossier.Chemin().c_str(), 1);
    InitialiserRegistre(TypeVersion::Create({24, 1, 3}, "ZkServeur"));
  }
  void TearDown() override { unsetenv("KORVO_DOSSIER_CONFIGURATION"); }
  tests::DossierTemporaire FDossier;
};

TEST_F(StatutInfosDynamiques, LectureEtEcriture) {
  const std::pair<std::string, int32_t> lectures[] = {{"", 2},  {"0", 0},  {"1", 1}, {"2", 2},
                                                      {"7", 2}, {"-1", 2}, {"x", 2}};
  for (const auto& [valeur, attendu] : lectures) {
    EcrireValeurSession(ValeurSessionInfosDynamiques, valeur);
    EXPECT_EQ(TInfosDynamiques::LireStatut(), attendu) << valeur;
  }
  const std::pair<int32_t, std::string> ecritures[] = {{-1, "2"}, {0, "0"}, {1, "1"}, {3, "2"}};
  for (const auto& [statut, attendu] : ecritures) {
    TInfosDynamiques::EcrireStatut(statut);
    EXPECT_EQ(LireValeurSession(ValeurSessionInfosDynamiques), attendu) << statut;
  }
}

}  // namespace
}  // namespace korvo
