// The connection utilities: "\" paths, Accept-Encoding, the proxy chain, RFC 1123 dates, the status tables, the
// multipart parts and the form parameters.

#include "http/UtilitaireConnexionHttp.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

#include "FuseauEssai.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"

namespace korvo::tests {
namespace {

using U = TUtilitaireConnexionHttp;

constexpr const char* kParis = "CET-1CEST,M3.5.0,M10.5.0/3";

TEST(UtilitaireConnexionHttp, AbsolutisePath) {
  const std::vector<std::pair<std::string, std::string>> cas{
      {R"(C:\a\.\b\..\c)", R"(C:\a\c)"},
      {R"(\\srv\share\..\x)", R"(\\srv\x)"},
      {R"(C:\)", R"(C:\)"},
      {"..", ""},
      {".", ""},
      {"", ""},
      {R"(C:\..\x)", R"(C:\x)"},
      {R"(a\b\..\c)", R"(a\c)"},
      {R"(C:\a\.)", R"(C:\a)"},
      {R"(C:\a\..)", R"(C:)"},
      {R"(C:\a\b\..\..\c)", R"(C:\c)"},
  };
  for (const auto& [entree, attendu] : cas) EXPECT_EQ(U::AbsolutisePath(entree), attendu) << entree;
}

TEST(UtilitaireConnexionHttp, FormatsCompressionAcceptes) {
  struct TCas {
    std::string Entete;
    std::vector<std::pair<std::string, long double>> Attendu;
  };
  const std::vector<TCas> cas{
      {"gzip;q=0.5, deflate", {{"deflate", 1.0L}, {"gzip", 0.5L}, {"identity", 0.25L}}},
      {"deflate, identity;q=0", {{"deflate", 1.0L}, {"identity", 0.0L}}},
      {"", {{"identity", 0.5L}}},
      {"gzip, deflate, br", {{"gzip", 1.0L}, {"deflate", 1.0L}, {"br", 1.0L}, {"identity", 0.5L}}},
      // Blanks around ";" and "=" are allowed.
      {"gzip ; q = 0.5", {{"gzip", 0.5L}, {"identity", 0.25L}}},
      {"*;q=0", {{"*", 0.0L}}},
      {"br;q=abc, ,", {{"br", 1.0L}, {"identity", 0.5L}}},
      {"br;q=nan", {{"br", 1.0L}, {"identity", 0.5L}}},
      {"gzip;q=1, identity;q=0", {{"gzip", 1.0L}, {"identity", 0.0L}}},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Entete);
    const auto liste = U::GetFormatsCompressionAcceptes(c.Entete);
    ASSERT_EQ(liste->Count(), static_cast<int32_t>(c.Attendu.size()));
    for (int32_t i = 0; i < liste->Count(); ++i) {
      EXPECT_EQ((*liste)[i].Nom(), c.Attendu[i].first);
      EXPECT_DOUBLE_EQ(static_cast<double>((*liste)[i].Poids()), static_cast<double>(c.Attendu[i].second));
    }
  }
  const auto liste = U::GetFormatsCompressionAcceptes("GZip");
  EXPECT_TRUE(liste->Contient("gzip"));
  EXPECT_FALSE(liste->Contient("deflate"));
}

TEST(UtilitaireConnexionHttp, ChaineProxy) {
  EXPECT_EQ(U::ExtraireChaineProxy("10.0.0.9", "1.2.3.4"), "10.0.0.9");
  EXPECT_EQ(U::ExtraireChaineProxy("10.0.0.9", "1.2.3.4, 5.6.7.8"), " 5.6.7.8, 10.0.0.9");
  EXPECT_EQ(U::ExtraireChaineProxy("10.0.0.9", ""), "");
}

TEST(UtilitaireConnexionHttp, DatesRfc1123) {
  TFuseauEssai paris(kParis);
  EXPECT_EQ(U::RFC1123_Date(EncoderDateHeure(2001, 1, 1, 11, 11, 11, 11)), "Mon, 01 Jan 2001 10:11:11 GMT");
  EXPECT_EQ(U::RFC1123_Date(EncoderDateHeure(2024, 7, 14, 0, 30, 5, 0)), "Sat, 13 Jul 2024 22:30:05 GMT");
  // Read back to local time.
  EXPECT_EQ(U::RFC1123_StrToDate("Mon, 01 Jan 2001 10:11:11 GMT"), EncoderDateHeure(2001, 1, 1, 11, 11, 11, 0));
  EXPECT_EQ(U::RFC1123_StrToDate("Mon, 01 Jan 2001 10:11:11"), EncoderDateHeure(2001, 1, 1, 10, 11, 11, 0));
  // An impossible date keeps the conversion error; the reader of client texts answers "not a date".
  for (const char* texte : {"Mon, 01 Foo 2001 10:11:11 GMT", "Mon, 31 Feb 2001 10:11:11 GMT", "", "n'importe quoi",
                            "Mon, 01 Jan 2001 25:11:11 GMT"}) {
    SCOPED_TRACE(texte);
    EXPECT_THROW(U::RFC1123_StrToDate(texte), EConvertError);
    TDateTime d;
    EXPECT_FALSE(U::EssayerRFC1123_StrToDate(texte, d));
  }
  TDateTime d;
  EXPECT_TRUE(U::EssayerRFC1123_StrToDate("Sat, 13 Jul 2024 22:30:05 GMT", d));
  EXPECT_EQ(d, EncoderDateHeure(2024, 7, 14, 0, 30, 5, 0));
}

TEST(UtilitaireConnexionHttp, DateRfc1123DeMaintenant) {
  // The clock's second read directly in UTC is the one the local-time form gives. Retried across a second's change,
  // and just after one: time() reads the coarse clock, which may lag the fine one by a tick.
  TFuseauEssai paris(kParis);
  for (int essai = 0; essai < 5; ++essai) {
    const std::string avant = U::RFC1123_Date(Maintenant());
    const std::string maintenant = U::RFC1123_Maintenant();
    if (U::RFC1123_Date(Maintenant()) != avant || maintenant != avant) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      continue;
    }
    return;
  }
  ADD_FAILURE() << "la seconde du jour lue en UTC diffère de celle de l'heure locale";
}

