#include "Librairies/LibrairiesKorvo/Cryptographie/Chiffrement.h"

#include <gtest/gtest.h>
#include <openssl/provider.h>

#include <cstdlib>

#include "Librairies/LibrairiesKorvo/Cryptographie/Cryptographie.h"

namespace korvo {
namespace {

const TCle128 CleFixe = {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07,
                         0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F};
const TCle128 VecteurFixe = {0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6, 0xA7,
                             0xA8, 0xA9, 0xAA, 0xAB, 0xAC, 0xAD, 0xAE, 0xAF};
constexpr std::string_view TexteFixe = "Texte clair de Zekora";

std::string Hexa(const TOctets& o) { return OctetsEnHexa(o.data(), o.size()); }

TEST(ChiffrementAES, TaillesAvecPadding) {
  const std::pair<size_t, size_t> padding[] = {{0, 16}, {15, 16}, {16, 32}, {17, 32}};
  for (auto [sans, avec] : padding) EXPECT_EQ(TChiffreurAES128::TailleAvecPadding(sans), avec) << sans;
  const std::pair<size_t, size_t> maison[] = {{0, 0}, {16, 16}, {17, 32}};
  for (auto [sans, avec] : maison) EXPECT_EQ(TChiffreurAES128::TailleAvecPaddingMaison(sans), avec) << sans;
}

// Expected bytes computed once with: printf 'Texte clair de Zekora' | openssl enc -aes-128-cbc
//   -K 000102030405060708090A0B0C0D0E0F -iv A0A1A2A3A4A5A6A7A8A9AAABACADAEAF   (and -aes-128-ecb without -iv)
TEST(ChiffrementAES, IdentiqueAOpenSslEnc) {
  TChiffreurAES128 cbc(CleFixe, CRYPT_MODE_CBC);
  cbc.SetVecteurInitialisation(VecteurFixe);
  EXPECT_EQ(Hexa(cbc.Chiffrer(TexteFixe)), "2A1CF0DD551410C1FDDEB2CECE402953811A88FA463D318C7074BA773C994A2E");
  TChiffreurAES128 ecb(CleFixe, CRYPT_MODE_ECB);
  EXPECT_EQ(Hexa(ecb.Chiffrer(TexteFixe)), "41AC5BC96CC4C81E8A7A8C826B624310E8DAC4360F825DE9D7152F4219331C2C");

  const TOctets clair = cbc.Dechiffrer(cbc.Chiffrer(TexteFixe));
  EXPECT_EQ(std::string(clair.begin(), clair.end()), TexteFixe);
}

TEST(ChiffrementAES, CleTexteEstLeMD5DeSesOctets) {
  TChiffreurAES128 parTexte(std::string_view("mot de passé"), CRYPT_MODE_CBC);
  EXPECT_EQ(parTexte.Cle(), CalculerEmpreinteMD5Texte("mot de passé").Valeur);
  TChiffreurAES128 aleatoire1(CRYPT_MODE_CBC), aleatoire2(CRYPT_MODE_CBC);
  EXPECT_NE(aleatoire1.Cle(), aleatoire2.Cle());
  EXPECT_NE(TChiffreurAES128::GenererVecteurInitialisation(), TChiffreurAES128::GenererVecteurInitialisation());
}

TEST(ChiffrementAES, MauvaiseCleRefusee) {
  const TOctets chiffre = TChiffreurAES128(CleFixe, CRYPT_MODE_CBC).Chiffrer(TexteFixe);
  TChiffreurAES128 autre(std::string_view("une autre clé"), CRYPT_MODE_CBC);
  size_t taille = 99;
  TOctets sortie(chiffre.size());
  EXPECT_FALSE(autre.TryDechiffrer(chiffre.data(), sortie.data(), chiffre.size(), taille));
  try {
    autre.Dechiffrer(chiffre);
    ADD_FAILURE();
  } catch (const EExceptionChiffrement& e) {
    EXPECT_STREQ(e.what(), "Échec de l'opération de chiffrement");
  }
}

TEST(ChiffrementAES, TaillesIncorrectesRefusees) {
  TChiffreurAES128 aes(CleFixe, CRYPT_MODE_CBC);
  uint8_t sortie[32];
  EXPECT_THROW(aes.Chiffrer("abc", 3, sortie, 3), EExceptionChiffrement);
  uint8_t bloc[17] = {};
  EXPECT_THROW(aes.ChiffrerPaddingMaison(bloc, 17), EExceptionChiffrement);
  EXPECT_THROW(TChiffreurAES128(CleFixe, 99), EExceptionChiffrement);
}

TEST(ChiffrementAES, PaddingMaisonEnchaine) {
  // Two chained calls give the same bytes as one call over both blocks, and decrypt the same way.
  TOctets donnees(48);
  for (size_t i = 0; i < donnees.size(); ++i) donnees[i] = static_cast<uint8_t>(i * 7);
  TChiffreurAES128 enUneFois(CleFixe, CRYPT_MODE_CBC);
  TOctets attendu = donnees;
  enUneFois.ChiffrerPaddingMaison(attendu.data(), attendu.size());

  TChiffreurAES128 enDeuxFois(CleFixe, CRYPT_MODE_CBC);
  TOctets obtenu = donnees;
  enDeuxFois.ChiffrerPaddingMaison(obtenu.data(), 16);
  enDeuxFois.ChiffrerPaddingMaison(obtenu.data() + 16, 32);
  EXPECT_EQ(obtenu, attendu);
  EXPECT_NE(obtenu, donnees);

  enDeuxFois.DechiffrerPaddingMaison(obtenu.data(), 32);
  enDeuxFois.DechiffrerPaddingMaison(obtenu.data() + 32, 16);
  EXPECT_EQ(obtenu, donnees);
}

TEST(ChiffrementRC4, IdentiqueAOpenSslEncEtRepartADechaqueAppel) {
  // printf 'Texte clair de Zekora' | openssl enc -rc4 -provider legacy -provider default -K 0001…0F
  TChiffreurRC4 rc4(CleFixe);
  const TOctets chiffre = rc4.Chiffrer(TexteFixe);
  EXPECT_EQ(Hexa(chiffre), "BDF9388D22C27AA067B2E5E66AB80A15B61AEE2D93");
  EXPECT_EQ(rc4.Chiffrer(TexteFixe), chiffre);
  const TOctets clair = rc4.Dechiffrer(chiffre);
  EXPECT_EQ(std::string(clair.begin(), clair.end()), TexteFixe);
  EXPECT_EQ(TChiffreurRC4(std::string_view("clé")).Cle(), CalculerEmpreinteMD5Texte("clé").Valeur);
  uint8_t sortie[4];
  EXPECT_THROW(rc4.Chiffrer("abc", 3, sortie, 4), EExceptionChiffrement);
}

TEST(Chiffrement, BlobCleSimple) {
  const TBlobCleSimple blob = BlobCleSimple(CALG_AES_128, CleFixe);
  EXPECT_EQ(OctetsEnHexa(blob.data(), blob.size()),
            "08020000"
            "0E660000"
            "10000000"
            "000102030405060708090A0B0C0D0E0F");
  EXPECT_EQ(LireBlobCleSimple(blob.data(), blob.size(), CALG_AES_128), CleFixe);
  EXPECT_THROW(LireBlobCleSimple(blob.data(), blob.size(), CALG_RC4), EExceptionChiffrement);
  EXPECT_THROW(LireBlobCleSimple(blob.data(), 27, CALG_AES_128), EExceptionChiffrement);
}

TEST(Chiffrement, MessageAvecCode) {
  const std::string message = EExceptionChiffrement(0x2A).Message();
  EXPECT_EQ(message.rfind("Échec de l'opération de chiffrement (0x0000002A) : ", 0), 0u) << message;
}

TEST(Chiffrement, FournisseurHistoriqueIntrouvable) {
  if (OSSL_PROVIDER_available(TSingletonCryptographieMS::GetContexte(), "legacy"))
    GTEST_SKIP() << "already loaded by an earlier test of this process";
  const char* avant = std::getenv("OPENSSL_MODULES");
  const std::string sauvegarde = avant ? avant : "";
  setenv("OPENSSL_MODULES", "/dossier/absent", 1);
  try {
    TChiffreurRC4 rc4(CleFixe);
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(), "Le fournisseur cryptographique \"OpenSSL legacy\" n'a pas pu être chargé.");
  }
  if (avant)
    setenv("OPENSSL_MODULES", sauvegarde.c_str(), 1);
  else
    unsetenv("OPENSSL_MODULES");
}

}  // namespace
}  // namespace korvo
