#include "Librairies/LibrairiesKorvo/Cryptographie/ChiffrementKorvo.h"

#include <gtest/gtest.h>

#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "Librairies/LibrairiesKorvo/Cryptographie/Cryptographie.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"

namespace korvo {
namespace {

using TOctets = std::vector<uint8_t>;

// A cipher text with a chosen prefix and padded data, as a malformed writer would produce it.
TOctets Forger(const TOctets& paddees) {
  TOctets chiffre = {0x11, 0x22, 0x33, 0x44};
  chiffre.insert(chiffre.end(), paddees.begin(), paddees.end());
  AppliquerChiffrementKorvo(chiffre.data(), 4, chiffre.data() + 4, chiffre.size() - 4);
  return chiffre;
}

TEST(ChiffrementKorvo, TaillesEtAleas) {
  EXPECT_EQ(ChiffrerKorvo({}).size(), 20u);
  EXPECT_EQ(ChiffrerKorvo(TOctets(16, 7)).size(), 36u);
  EXPECT_EQ(ChiffrerKorvo(TOctets(15, 7)).size(), 20u);

  const TOctets a = ChiffrerKorvoTexte("Mot de passe élève");
  const TOctets b = ChiffrerKorvoTexte("Mot de passe élève");
  EXPECT_NE(a, b);
  EXPECT_EQ(ComparerChiffresKorvo(a, b, 0), 0);
  EXPECT_EQ(DechiffrerKorvoTexte(a), "Mot de passe élève");
  EXPECT_LT(ComparerChiffresKorvo(ChiffrerKorvoTexte("abc"), ChiffrerKorvoTexte("abd"), 0), 0);
  EXPECT_EQ(ComparerChiffresKorvo(ChiffrerKorvoTexte("ABC"), ChiffrerKorvoTexte("abc"), NORM_IGNORECASE), 0);
}

TEST(ChiffrementKorvo, AllerRetourDeToutesLesTailles) {
  for (size_t n = 0; n <= 40; ++n) {
    TOctets clair(n);
    for (size_t i = 0; i < n; ++i) clair[i] = static_cast<uint8_t>(i * 31 + 5);
    EXPECT_EQ(DechiffrerKorvo(ChiffrerKorvo(clair)), clair) << n;
  }
}

// The initial state values are part of the stored format: this fixture (checked against a separate model of
// the cipher) breaks when they change.
TEST(ChiffrementKorvo, FormatFige) {
  const TOctets chiffre = Forger({'Z', 'e', 'k', 'o', 'r', 'a', 10, 10, 10, 10, 10, 10, 10, 10, 10, 10});
  EXPECT_EQ(OctetsEnHexa(chiffre.data(), chiffre.size()),
            "11223344"
            "874B9A9DB3991769FE256872FFF67F83");
  EXPECT_EQ(DechiffrerKorvoTexte(chiffre), "Zekora");
}

TEST(ChiffrementKorvo, ChiffresMalFormesRefuses) {
  TOctets bloc(16, 0);
  TOctets dernierZero = bloc;
  TOctets dernier17 = bloc;
  dernier17[15] = 17;
  TOctets padIncoherent(16, 4);
  padIncoherent[13] = 5;  // among the pad bytes compared
  const TOctets cas[] = {TOctets(4, 1),       TOctets(19, 1),    TOctets(0),
                         Forger(dernierZero), Forger(dernier17), Forger(padIncoherent)};
  for (const TOctets& chiffre : cas) {
    TOctets clair = {9};
    EXPECT_FALSE(TryDechiffrerKorvo(chiffre, clair)) << chiffre.size();
    EXPECT_TRUE(clair.empty());
    std::string texte = "x";
    EXPECT_FALSE(TryDechiffrerKorvoTexte(chiffre, texte)) << chiffre.size();
    EXPECT_TRUE(texte.empty());
    try {
      DechiffrerKorvo(chiffre);
      ADD_FAILURE();
    } catch (const Exception& e) {
      EXPECT_STREQ(e.what(), "Erreur de déchiffrement.");
    }
  }
  // The first pad byte is not compared.
  TOctets premierLibre(16, 4);
  premierLibre[12] = 9;
  TOctets clair;
  EXPECT_TRUE(TryDechiffrerKorvo(Forger(premierLibre), clair));
  EXPECT_EQ(clair.size(), 12u);
  std::string texte;
  EXPECT_TRUE(TryDechiffrerKorvoTexte(Forger(premierLibre), texte));
  EXPECT_EQ(texte, std::string(12, '\x04'));
}

TEST(ChiffrementKorvo, TamponsEtUtf16) {
  uint8_t impair[3] = {};
  try {
    AppliquerChiffrementKorvo(impair, 3, impair, 3);
    ADD_FAILURE();
  } catch (const ERangeError& e) {
    EXPECT_STREQ(e.what(), "La mémoire tampon de chiffrement doit être de taille paire");
  }

  // "Été" in UTF-16 little-endian, a NUL, then garbage.
  const TOctets utf16 = {0xC9, 0x00, 't', 0x00, 0xE9, 0x00, 0x00, 0x00, 'x', 0x00, 0, 0, 0, 0, 0, 0};
  const TOctets chiffre = Forger(utf16);
  EXPECT_EQ(DechiffrerEnChaineUnicode(chiffre.data(), chiffre.size()), "Été");

  uint8_t sortie[24];
  std::memset(sortie, 0xFF, sizeof sortie);
  DechiffrerKorvoTampon(chiffre.data(), chiffre.size(), sortie, sizeof sortie);
  EXPECT_EQ(TOctets(sortie, sortie + 16), utf16);
  EXPECT_EQ(TOctets(sortie + 16, sortie + 24), TOctets(8, 0));
}

}  // namespace
}  // namespace korvo