TEST(UtilitaireConnexionHttp, TablesDesStatuts) {
  const std::vector<std::tuple<uint16_t, std::string, std::string>> cas{
      {100, "Continue", ""},
      {200, "OK", ""},
      {206, "Partial Content", ""},
      {301, "Moved Permanently", "The requested resource has been assigned a new permanent address (URI)."},
      {302, "Moved Temporarily", "The requested resource resides temporarily under a different URI."},
      {304, "Not Modified", ""},
      {306, "Switch Proxy", "Switch Proxy"},
      {401, "Unauthorized", "The request requires user authentication."},
      {404, "Not Found", "The server has not found anything matching the requested address (URI) ( not found )."},
      {416, "Requested range unsatifiable",
       "The server will not process the request because the requested range is invalid."},
      {500, "Internal Server Error",
       "The HTTP server encountered an unexpected condition which prevented it from fulfilling the request."},
      {505, "HTTP Version not supported", "The server will not support the HTTP protocol version used in the request."},
      {402, "", ""},
      {999, "", ""},
  };
  for (const auto& [code, description, message] : cas) {
    EXPECT_EQ(U::DescriptionStatut(code), description) << code;
    EXPECT_EQ(U::MessageStatut(code), message) << code;
  }
}

std::string Partie(const std::string& entete, const std::string& donnees) {
  return "--XyZ\r\n" + entete + "\r\nContent-Type: application/octet-stream\r\n\r\n" + donnees + "\r\n";
}

TEST(UtilitaireConnexionHttp, FormulaireMultiPartie) {
  const std::string corps =
      "préambule\r\n" + Partie(R"(Content-Disposition: form-data; name="fichier2"; filename="deux.txt")", "deuxième") +
      Partie(R"(content-disposition: form-data; name="fichier"; filename="un é.txt")", std::string("a\0b\r\nc", 7)) +
      Partie(R"(Content-Disposition: form-data; name="texte")", "valeur") + "--XyZ--\r\n";
  struct TCas {
    std::string Nom;
    bool Trouve;
    std::string Donnees;
    std::string NomFichier;
  };
  const std::vector<TCas> cas{
      // Exact names: "fichier" is not answered by "fichier2".
      {"fichier", true, std::string("a\0b\r\nc", 7), "un é.txt"},
      {"fichier2", true, "deuxième", "deux.txt"},
      {"FICHIER", true, std::string("a\0b\r\nc", 7), "un é.txt"},
      {"texte", true, "valeur", ""},
      {"fich", false, "", ""},
      {"absent", false, "", ""},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    std::vector<uint8_t> donnees{1, 2};
    std::string nomFichier = "x";
    EXPECT_EQ(U::ExtraireDonneeFormulaireMultiPartie(c.Nom, "XyZ", donnees, nomFichier, corps), c.Trouve);
    EXPECT_EQ(std::string(donnees.begin(), donnees.end()), c.Donnees);
    EXPECT_EQ(nomFichier, c.NomFichier);
  }
  std::vector<uint8_t> donnees;
  std::string nomFichier;
  // A part without its end mark gives no data; headers cut short give nothing.
  EXPECT_TRUE(U::ExtraireDonneeFormulaireMultiPartie(
      "f", "XyZ", donnees, nomFichier, "--XyZ\r\nContent-Disposition: form-data; name=\"f\"\r\n\r\ndonnées sans fin"));
  EXPECT_TRUE(donnees.empty());
  EXPECT_FALSE(U::ExtraireDonneeFormulaireMultiPartie("f", "XyZ", donnees, nomFichier,
                                                      "--XyZ\r\nContent-Disposition: form-data; name=\"f\""));
  EXPECT_FALSE(U::ExtraireDonneeFormulaireMultiPartie("f", "XyZ", donnees, nomFichier, ""));
}

TEST(UtilitaireConnexionHttp, ParametreHttp) {
  const std::vector<std::tuple<std::string, std::string, bool, std::string>> cas{
      {"a=1&B=x%20y", "b", true, "x%20y"},
      {"a&b=2", "a", true, ""},
      {"a=1=2", "a", true, "1=2"},
      {"", "a", false, ""},
      {"x=1", "a", false, ""},
      {"ab=1", "a", false, ""},
  };
  for (const auto& [parametres, nom, trouve, valeur] : cas) {
    std::string v = "avant";
    EXPECT_EQ(U::ExtraireParametreHttp(parametres, nom, v), trouve) << parametres;
    EXPECT_EQ(v, valeur) << parametres;
  }
}

}  // namespace
}  // namespace korvo::tests
