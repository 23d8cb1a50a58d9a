#include "Librairies/LibrairiesKorvo/Textes/UrlDecomposee.h"

#include <gtest/gtest.h>

#include "Librairies/LibrairiesKorvo/ExceptionWinhttp.h"
#include "Librairies/LibrairiesKorvo/Fichiers/ListeChaines.h"

namespace korvo {
namespace {

TEST(UrlDecomposee, SplitsAndComposes) {
  TypeUrlDecomposee u;
  ASSERT_TRUE(u.TrySetUrlComplete("https://moi:secret@serveur.fr:8443/chemin/page?a=1&b=2#haut"));
  EXPECT_TRUE(u.Https);
  EXPECT_EQ(u.Protocole, "https");
  EXPECT_EQ(u.NomServeur, "serveur.fr");
  EXPECT_EQ(u.PortTcp, 8443);
  EXPECT_EQ(u.Identifiant, "moi");
  EXPECT_EQ(u.MotDePasse, "secret");
  EXPECT_EQ(u.ParamUrl, "/chemin/page");
  EXPECT_EQ(u.ExtraInfo, "?a=1&b=2#haut");
  EXPECT_EQ(u.GetUrlComplete(), "https://moi:secret@serveur.fr:8443/chemin/page?a=1&b=2#haut");
  TStringList params;
  EXPECT_EQ(u.ExtraireListeParametres(&params), 2);
  EXPECT_EQ(params.Lignes(), (std::vector<std::string>{"a=1", "b=2"}));
}

TEST(UrlDecomposee, OtherSchemesParseLikeHttpAndComeBack) {
  TypeUrlDecomposee u;
  u.Https = true;
  ASSERT_TRUE(u.TrySetUrlComplete("ftp://depot.fr/f.zip"));
  EXPECT_EQ(u.Protocole, "ftp");
  EXPECT_FALSE(u.Https);
  EXPECT_EQ(u.PortTcp, 80);
  EXPECT_EQ(u.GetUrlComplete(), "ftp://depot.fr/f.zip");
  EXPECT_EQ(u.ExtraireListeParametres(nullptr), 0);
}

TEST(UrlDecomposee, FailuresAndBasicHeader) {
  TypeUrlDecomposee u;
  EXPECT_FALSE(u.TrySetUrlComplete("http://"));
  EXPECT_THROW(u.SetUrlComplete("pas une url"), EExceptionWinhttp);
  EXPECT_EQ(u.AutentificationBasique(), "");
  u.Identifiant = "Aladdin";
  u.MotDePasse = "open sesame";
  EXPECT_EQ(u.AutentificationBasique(), "Authorization: Basic QWxhZGRpbjpvcGVuIHNlc2FtZQ==");
  u.Identifiant = "é";
  u.MotDePasse = "";
  EXPECT_EQ(u.AutentificationBasique(), "Authorization: Basic 6To=");  // E9 3A in Windows-1252
  EXPECT_EQ(EExceptionWinhttp(0).Message(), "Échec de la requête http");
  EXPECT_EQ(EExceptionWinhttp(3).Message(), "Échec de la requête http (0x00000003) : Erreur non précisée.");
}

}  // namespace
}  // namespace korvo
