#include "Librairies/LibrairiesKorvo/Cryptographie/Cryptographie.h"

#include <gtest/gtest.h>

#include <openssl/err.h>
#include <openssl/evperr.h>

#include <fstream>

#include "DossierTemporaire.h"

namespace korvo {
namespace {

TEST(Cryptographie, ContexteOuvertUneFois) {
  ASSERT_NE(TSingletonCryptographieMS::GetContexte(), nullptr);
  EXPECT_EQ(TSingletonCryptographieMS::GetContexte(), TSingletonCryptographieMS::GetContexte());
}

TEST(Cryptographie, Hexadecimal) {
  const uint8_t octets[] = {0x0F, 0xA0};
  EXPECT_EQ(OctetsEnHexa(octets, 2), "0FA0");
  EXPECT_EQ(OctetsEnHexa(nullptr, 0), "");

  uint8_t lus[2] = {};
  EXPECT_TRUE(TryHexaEnOctets("0FA0", lus, 2));
  EXPECT_EQ(lus[0], 0x0F);
  EXPECT_EQ(lus[1], 0xA0);
  EXPECT_TRUE(TryHexaEnOctets("", nullptr, 0));

  // Refusals: lower case, wrong length; the bytes before the bad digit are already written.
  uint8_t partiel[2] = {};
  EXPECT_FALSE(TryHexaEnOctets("7Fa0", partiel, 2));
  EXPECT_EQ(partiel[0], 0x7F);
  for (const char* faux : {"0fa0", "0FA", "0FA0F", "0FG0", "0F A"}) {
    uint8_t sortie[2];
    EXPECT_FALSE(TryHexaEnOctets(faux, sortie, 2)) << faux;
  }
}

TEST(Cryptographie, HexaIncorrectLeve) {
  const std::string md5 = EmpreinteMD5EnHexa(CalculerEmpreinteMD5Texte("x"));
  std::string minuscules = md5;
  for (char& c : minuscules) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const std::string& faux : {minuscules, md5.substr(1)}) {
    try {
      HexaEnEmpreinteMD5(faux);
      ADD_FAILURE() << faux;
    } catch (const EConvertError& e) {
      EXPECT_STREQ(e.what(), "Valeur héxadécimale incorrecte");
    }
  }
  EXPECT_EQ(HexaEnEmpreinteMD5(md5), CalculerEmpreinteMD5Texte("x"));
}

TEST(Cryptographie, EmpreintesConnues) {
  EXPECT_EQ(EmpreinteMD5EnHexa(CalculerEmpreinteMD5Texte("")), "D41D8CD98F00B204E9800998ECF8427E");
  EXPECT_EQ(EmpreinteMD5EnHexa(CalculerEmpreinteMD5Octets({'a', 'b', 'c'})), "900150983CD24FB0D6963F7D28E17F72");
  const auto sha = CalculerEmpreinteSha256Texte("abc");
  EXPECT_EQ(EmpreinteSha256EnHexa(sha), "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD");
  EXPECT_TRUE(EmpreintesSha256Egales(HexaEnEmpreinteSha256(EmpreinteSha256EnHexa(sha)), sha));
  // UTF-8 bytes of the text.
  EXPECT_EQ(CalculerEmpreinteMD5Texte("é"), CalculerEmpreinteMD5Octets({0xC3, 0xA9}));
}

TEST(Cryptographie, TailleAttendueVerifiee) {
  uint8_t sortie[32];
  try {
    CalculerEmpreinte(CALG_MD5, "a", 1, 32, sortie);
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(), "La valeur de hachage n'a pas la taille attendue");
  }
  EXPECT_THROW(CalculerEmpreinte(0x1234, "a", 1, 16, sortie), Exception);
}

TEST(Cryptographie, FluxEnBlocsPositionRestauree) {
  tests::DossierTemporaire dossier;
  const std::string contenu(40000, 'k');  // more than two blocks of 16 KiB
  { std::ofstream(dossier / "f.bin", std::ios::binary) << contenu; }
  TFileStream fichier((dossier / "f.bin").string(), TModeFichier::Lecture);
  fichier.Seek(0, TOrigineFlux::Fin);
  EXPECT_EQ(EmpreinteMD5EnHexa(CalculerEmpreinteMD5Flux(fichier)), "AE96BCDEA7CD858A3261725C6E29F8FA");
  EXPECT_EQ(fichier.GetPosition(), 40000);

  TBytesStream memoire({'a', 'b', 'c'});
  memoire.SetPosition(1);
  EXPECT_EQ(CalculerEmpreinteMD5Flux(memoire), CalculerEmpreinteMD5Texte("abc"));
  EXPECT_EQ(memoire.GetPosition(), 1);
}

TEST(Cryptographie, MessagesDErreurDeLaPlateforme) {
  ERR_clear_error();
  ERR_raise(ERR_LIB_EVP, EVP_R_BAD_DECRYPT);
  const uint32_t code = DerniereErreurPlateforme();
  EXPECT_NE(code, 0u);
  const std::string message = CreerExceptionHachage(code).Message();
  char attendu[64];
  std::snprintf(attendu, sizeof attendu, "Échec de l'opération de hachage (0x%.8X) : ", code);
  EXPECT_EQ(message.rfind(attendu, 0), 0u) << message;
  EXPECT_NE(message.find("bad decrypt"), std::string::npos) << message;

  errno = ENOENT;
  EXPECT_EQ(CreerExceptionErreurWindows("[0x%0:.8x] : %1:s", DerniereErreurPlateforme()).Message(),
            "[0x00000002] : No such file or directory");
}

}  // namespace
}  // namespace korvo
