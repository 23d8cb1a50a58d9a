// Network utilities, random codes and the deferred action.
#include <gtest/gtest.h>

#include <set>

#include "AttenteBoucle.h"
#include "Librairies/ReseauKorvo/ActionDifferee.h"
#include "Librairies/ReseauKorvo/CustomCodage.h"
#include "Librairies/ReseauKorvo/UtilitairesReseau.h"

namespace korvo::tests {
namespace {

TEST(UtilitairesReseau, VerifierPortTcpUdp) {
  struct TCas {
    const char* Texte;
    TypeVerificationPort Attendu;
    int32_t Port;
  };
  const TCas cas[] = {{"0", VP_Invalide, 0},        {"1", VP_Reserve, 1},
                      {"49151", VP_Reserve, 49151}, {"49152", VP_Accepte, 49152},
                      {"65535", VP_Accepte, 65535}, {"65536", VP_Invalide, 0},
                      {"http", VP_Reserve, 80},     {"pas-un-service", VP_ServiceInconnu, 0},
                      {"-3", VP_Invalide, 0},       {"99999999999999999999", VP_Invalide, 0},
                      {"", VP_ServiceInconnu, 0}};
  for (const TCas& c : cas) {
    int32_t port = -1;
    EXPECT_EQ(VerifierPortTcpUdp(c.Texte, TypeDefinitionProtocole::TCP, port), c.Attendu) << c.Texte;
    EXPECT_EQ(port, c.Port) << c.Texte;
  }
  int32_t port = 0;
  EXPECT_EQ(VerifierPortTcpUdp("domain", TypeDefinitionProtocole::UDP, port), VP_Reserve);
  EXPECT_EQ(port, 53);
}

TEST(UtilitairesReseau, AdressesIPv4) {
  EXPECT_EQ(DecomposerAdresseIP("192.168.10.254"), (std::array<uint8_t, 4>{192, 168, 10, 254}));
  for (const char* invalide : {"", "1.2.3", "1.2.3.256", "a.b.c.d", "1.2.3.4 ", "::1", "1.2.3.4.5"}) {
    EXPECT_FALSE(EstAdresseIPValide(invalide)) << invalide;
    EXPECT_EQ(DecomposerAdresseIP(invalide), (std::array<uint8_t, 4>{})) << invalide;
  }
  EXPECT_TRUE(EstAdresseIPValide("0.0.0.0"));
  EXPECT_TRUE(EstAdresseLocale("127.0.0.1"));
  EXPECT_FALSE(EstAdresseLocale("pas une adresse"));
  for (const std::string& a : ListerAdressesIpLocales()) EXPECT_TRUE(EstAdresseLocale(a)) << a;
  EXPECT_FALSE(GetNomDnsMachine().empty());
  const TIPEndPoint point(0x7F000001, 49500);
  EXPECT_EQ(point.Texte(), "127.0.0.1:49500");
  EXPECT_EQ(point.TexteAdresse(), "127.0.0.1");
}

TEST(UtilitairesReseau, TexteStatutConnexion) {
  EXPECT_EQ(TexteStatutConnexion(AutoriseModif), "Connecté en modification");
  EXPECT_EQ(TexteStatutConnexion(AutoriseModifRestreinte), "Connecté en modification");
  EXPECT_EQ(TexteStatutConnexion(AutoriseConsult), "Connecté en consultation");
  for (TypeStatutConnection s : {NonAutorise, DemandeInvite, DemandeAdmin})
    EXPECT_EQ(TexteStatutConnexion(s), "Connexion en cours");
  EXPECT_EQ(TexteStatutConnexion(DemandeModif), "");
}

TEST(CustomCodage, GetRandomString) {
  EXPECT_EQ(TCustomCodage::GetRandomString(0, false, true, true), "");
  EXPECT_EQ(TCustomCodage::GetRandomString(-4, false, true, true), "");
  const std::string majuscules = TCustomCodage::AlphabetMajuscules;
  const std::string tout = majuscules + TCustomCodage::AlphabetChiffres + TCustomCodage::AlphabetMinuscules;
  std::set<char> vus;
  for (int i = 0; i < 200; ++i) {
    const std::string code = TCustomCodage::GetRandomString(12, false, true, true);
    ASSERT_EQ(code.size(), 12u);
    for (char c : code) {
      EXPECT_NE(tout.find(c), std::string::npos);
      vus.insert(c);
    }
  }
  EXPECT_EQ(vus.size(), tout.size());  // 2,400 draws reach each of the 51 characters
  for (char c : TCustomCodage::GetRandomString(40, false, false, false))
    EXPECT_NE(majuscules.find(c), std::string::npos);
  const std::string unique = TCustomCodage::GetRandomString(21, true, false, false);
  EXPECT_EQ(std::set<char>(unique.begin(), unique.end()).size(), 21u);
  // At the alphabet's length or beyond, repetition is allowed.
  EXPECT_EQ(TCustomCodage::GetRandomString(30, true, false, false).size(), 30u);
}

TEST(ActionDifferee, ChaqueArmementRepousseLeLancement) {
  int lancements = 0;
  TActionDifferee action(60, [&] { ++lancements; });
  const auto debut = std::chrono::steady_clock::now();
  action.ArmerLancement();
  AttendreQue([] { return false; }, std::chrono::milliseconds(30));
  action.ArmerLancement();
  ASSERT_TRUE(AttendreQue([&] { return lancements == 1; }, std::chrono::seconds(5)));
  EXPECT_GE(std::chrono::steady_clock::now() - debut, std::chrono::milliseconds(85));
  AttendreQue([] { return false; }, std::chrono::milliseconds(100));
  EXPECT_EQ(lancements, 1);
  EXPECT_FALSE(action.EstArmee());
}

}  // namespace
}  // namespace korvo::tests
