// URL percent coding: our escaping, decoding that keeps what is not a UTF-8 escape as received, and the taking of a
// parameter out of a query.

#include "http/AiguilleurHttp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvo::tests {
namespace {

TEST(AiguilleurHttp, Encodage) {
  const std::vector<std::pair<std::string, std::string>> cas{
      {"a b%/é?#&=+", "a%20b%25/%C3%A9%3F%23&=+"},
      {"<\"x\">\r\n", "%3C%22x%22%3E%0D%0A"},
      {"abc-._~", "abc-._~"},
      {"", ""},
  };
  for (const auto& [texte, attendu] : cas) EXPECT_EQ(UrlEncoder(texte), attendu) << texte;
  EXPECT_EQ(EncoderUrl("100% é", 0), "100%%20%C3%A9");
}

TEST(AiguilleurHttp, Decodage) {
  const std::vector<std::pair<std::string, std::string>> cas{
      {"x+y%C3%A9", "x+yé"},
      {"%41%42c", "ABc"},
      // Not hexadecimal, cut short, or bytes that are not UTF-8: kept as received.
      {"%zz%4", "%zz%4"},
      {"%", "%"},
      {"%FF%41", "%FFA"},
      {"%C3", "%C3"},
      {"%C3%28", "%C3("},
      {"%E9t%E9", "%E9t%E9"},
      {"%ED%A0%80", "%ED%A0%80"},
      {"%F0%9F%98%80", "\xF0\x9F\x98\x80"},
  };
  for (const auto& [texte, attendu] : cas) EXPECT_EQ(UrlDecoder(texte), attendu) << texte;
  EXPECT_EQ(UrlDecoderFormulaire("x+y%20z%2B"), "x y z+");
  for (const std::string texte : {"é à?&=%/ +", "\x01\x7F", "%C3"}) EXPECT_EQ(UrlDecoder(UrlEncoder(texte)), texte);
}

TEST(AiguilleurHttp, ExtraireParametreUrl) {
  struct TCas {
    std::string Nom, Requete;
    bool Decoder;
    std::string Valeur, Reste;
  };
  const std::vector<TCas> cas{
      {"a", "?a=1&b=2", false, "1", "?b=2"},
      {"b", "?a=1&b=2", false, "2", "?a=1"},
      {"b", "?a=1&b=2&c=3", false, "2", "?a=1&c=3"},
      {"a", "?a=x+y%C3%A9", true, "x yé", ""},
      {"a", "?a=x+y", false, "x+y", ""},
      {"A", "?a=1", false, "", "?a=1"},
      {"a", "?ba=1", false, "", "?ba=1"},
      {"a", "", false, "", ""},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom + " " + c.Requete);
    std::string requete = c.Requete, valeur = "avant";
    ExtraireParametreUrl(c.Nom, requete, c.Decoder, valeur);
    EXPECT_EQ(valeur, c.Valeur);
    EXPECT_EQ(requete, c.Reste);
  }
}

}  // namespace
}  // namespace korvo::tests
