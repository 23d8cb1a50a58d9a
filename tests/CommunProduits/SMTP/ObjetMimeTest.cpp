// MIME nodes byte for byte: header encoding and folding, sections and boundaries, base64.
#include "CommunProduits/SMTP/ObjetMime.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Flux.h"

namespace korvo {
namespace {

struct TCasEntete {
  const char* Ligne;
  const char* Attendu;
};

TEST(ObjetMime, EncoderEnteteTable) {
  const TCasEntete cas[] = {
      {"Subject: Réunion du lundi", "Subject: =?utf-8?Q?R=C3=A9union?= du lundi"},
      {"From: \"Élodie Martin\" <elodie.martin@exemple.fr>",
       "From: =?utf-8?Q?=22=C3=89lodie=20Martin=22?= <elodie.martin@exemple.fr>"},
      // A gap that costs less than 12 joins two encoded words, blanks included.
      {"Subject: Été à la mer", "Subject: =?utf-8?Q?=C3=89t=C3=A9=20=C3=A0?= la mer"},
      {"Subject: é x x x x é", "Subject: =?utf-8?Q?=C3=A9=20x=20x=20x=20x=20=C3=A9?="},
      {"Subject: é a_b é", "Subject: =?utf-8?Q?=C3=A9=20a=5Fb=20=C3=A9?="},
      // Six blanks cost exactly 12: two encoded words.
      {"Subject: é x x x x x é", "Subject: =?utf-8?Q?=C3=A9?= x x x x x =?utf-8?Q?=C3=A9?="},
      // Blanks alone between two encoded words are always joined: a reader would drop them.
      {"Subject: é      é", "Subject: =?utf-8?Q?=C3=A9=20=20=20=20=20=20=C3=A9?="},
      // A text a reader would take for an encoded word is encoded itself.
      {"Subject: =?x?= a", "Subject: =?utf-8?Q?=3D=3Fx=3F=3D?= a"},
      // Control characters never reach the line as they are.
      {"X: a\rb\x7F c", "X: =?utf-8?Q?a=0Db=7F?= c"},
      // Only the quoted tokens join a marked quoted one.
      {"To: \"Zoé\" <z@exemple.fr>, \"Paul\" <p@exemple.fr>",
       "To: =?utf-8?Q?=22Zo=C3=A9=22?= <z@exemple.fr>, =?utf-8?Q?=22Paul=22?= <p@exemple.fr>"},
      {"To: a@exemple.fr", "To: a@exemple.fr"},
      {"", ""},
  };
  for (const TCasEntete& c : cas) EXPECT_EQ(TObjetMime::EncoderEntete(c.Ligne), c.Attendu) << c.Ligne;
}

TEST(ObjetMime, EncoderMotQ) {
  EXPECT_EQ(TObjetMime::EncoderMotQ("!*+-/09AZaz"), "!*+-/09AZaz");
  EXPECT_EQ(TObjetMime::EncoderMotQ("a b=c_d?\"é"), "a=20b=3Dc=5Fd=3F=22=C3=A9");
  EXPECT_EQ(TObjetMime::EncoderMotQ(""), "");
}

// Encoded words stay within 75 characters, cut between whole characters, folded on lines of their own.
TEST(ObjetMime, MotsEncodesLongsCoupes) {
  std::string ligne = "Subject: ";
  for (int i = 0; i < 40; ++i) ligne += "é";
  const std::string r = TObjetMime::EncoderEntete(ligne);
  std::string attendu = "Subject: ";
  for (int mot = 0; mot < 4; ++mot) {
    if (mot > 0) attendu += "\r\n ";
    attendu += "=?utf-8?Q?";
    for (int i = 0; i < 10; ++i) attendu += "=C3=A9";
    attendu += "?=";
  }
  EXPECT_EQ(r, attendu);
}

TEST(ObjetMime, LignesLonguesPliees) {
  std::string ligne = "X-Long:";
  for (int i = 0; i < 300; ++i) ligne += " abc";
  const std::string r = TObjetMime::EncoderEntete(ligne);
  EXPECT_NE(r.find("\r\n "), std::string::npos);
  std::string deplie = r;
  for (size_t p; (p = deplie.find("\r\n")) != std::string::npos;) deplie.erase(p, 2);
  EXPECT_EQ(deplie, ligne);
  size_t debut = 0;
  for (size_t fin; (fin = r.find("\r\n", debut)) != std::string::npos; debut = fin + 2) EXPECT_LE(fin - debut, 998u);
  EXPECT_LE(r.size() - debut, 998u);
}

TEST(ObjetMime, PliageAuPointVirgule) {
  TObjetMime n("multipart/related; type=\"text/html\"", "", "SEP");
  EXPECT_EQ(n.Entetes().at(0), "Content-Type: multipart/related; type=\"text/html\"; boundary=\"SEP\"");
  n.AjouterSection("text/html", "")->SetContenu("<p>x</p>");
  n.AjouterEntete("X-A: a ; b; c");
  n.AjouterEntete("a; b");
  n.AjouterEntete("; c");
  const std::string r = n.EnChaine({}, false);
  EXPECT_EQ(r.substr(0, r.find("\r\n\r\n--SEP")),
            "Content-Type: multipart/related;\r\n\ttype=\"text/html\";\r\n\tboundary=\"SEP\"\r\n"
            "X-A: a ; b;\r\n\tc\r\n"
            "a;\r\n\tb\r\n"
            ";\r\n\tc");
}

// A whole message: preamble, boundaries, a body without its leading blank lines, an empty attachment.
TEST(ObjetMime, MessageMultiPartie) {
  TObjetMime racine("multipart/mixed", "", "SEP1");
  racine.AjouterEntete("Subject: Réunion du lundi");
  racine.AjouterSection("text/plain; charset=utf-8", "8bit")->SetContenu("\r\n\r\n  Bonjour\r\n\r\n");
  TMemoryStream vide;
  racine.AjouterSection("application/octet-stream; name=\"vide.bin\"", "base64")
      ->SetContenu(TObjetMime::EncoderEnBase64(vide));
  ASSERT_EQ(racine.NombreSections(), 2u);
  EXPECT_EQ(racine.GetSection(1)->Contenu(), "");
  EXPECT_EQ(racine.EnChaine({"To: a@exemple.fr"}, true),
            "MIME-Version: 1.0\r\n"
            "Content-Type: multipart/mixed;\r\n\tboundary=\"SEP1\"\r\n"
            "Subject: =?utf-8?Q?R=C3=A9union?= du lundi\r\n"
            "To: a@exemple.fr\r\n"
            "\r\nThis is a multi-part message in MIME format.\r\n"
            "\r\n--SEP1\r\n"
            "Content-Type: text/plain;\r\n\tcharset=utf-8\r\n"
            "Content-Transfer-Encoding: 8bit\r\n"
            "\r\nBonjour\r\n"
            "\r\n--SEP1\r\n"
            "Content-Type: application/octet-stream;\r\n\tname=\"vide.bin\"\r\n"
            "Content-Transfer-Encoding: base64\r\n"
            "\r\n\r\n"
            "\r\n--SEP1--\r\n");
}

TEST(ObjetMime, ReductionAUneSection) {
  TObjetMime racine("multipart/alternative", "");
  EXPECT_FALSE(racine.Separateur().empty());
  TObjetMime* seule = racine.AjouterSection("text/plain", "7bit");
  seule->SetContenu("Texte");
  EXPECT_NE(racine.EnChaine({"Subject: a"}, true), seule->EnChaine({"Subject: a"}, true));
  racine.SetReduireSiUneSeuleSection(true);
  EXPECT_EQ(racine.EnChaine({"Subject: a"}, true),
            "MIME-Version: 1.0\r\nContent-Type: text/plain\r\nContent-Transfer-Encoding: 7bit\r\nSubject: a\r\n"
            "\r\nTexte\r\n");
  racine.AjouterSection("text/html", "")->SetContenu("<p/>");
  EXPECT_NE(racine.EnChaine({}, true).find("--" + racine.Separateur() + "--\r\n"), std::string::npos);
}

TEST(ObjetMime, SeparateursAleatoiresDistincts) {
  TObjetMime a("multipart/mixed", ""), b("multipart/mixed", "");
  EXPECT_NE(a.Separateur(), b.Separateur());
  EXPECT_TRUE(TObjetMime("text/plain", "").Separateur().empty());
}

TEST(ObjetMime, Base64EnLignesDe76) {
  EXPECT_EQ(TObjetMime::EncoderEnBase64(std::string_view("Man")), "TWFu");
  EXPECT_EQ(TObjetMime::EncoderEnBase64(std::string_view("Ma")), "TWE=");
  std::string ligne;
  for (int i = 0; i < 19; ++i) ligne += "YWFh";
  EXPECT_EQ(TObjetMime::EncoderEnBase64(std::string(57, 'a')), ligne);
  EXPECT_EQ(TObjetMime::EncoderEnBase64(std::string(58, 'a')), ligne + "\r\nYQ==");
  EXPECT_EQ(TObjetMime::EncoderEnBase64(std::string(114, 'a')), ligne + "\r\n" + ligne);
  // The stream is read from its start, whatever its position.
  TMemoryStream flux;
  flux.WriteBuffer("Man", 3);
  EXPECT_EQ(TObjetMime::EncoderEnBase64(flux), "TWFu");
}

// Around the encoder's blocks of 64 lines: lines of 76 but the last, and the bytes decode back.
TEST(ObjetMime, Base64DecodeEnRetour) {
  uint32_t x = 3;
  for (size_t taille : {size_t{1}, size_t{56}, size_t{3647}, size_t{3648}, size_t{3649}, size_t{10000}}) {
    std::string octets(taille, '\0');
    for (char& o : octets) o = static_cast<char>((x = x * 1664525u + 1013904223u) >> 24);
    const std::string texte = TObjetMime::EncoderEnBase64(octets);
    std::string joint;
    size_t debut = 0;
    for (;;) {
      const size_t fin = texte.find("\r\n", debut);
      const std::string ligne = texte.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut);
      if (fin != std::string::npos) EXPECT_EQ(ligne.size(), 76u) << taille;
      EXPECT_LE(ligne.size(), 76u);
      joint += ligne;
      if (fin == std::string::npos) break;
      debut = fin + 2;
    }
    std::string decode(joint.size(), '\0');
    const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(decode.data()),
                                  reinterpret_cast<const unsigned char*>(joint.data()), static_cast<int>(joint.size()));
    ASSERT_GE(n, 0);
    const size_t remplissage = joint.ends_with("==") ? 2 : joint.ends_with("=") ? 1 : 0;
    decode.resize(static_cast<size_t>(n) - remplissage);
    EXPECT_EQ(decode, octets) << taille;
  }
}

TEST(ObjetMime, EntetesAvecRetourRefusees) {
  for (const std::string& mauvaise : {std::string("Subject: a\r\nBcc: x@y"), std::string("Subject: a\nb"),
                                      std::string("Subject: a\rb"), std::string("Subject: a\0b", 12)}) {
    TObjetMime n("text/plain", "");
    EXPECT_THROW(n.AjouterEntete(mauvaise), EArgumentException);
    EXPECT_EQ(n.Entetes().size(), 1u);
    EXPECT_THROW(n.EnChaine({mauvaise}, true), EArgumentException);
  }
  EXPECT_THROW(TObjetMime("text/plain\r\nX: y", ""), EArgumentException);
}

}  // namespace
}  // namespace korvo
