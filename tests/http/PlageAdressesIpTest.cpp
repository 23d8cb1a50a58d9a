#include "http/PlageAdressesIp.h"

#include <gtest/gtest.h>

#include "serialisation/Erreur.h"

namespace korvo {
namespace {

std::string Texte(const std::unique_ptr<TIPAddress>& a) { return a ? a->ToString() : "nil"; }

TEST(IPAddress, Parse) {
  struct TCas {
    const char* Texte;
    const char* Attendu;  // dotted form, or "nil"
  };
  const TCas cas[] = {
      {"192.168. 1.7", "192.168.1.7"},  // blanks removed
      {" 10.0.0.1 ", "10.0.0.1"},
      {"255.255.255.255", "255.255.255.255"},
      {"0.0.0.0", "0.0.0.0"},
      {"256.1.1.1", "nil"},
      {"", "nil"},
      {"10.1", "nil"},       // only dotted quads
      {"010.0.0.1", "nil"},  // no octal octet
      {"0x0A.0.0.1", "nil"},
      {"10.0.0.1.5", "nil"},
      {"10.0.0.1x", "nil"},
      {"::1", "nil"},
  };
  for (const TCas& c : cas) EXPECT_EQ(Texte(TIPAddress::Parse(c.Texte)), c.Attendu) << c.Texte;

  uint32_t a = 9, b = 9, c = 9, d = 9;
  EXPECT_TRUE(TIPAddress::Parse("1.2.3.4", a, b, c, d));
  EXPECT_EQ((std::vector<uint32_t>{a, b, c, d}), (std::vector<uint32_t>{1, 2, 3, 4}));
  EXPECT_FALSE(TIPAddress::Parse("1.2.3", a, b, c, d));
  EXPECT_EQ((std::vector<uint32_t>{a, b, c, d}), (std::vector<uint32_t>{0, 0, 0, 0}));

  std::string formattee;
  EXPECT_EQ(TIPAddress::TryParse(" 10.0.0.1 ", formattee), nullptr);
  EXPECT_EQ(formattee, "10.0.0.1");
  TRef<IErreur> erreur = TIPAddress::TryParse("abc");
  ASSERT_NE(erreur, nullptr);
  EXPECT_TRUE(erreur->EstErreur());
  EXPECT_EQ(erreur->GetTexte(), "la chaîne abc n'est pas une adresse valide");
}

TEST(IPAddress, ValuesAndByteOrder) {
  EXPECT_EQ(TIPAddress::Any()->ToString(), "0.0.0.0");
  EXPECT_EQ(TIPAddress::Broadcast()->ToString(), "255.255.255.255");
  EXPECT_TRUE(TIPAddress::Loopback()->IsLoopback());
  EXPECT_TRUE(TIPAddress::Parse("127.1.2.3")->IsLoopback());
  EXPECT_FALSE(TIPAddress::Parse("128.0.0.1")->IsLoopback());
  TIPAddress octets(TypeAddressIPV4InBytes{192, 168, 1, 7});
  EXPECT_EQ(octets.ToString(), "192.168.1.7");
  EXPECT_EQ(octets.GetAddressBytes(), (TypeAddressIPV4InBytes{192, 168, 1, 7}));
  EXPECT_EQ(octets.AddressFamily(), 2);
  EXPECT_EQ(TIPAddress::EnChaine(octets.Address()), "192.168.1.7");
  auto meme = TIPAddress::Parse("192.168.1.7");
  EXPECT_TRUE(TIPAddress::Equal(&octets, meme.get()));
  EXPECT_FALSE(TIPAddress::Equal(nullptr, nullptr));
  EXPECT_FALSE(TIPAddress::Equal(&octets, nullptr));
  EXPECT_EQ(TIPAddress::HostToNetworkOrder(uint16_t{0x1234}), 0x3412);
  EXPECT_EQ(TIPAddress::HostToNetworkOrder(uint32_t{0x01020304}), 0x04030201);
  EXPECT_EQ(TIPAddress::NetworkToHostOrder(uint32_t{0xFF000000}), 0xFF);
  EXPECT_EQ(TIPAddress::HostToNetworkOrder(int64_t{0x0102030405060708}), 0x0807060504030201);
  EXPECT_EQ(TIPAddress::NetworkToHostOrder(uint16_t{0x00FF}), 0xFF00);
}

TEST(PlagesAdressesIp, AllowLists) {
  struct TCas {
    const char* Plages;
    bool Reussi;
    const char* EnChaine;
    std::vector<std::pair<const char*, bool>> Adresses;
  };
  const TCas cas[] = {
      {"10.0.0.1-10.0.0.50;192.168.1.7",
       true,
       "10.0.0.1-10.0.0.50;192.168.1.7;",
       {{"10.0.0.1", true},
        {"10.0.0.50", true},
        {"192.168.1.7", true},
        {"10.0.0.51", false},
        {"192.168.1.8", false},
        {"10.0.0.0", false}}},
      {"10.0.0.1-200.0.0.1", true, "10.0.0.1-200.0.0.1;", {{"150.1.2.3", true}, {"200.0.0.2", false}}},
      {"bad;10.0.0.1", false, "\"\";\"\";", {{"10.0.0.1", false}}},
      {"10.0.0.1; bad; 10.0.0.2", false, "10.0.0.1;\"\";\"\";", {{"10.0.0.1", true}, {"10.0.0.2", false}}},
      {"10.0.0.1;;10.0.0.2", false, "10.0.0.1;\"\";\"\";", {{"10.0.0.2", false}}},
      {"10.0.0.1;", true, "10.0.0.1;", {{"10.0.0.1", true}}},
      {"", true, "", {{"10.0.0.1", false}}},
      {"10.0.0.9-10.0.0.1", true, "10.0.0.9-10.0.0.1;", {{"10.0.0.5", false}}},
      {"10.0.0.1-bad", false, "\"\";", {{"10.0.0.1", false}}},
  };
  for (const TCas& c : cas) {
    TPlagesAdressesIp plages;
    EXPECT_EQ(plages.Initialiser(c.Plages), c.Reussi) << c.Plages;
    EXPECT_EQ(plages.EnChaine(), c.EnChaine) << c.Plages;
    for (const auto& [adresse, contenue] : c.Adresses)
      EXPECT_EQ(plages.Contient(TIPAddress::Parse(adresse).get()), contenue) << c.Plages << " " << adresse;
    EXPECT_FALSE(plages.Contient(nullptr));
  }
}

TEST(PlagesAdressesIp, RangeFromAddresses) {
  TPlageAdressesIp plage;
  EXPECT_EQ(plage.EnChaine(), "\"\"");
  auto a = TIPAddress::Parse("10.0.0.1");
  auto b = TIPAddress::Parse("10.0.0.3");
  EXPECT_TRUE(plage.Initialiser(*a));
  EXPECT_EQ(plage.EnChaine(), "10.0.0.1");
  EXPECT_TRUE(plage.Initialiser(*a, *b));
  EXPECT_EQ(plage.EnChaine(), "10.0.0.1-10.0.0.3");
  EXPECT_TRUE(plage.Contient(TIPAddress::Parse("10.0.0.2").get()));
  a.reset();  // the bounds are copies
  EXPECT_EQ(plage.Debut()->ToString(), "10.0.0.1");
}

}  // namespace
}  // namespace korvo
