// The identifiers of a web session: byte-exact fixtures from the layouts, the modes, the decimal forms, the
// failures, the JSON form and the exception's registration.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/MetaInfo.h"
#include "OpenSSLDirect.h"
#include "http/clientweb/ClientWeb.h"
#include "http/clientweb/CryptageXml.h"
#include "serialisation/BinaryFormatter.h"

namespace korvo {
namespace {

using namespace korvo::tests;

constexpr const char* kCle = "00112233445566778899AABBCCDDEEFF";
constexpr const char* kAlea = "Zq8PmW2xLk4Rt7Yb";

TJSONPtr Session(bool commun, std::string cle = kCle) {
  TJSONPtr json = TJSONUtilitaire::Parse(R"({"NumeroSession": 42, "Alea": ")" + std::string(kAlea) + R"(", "Cle": ")" +
                                         cle + "\"" + (commun ? R"(, "ChiffCom": true)" : "") + "}");
  return json;
}

Octets Petit(uint32_t v) {
  return {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16),
          static_cast<uint8_t>(v >> 24)};
}

TEST(CryptageXml, ChaqueModeDonneLeTexteDesGabarits) {
  Octets cleSession(16);
  HexaEnOctets(kCle, cleSession.data(), 16);
  const uint32_t ident = 123456789;
  // Per table: RC4 under MD5(table + session key digits), check over Alea + decimal + table.
  {
    TCryptageXml cryptage(Session(false).get(), true);
    const std::string table = "TTableCours";
    const std::string attendu =
        Hexa(Md5(std::string(kAlea) + "123456789" + table)).substr(0, 4) + Hexa(Rc4(Md5(table + kCle), Petit(ident)));
    EXPECT_EQ(cryptage.ChiffrementIdent(ident, table), attendu);
    EXPECT_EQ(cryptage.ChiffrementIdent(ident, table), attendu);  // the key stream restarts for every identifier
    EXPECT_EQ(cryptage.DeChiffrementIdent(attendu, table), ident);
  }
  // Common: the session key, the check without the table.
  {
    TCryptageXml cryptage(Session(true).get(), true);
    const std::string attendu =
        Hexa(Md5(std::string(kAlea) + "123456789")).substr(0, 4) + Hexa(Rc4(cleSession, Petit(ident)));
    EXPECT_EQ(cryptage.ChiffrementIdent(ident, "TTableCours"), attendu);
    EXPECT_EQ(cryptage.DeChiffrementIdent(attendu, "TTableSalles"), ident);
  }
}

TEST(CryptageXml, CleParTableDeriveeUneFois) {
  for (const bool commun : {false, true}) {
    TCryptageXml cryptage(Session(commun).get(), true);
    std::string premiers[3];
    for (uint32_t ident = 1; ident <= 300; ++ident) {
      const std::string table = "TTable" + std::to_string(ident % 3);
      const std::string chiffre = cryptage.ChiffrementIdent(ident, table);
      if (ident <= 3) premiers[ident % 3] = chiffre;
      EXPECT_EQ(cryptage.DeChiffrementIdent(chiffre, table), ident);
    }
    EXPECT_EQ(cryptage.NombreChiffreursTables(), commun ? 0u : 3u);
    // The kept keys give what a fresh derivation gives.
    TCryptageXml neuve(Session(commun).get(), true);
    for (uint32_t ident = 1; ident <= 3; ++ident)
      EXPECT_EQ(neuve.ChiffrementIdent(ident, "TTable" + std::to_string(ident % 3)), premiers[ident % 3]);
  }
}

TEST(CryptageXml, TableEtrangereRefuseeParTableAcceptteeEnCommun) {
  for (const bool commun : {false, true}) {
    TCryptageXml cryptage(Session(commun).get(), true);
    const std::string chiffre = cryptage.ChiffrementIdent(4711, "TTableCours");
    if (commun) {
      EXPECT_EQ(cryptage.DeChiffrementIdent(chiffre, "TTableSalles"), 4711u);
    } else {
      try {
        cryptage.DeChiffrementIdent(chiffre, "TTableSalles");
        ADD_FAILURE() << "deciphered with another table's key";
      } catch (const EExceptionCryptageDechiffrement& e) {
        EXPECT_STREQ(e.what(), "DeChiffrementIdent");
      }
    }
  }
}

TEST(CryptageXml, ZeroNegatifsEtControleSansCasse) {
  TCryptageXml cryptage(Session(false).get(), true);
  EXPECT_EQ(cryptage.ChiffrementIdent(0, "T"), "0");
  EXPECT_EQ(cryptage.DeChiffrementIdent("0", "T"), 0u);
  EXPECT_EQ(cryptage.DeChiffrementIdent("-7", "T"), 0u);
  EXPECT_EQ(cryptage.DeChiffrementIdent("-", "T"), 0u);
  // The check digits in lower case still decipher (they hold letters for this identifier and table).
  for (uint32_t ident = 1; ident < 200; ++ident) {
    std::string chiffre = cryptage.ChiffrementIdent(ident, "TTableCours");
    ASSERT_EQ(chiffre.size(), 12u);
    bool lettre = false;
    for (size_t i = 0; i < 4; ++i)
      if (chiffre[i] >= 'A' && chiffre[i] <= 'F') {
        chiffre[i] = static_cast<char>(chiffre[i] - 'A' + 'a');
        lettre = true;
      }
    if (!lettre) continue;
    EXPECT_EQ(cryptage.DeChiffrementIdent(chiffre, "TTableCours"), ident) << chiffre;
    return;
  }
  FAIL() << "no check with a letter";
}

