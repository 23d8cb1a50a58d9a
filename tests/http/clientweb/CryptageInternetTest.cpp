// The text formats of the web front end: byte-exact fixtures built from the layouts with direct OpenSSL and zlib
// calls, round trips over random texts, the readers' refusals, the fillers and the hexadecimal text.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>

#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "OpenSSLDirect.h"
#include "http/CompresseurHttp.h"
#include "http/clientweb/CryptageInternet.h"

namespace korvo {
namespace {

using namespace korvo::tests;

constexpr const char* kCle = "cle de session";
constexpr const char* kTexte = "Cours de mathématiques – salle 12 😀";

std::string Md5Hexa(std::string_view s, bool majuscules = true) { return Hexa(Md5(s), majuscules); }

Octets ZeroComplets(std::string_view s) {
  Octets o = OctetsDe(s);
  o.resize((o.size() + 15) / 16 * 16, 0);
  return o;
}

TEST(CryptageInternet, FormatAESDesGabarits) {
  const Octets cle = Md5(kCle);
  const Octets zero(16, 0);
  const Octets vecteur = Md5("vecteur");
  struct Cas {
    bool compresser;
    const char* vecteur;
  };
  for (const Cas c : {Cas{false, ""}, Cas{true, ""}, Cas{false, "vecteur"}, Cas{true, "vecteur"}}) {
    const Octets clair = c.compresser ? Deflate(OctetsDe(kTexte)) : OctetsDe(kTexte);
    const Octets chiffre = Chiffrer("AES-128-CBC", cle, *c.vecteur ? &vecteur : &zero, clair, true);
    const std::string attendu = Md5Hexa(std::string(kTexte) + kCle) + Hexa(chiffre);
    EXPECT_EQ(TCryptageInternet::FluxCrypteString(kTexte, kCle, c.compresser, c.vecteur), attendu);
    EXPECT_EQ(TCryptageInternet::FluxDecrypteString(attendu, kCle, c.compresser, c.vecteur), kTexte);
    // Check digits and cipher part in lower case are read too.
    std::string minuscules = attendu;
    for (char& k : minuscules) k = static_cast<char>(std::tolower(static_cast<unsigned char>(k)));
    EXPECT_EQ(TCryptageInternet::FluxDecrypteString(minuscules, kCle, c.compresser, c.vecteur), kTexte);
  }
  // 16 UTF-8 bytes: a whole padding block.
  EXPECT_EQ(TCryptageInternet::FluxCrypteString("éééééééé", kCle).size(), 32u + 64u);
  EXPECT_EQ(TCryptageInternet::FluxCrypteString("", kCle).size(), 32u + 32u);
}

TEST(CryptageInternet, FormatBrouilleDuGabarit) {
  std::u16string u = VersUtf16("Abc é");
  for (size_t i = 0; i < u.size(); ++i) u[i] = static_cast<char16_t>(u[i] + (i % 2 == 0 ? 1 : 2));
  const std::string attendu = Md5Hexa(std::string("Abc é") + kCle) + VersUtf8(u);
  EXPECT_EQ(attendu.substr(32), "Bdd\"ê");
  EXPECT_EQ(TCryptageInternet::FluxServeurVersClientLeger("Abc é", kCle), attendu);
  EXPECT_EQ(TCryptageInternet::FluxClientLegerVersServeur(attendu, kCle), "Abc é");
}

TEST(CryptageInternet, FormatServiceWebDuGabarit) {
  const Octets cle = Md5(kCle);
  const Octets zero(16, 0);
  TChiffreurAES128 chiffreur(kCle, CRYPT_MODE_CBC);
  const std::string attendu =
      Md5Hexa(kTexte, false) + "0000000036" + Base64(Chiffrer("AES-128-CBC", cle, &zero, ZeroComplets(kTexte), false));
  EXPECT_EQ(TCryptageInternet::FluxCrypteStringWebService(kTexte, chiffreur), attendu);
  TChiffreurAES128 dechiffreur(kCle, CRYPT_MODE_CBC);
  EXPECT_EQ(TCryptageInternet::FluxDecrypteStringWebService(attendu, dechiffreur), kTexte);
  TChiffreurAES128 vide(kCle, CRYPT_MODE_CBC);
  EXPECT_EQ(TCryptageInternet::FluxCrypteStringWebService("", vide), Md5Hexa("", false) + "0000000000");
}

TEST(CryptageInternet, FormatCASDuGabarit) {
  const Octets cle = Md5(kCle);
  const std::string attendu = Md5Hexa(std::string(kTexte) + kCle) + "0000000036" +
                              Hexa(Chiffrer("AES-128-ECB", cle, nullptr, ZeroComplets(kTexte), false));
  EXPECT_EQ(TCryptageInternet::FluxCrypteStringCAS(kTexte, kCle), attendu);
  EXPECT_EQ(TCryptageInternet::FluxDecrypteStringCAS(attendu, kCle), kTexte);
  const std::string vide = TCryptageInternet::FluxCrypteStringCAS("", kCle);
  EXPECT_EQ(vide, Md5Hexa(kCle) + "0000000000");
  EXPECT_EQ(TCryptageInternet::FluxDecrypteStringCAS(vide, kCle), "");
}

// A random text of n characters: ASCII, Latin, other BMP characters and, unless ABmp, characters past the BMP.
std::string TexteAleatoire(std::mt19937& alea, size_t n, bool ABmp) {
  std::u32string u;
  for (size_t i = 0; i < n; ++i) {
    switch (alea() % (ABmp ? 3 : 4)) {
      case 0:
        u += static_cast<char32_t>(0x20 + alea() % 0x5F);
        break;
      case 1:
        u += static_cast<char32_t>(0xA0 + alea() % 0x160);
        break;
      case 2:
        // BMP characters whose shifted codes stay outside the surrogates.
        u += static_cast<char32_t>(alea() % 2 ? 0x400 + alea() % 0xD000 : 0xE100 + alea() % 0x1E00);
        break;
      default:
        u += static_cast<char32_t>(0x10000 + alea() % 0xFFFF0);
    }
  }
  std::u16string u16;
  for (char32_t c : u) {
    if (c < 0x10000) {
      u16 += static_cast<char16_t>(c);
    } else {
      c -= 0x10000;
      u16 += static_cast<char16_t>(0xD800 + (c >> 10));
      u16 += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    }
  }
  return VersUtf8(u16);
}

TEST(CryptageInternet, AllerRetourDeChaqueFormat) {
  std::mt19937 alea(20261218);
  for (size_t n : {size_t{0}, size_t{1}, size_t{15}, size_t{16}, size_t{17}, size_t{255}, size_t{2000}}) {
    for (int essai = 0; essai < 4; ++essai) {
      const std::string texte = TexteAleatoire(alea, n, false);
      const std::string cle = TexteAleatoire(alea, 1 + alea() % 20, false);
      for (const bool compresser : {false, true})
        for (const char* vecteur : {"", "iv"})
          EXPECT_EQ(TCryptageInternet::FluxDecrypteString(
                        TCryptageInternet::FluxCrypteString(texte, cle, compresser, vecteur), cle, compresser, vecteur),
                    texte);
      TChiffreurAES128 a(cle, CRYPT_MODE_CBC), b(cle, CRYPT_MODE_CBC);
      // Two texts in a row: the chaining carries over on both sides.
      const std::string c1 = TCryptageInternet::FluxCrypteStringWebService(texte, a);
      const std::string c2 = TCryptageInternet::FluxCrypteStringWebService(texte, a);
      EXPECT_EQ(TCryptageInternet::FluxDecrypteStringWebService(c1, b), texte);
      EXPECT_EQ(TCryptageInternet::FluxDecrypteStringWebService(c2, b), texte);
      EXPECT_EQ(TCryptageInternet::FluxDecrypteStringCAS(TCryptageInternet::FluxCrypteStringCAS(texte, cle), cle),
                texte);
      const std::string bmp = TexteAleatoire(alea, n, true);
      EXPECT_EQ(
          TCryptageInternet::FluxClientLegerVersServeur(TCryptageInternet::FluxServeurVersClientLeger(bmp, cle), cle),
          bmp);
    }
  }
}

TEST(CryptageInternet, LecteursRefusentCeQuIlsNOntPasEcrit) {
  const std::string aes = TCryptageInternet::FluxCrypteString(kTexte, kCle);
  const std::string aesZ = TCryptageInternet::FluxCrypteString(kTexte, kCle, true);
  const std::string cas = TCryptageInternet::FluxCrypteStringCAS(kTexte, kCle);
  const std::string brouille = TCryptageInternet::FluxServeurVersClientLeger(kTexte, kCle);
  TChiffreurAES128 ws(kCle, CRYPT_MODE_CBC);
  const std::string service = TCryptageInternet::FluxCrypteStringWebService(kTexte, ws);
  // A deflated stream that inflates past the console's bound, ciphered in the AES format.
  const Octets bombe = Deflate(Octets(TZCompresseurHttp::C_TailleMaxDecompressee + 1, 'a'));
  const Octets zero(16, 0);
  const std::string aesBombe = Md5Hexa("x") + Hexa(Chiffrer("AES-128-CBC", Md5(kCle), &zero, bombe, true));
  const std::string aesNonCompresse = aes;  // inflating what was not deflated

  const std::vector<std::pair<std::string, bool>> casAes = {
      {"", false},
      {aes.substr(0, 31), false},
      {aes.substr(0, 32), false},                         // no cipher part
      {aes.substr(0, aes.size() - 1), false},             // odd length
      {aes.substr(0, aes.size() - 2), false},             // not whole blocks
      {aes.substr(0, 40) + "G" + aes.substr(41), false},  // not hexadecimal
      {"0" + aes.substr(1), false},                       // digest
      {aesBombe, true},
      {aesNonCompresse, true}};
  for (size_t i = 0; i < casAes.size(); ++i) {
    const auto& [texte, decompresser] = casAes[i];
    EXPECT_THROW(TCryptageInternet::FluxDecrypteString(texte, kCle, decompresser), EExceptionChiffrement) << i;
    EXPECT_EQ(TCryptageInternet::TryFluxDecrypteString(texte, kCle, decompresser), "") << i;
  }
  EXPECT_THROW(TCryptageInternet::FluxDecrypteString(aes, "autre cle"), EExceptionChiffrement);
  EXPECT_EQ(TCryptageInternet::TryFluxDecrypteString(aesZ, kCle, true), kTexte);

  for (const std::string& texte : {std::string(), brouille.substr(0, 20), "0" + brouille.substr(1)}) {
    EXPECT_THROW(TCryptageInternet::FluxClientLegerVersServeur(texte, kCle), EExceptionChiffrement);
    EXPECT_EQ(TCryptageInternet::TryFluxClientLegerVersServeur(texte, kCle), "");
  }

  // CAS: short, odd, bad digit, a length past the data, digest.
  for (const std::string& texte :
       {cas.substr(0, 41), cas.substr(0, cas.size() - 1), cas.substr(0, 50) + "X" + cas.substr(51),
        cas.substr(0, 32) + "0000000099" + cas.substr(42), "0" + cas.substr(1),
        cas.substr(0, 32) + "-000000001" + cas.substr(42)}) {
    EXPECT_THROW(TCryptageInternet::FluxDecrypteStringCAS(texte, kCle), EExceptionChiffrement) << texte;
    EXPECT_EQ(TCryptageInternet::TryFluxDecrypteStringCAS(texte, kCle), "");
  }
  // Web service: not Base64, not whole blocks, a length past the data, digest.
  for (const std::string& texte :
       {service.substr(0, 42) + "!!!!", service.substr(0, 42) + "QUJD",
        service.substr(0, 32) + "0000009999" + service.substr(42), "0" + service.substr(1)}) {
    TChiffreurAES128 d(kCle, CRYPT_MODE_CBC);
    EXPECT_THROW(TCryptageInternet::FluxDecrypteStringWebService(texte, d), EExceptionChiffrement) << texte;
    TChiffreurAES128 e(kCle, CRYPT_MODE_CBC);
    EXPECT_EQ(TCryptageInternet::TryFluxDecrypteStringWebService(texte, e), "");
  }
  // A length field that is no number is the conversion error, which the Try forms let through.
  TChiffreurAES128 d(kCle, CRYPT_MODE_CBC);
  EXPECT_THROW(
      TCryptageInternet::TryFluxDecrypteStringWebService(service.substr(0, 32) + "00000000zz" + service.substr(42), d),
      EConvertError);
  EXPECT_THROW(TCryptageInternet::TryFluxDecrypteStringCAS(cas.substr(0, 32) + "abcdefghij" + cas.substr(42), kCle),
               EConvertError);
}

TEST(CryptageInternet, Remplissages) {
  struct Cas {
    const char* texte;
    int32_t longueur;  // UTF-16 units after filling
  };
  for (const Cas c : {Cas{"", 0}, Cas{"a", 16}, Cas{"1234567", 16}, Cas{"123456789", 16}, Cas{"1234567890123456", 16},
                      Cas{"12345678901234567", 32}, Cas{"😀", 16}}) {
    const std::string r = TCryptageInternet::CompleterAvecTexteAleatoire(c.texte);
    EXPECT_EQ(LongueurUtf16(r), c.longueur) << c.texte;
    EXPECT_EQ(r.substr(0, std::string_view(c.texte).size()), c.texte);
    for (char k : r.substr(std::string_view(c.texte).size()))
      EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(k))) << c.texte;
  }
  const std::string ajoute = TCryptageInternet::AjouterTexteAleatoire("abcé");
  ASSERT_EQ(LongueurUtf16(ajoute), 8);
  const std::u16string u = VersUtf16(ajoute);
  EXPECT_EQ(VersUtf8(std::u16string{u[0], u[2], u[4], u[6]}), "abcé");
  for (size_t i = 1; i < 8; i += 2)
    EXPECT_NE(TCryptageInternet::C_Caracteres.find(static_cast<char>(u[i])), std::string_view::npos);
  EXPECT_EQ(TCryptageInternet::EnleverTexteAleatoire("aXbY"), "XY");
  EXPECT_EQ(TCryptageInternet::EnleverTexteAleatoire("aXb"), "X");
  EXPECT_EQ(TCryptageInternet::EnleverTexteAleatoire(""), "");
  EXPECT_EQ(TCryptageInternet::EnleverTexteAleatoire("a😀bé"), "😀é");
}

