#include "Librairies/LibrairiesKorvo/Encodage.h"

#include <gtest/gtest.h>

namespace korvo {
namespace {

TEST(Encodage, UTF8RemplaceLesSequencesInvalides) {
  const TEncodage& utf8 = TEncodage::UTF8();
  std::string octets;
  utf8.Encoder("Réunion", octets);
  EXPECT_EQ(octets, "Réunion");
  struct Cas {
    std::string entree, attendu;
  };
  for (const Cas& c : {Cas{"abc", "abc"}, Cas{"\xC3\xA9", "é"},
                       Cas{"a\xFF"
                           "b",
                           "a\xEF\xBF\xBD"
                           "b"},
                       Cas{"\xC3", "\xEF\xBF\xBD"}, Cas{"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
                       // Around the eight-byte ASCII runs: a fault just after, inside and at the end of one.
                       Cas{"abcdefgh\xC3", "abcdefgh\xEF\xBF\xBD"},
                       Cas{"abcd\xFF"
                           "efghijkl",
                           "abcd\xEF\xBF\xBD"
                           "efghijkl"},
                       Cas{"abcdefghijklmn\xC3\xA9", "abcdefghijklmné"},
                       Cas{"abcdefghijklmnop\x80", "abcdefghijklmnop\xEF\xBF\xBD"}}) {
    EXPECT_EQ(utf8.Decoder(reinterpret_cast<const uint8_t*>(c.entree.data()), c.entree.size()), c.attendu);
  }
}

}  // namespace
}  // namespace korvo