TEST(CryptageXml, TextesMalFormesLevent) {
  TCryptageXml cryptage(Session(false).get(), true);
  const std::string bon = cryptage.ChiffrementIdent(99, "T");
  std::string controleFaux = bon;
  controleFaux[0] = controleFaux[0] == '0' ? '1' : '0';
  const std::string cas[] = {
      "",           "1",    "ABCD", bon.substr(0, 11), bon.substr(0, 4) + "ZZZZZZZZ", bon.substr(0, 4) + "0000000g",
      controleFaux, "12345"};
  for (const std::string& texte : cas)
    EXPECT_THROW(cryptage.DeChiffrementIdent(texte, "T"), EExceptionCryptageDechiffrement) << texte;
}

TEST(CryptageXml, InactifEnDecimal) {
  TCryptageXml cryptage(7, true, false);
  EXPECT_EQ(cryptage.ChiffrementIdent(0, "T"), "0");
  EXPECT_EQ(cryptage.ChiffrementIdent(4294967295u, "T"), "4294967295");
  EXPECT_EQ(cryptage.DeChiffrementIdent("4294967295", "T"), 4294967295u);
  EXPECT_EQ(cryptage.DeChiffrementIdent("-7", "T"), 0u);
  for (const char* faux : {"", "12a", "4294967296", "ABCD12345678"})
    EXPECT_THROW(cryptage.DeChiffrementIdent(faux, "T"), EConvertError) << faux;
}

TEST(CryptageXml, NouvelleSessionEtSaFormeJSON) {
  TCryptageXml a(1234, false, true);
  EXPECT_EQ(a.AleaHashMD5().size(), 16u);
  for (char c : a.AleaHashMD5()) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)));
  TJSONPtr json = a.SerialiserJSON();
  EXPECT_EQ(json->dump().substr(0, 16), R"({"NumeroSession")");
  EXPECT_EQ((*json)["NumeroSession"], 1234);
  EXPECT_EQ((*json)["Alea"], a.AleaHashMD5());
  EXPECT_EQ((*json)["Cle"].get<std::string>().size(), 32u);
  EXPECT_EQ((*json)["ChiffCom"], true);
  // The session read back ciphers as the first.
  TCryptageXml b(json.get(), true);
  EXPECT_FALSE(b.ChiffrementParTable());
  EXPECT_EQ(b.NumeroSession(), 1234u);
  EXPECT_EQ(b.ChiffrementIdent(77, "T"), a.ChiffrementIdent(77, "T"));
  EXPECT_EQ(a.DeChiffrementIdent(b.ChiffrementIdent(78, "U"), "T"), 78u);
  // Per table: no "ChiffCom".
  TCryptageXml c(5, true, true);
  EXPECT_FALSE(c.SerialiserJSON()->contains("ChiffCom"));
  // Two sessions draw two keys.
  EXPECT_NE(TCryptageXml(1, true, true).Cle(), TCryptageXml(1, true, true).Cle());
}

TEST(CryptageXml, CleEtObjetInvalides) {
  for (const std::string& cle : {std::string(kCle).substr(0, 31), std::string("00112233445566778899aabbccddeeff"),
                                 std::string(kCle) + "0", std::string()}) {
    try {
      TCryptageXml cryptage(Session(false, cle).get(), true);
      ADD_FAILURE() << cle;
    } catch (const EConvertError& e) {
      EXPECT_STREQ(e.what(), "Valeur héxadécimale incorrecte");
    }
  }
  try {
    TCryptageXml cryptage(nullptr, true);
    ADD_FAILURE();
  } catch (const EExceptionCryptageDechiffrement& e) {
    EXPECT_STREQ(e.what(), "Erreur création TCryptageXml");
  }
}

TEST(CryptageXml, ExceptionDeclareeParSonNom) {
  InitialiserClientWeb();
  TRef<IMetaInfo> meta = TSingletonMetaInfo::GetMetaInfoParNom("EExceptionCryptageDechiffrement");
  ASSERT_TRUE(meta);
  // The message crosses the binary form.
  const EExceptionCryptageDechiffrement e(LireChaine(CryptageXml_RS_DeChiffrementIdent));
  TMemoryStream flux;
  {
    TBinaryFormatter f(nullptr, false, &flux);
    const_cast<EExceptionCryptageDechiffrement&>(e).Serialiser(&f, TFSTout::Format());
  }
  flux.SetPosition(0);
  EExceptionCryptageDechiffrement relue;
  TBinaryFormatter f(nullptr, false, &flux);
  relue.Deserialiser(&f, TFSTout::Format());
  EXPECT_EQ(relue.Message(), "DeChiffrementIdent");
}

}  // namespace
}  // namespace korvo