TEST(CryptageInternet, AleasUniformesSurLes62Caracteres) {
  EXPECT_EQ(TCryptageInternet::GenererAleas(0), "");
  EXPECT_EQ(TCryptageInternet::GenererAleas(-3), "");
  const std::string aleas = TCryptageInternet::GenererAleas(62000);
  ASSERT_EQ(aleas.size(), 62000u);
  std::map<char, int> comptes;
  for (char c : aleas) ++comptes[c];
  EXPECT_EQ(comptes.size(), 62u);
  for (const auto& [c, n] : comptes) {
    EXPECT_NE(TCryptageInternet::C_Caracteres.find(c), std::string_view::npos);
    // 1000 expected; more than 6 standard deviations away would be a biased draw.
    EXPECT_GT(n, 810) << c;
    EXPECT_LT(n, 1190) << c;
  }
  EXPECT_NE(TCryptageInternet::GenererAleas(16), TCryptageInternet::GenererAleas(16));
}

TEST(CryptageInternet, Hexadecimal) {
  EXPECT_EQ(TCryptageInternet::CodageStringToHexadecimal("Aé"), "41C3A9");
  EXPECT_EQ(TCryptageInternet::CodageHexadecimalToString("41c3A9"), "Aé");
  EXPECT_EQ(TCryptageInternet::CodageHexadecimalToString(""), "");
  for (const char* faux : {"4", "41C", "4G"})
    EXPECT_THROW(TCryptageInternet::CodageHexadecimalToString(faux), EConvertError) << faux;
  // Bytes that are no UTF-8 read as the replacement character.
  EXPECT_EQ(TCryptageInternet::CodageHexadecimalToString("41FF"), "A\xEF\xBF\xBD");
}

}  // namespace
}  // namespace korvo
