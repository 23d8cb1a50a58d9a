// The server exchange: requests read from bytes within the limits, request headers by number and by name, the reply
// store and the response built from it, the internal-error page, and reply headers that would break the response.

#include "http/EchangeServeurHttp.h"

#include <gtest/gtest.h>

#include <boost/beast/http/write.hpp>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "http/RequeteHttpBeast.h"

namespace korvo::tests {
namespace {

TypeResultatLectureRequete Lire(TEchangeServeurHttp& echange, std::string_view brut, uint64_t limiteCorps = 1 << 20) {
  return echange.LireRequete(reinterpret_cast<const uint8_t*>(brut.data()), brut.size(), limiteCorps);
}

std::string Ecrit(const TReponseHttpServeur& reponse) {
  std::ostringstream flux;
  flux << reponse.Message;
  return flux.str();
}

std::string EntetesDe(size_t nombre) {
  std::string texte;
  for (size_t i = 0; i < nombre; ++i) texte += "X-Champ-" + std::to_string(i) + ": v\r\n";
  return texte;
}

TEST(EchangeServeurHttp, LectureDansLesLimites) {
  struct TCas {
    const char* Quoi;
    std::string Brut;
    uint64_t LimiteCorps;
    TypeResultatLectureRequete Attendu;
  };
  using R = TypeResultatLectureRequete;
  const std::string post = "POST /p HTTP/1.1\r\nHost: h\r\nContent-Length: 10\r\n\r\n0123456789";
  const std::vector<TCas> cas{
      {"GET", "GET /p?a=1 HTTP/1.1\r\nHost: h\r\n\r\n", 0, R::Complete},
      {"POST", post, 10, R::Complete},
      {"corps au-delà de la limite", post, 9, R::Refusee},
      {"corps tronqué", post.substr(0, post.size() - 1), 10, R::Incomplete},
      {"en-têtes tronqués", "GET / HTTP/1.1\r\nHost: h\r\n", 0, R::Incomplete},
      {"vide", "", 0, R::Incomplete},
      {"100 champs", "GET / HTTP/1.1\r\n" + EntetesDe(100) + "\r\n", 0, R::Complete},
      {"101 champs", "GET / HTTP/1.1\r\n" + EntetesDe(101) + "\r\n", 0, R::Refusee},
      {"bloc d'en-têtes de plus de 64 Kio", "GET / HTTP/1.1\r\nX-Long: " + std::string(64 * 1024, 'a') + "\r\n\r\n", 0,
       R::Refusee},
      {"bloc d'en-têtes sans fin", "GET / HTTP/1.1\r\nX-Long: " + std::string(70 * 1024, 'a'), 0, R::Refusee},
      {"mal formée", "GET / HTTP/1.1\r\nSans deux points\r\n\r\n", 0, R::Refusee},
      {"longueur négative", "POST / HTTP/1.1\r\nContent-Length: -1\r\n\r\n", 10, R::Refusee},
      {"morceaux", "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n0\r\n\r\n", 10, R::Complete},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Quoi);
    auto echange = CreerProprio<TEchangeServeurHttp>();
    EXPECT_EQ(Lire(*echange, c.Brut, c.LimiteCorps), c.Attendu);
  }
}

TEST(EchangeServeurHttp, EntetesEtCorpsDeLaRequete) {
  auto echange = CreerProprio<TEchangeServeurHttp>();
  ASSERT_EQ(Lire(*echange,
                 "PUT /f HTTP/1.0\r\nHost: h\r\nAccept-Encoding: gzip\r\naccept-encoding: deflate\r\n"
                 "User-Agent: essai \xE9\r\nX-Forwarded-For: 1.2.3.4\r\nSOAPAction: \"urn:x\"\r\n"
                 "Content-Length: 3\r\n\r\nabc"),
            TypeResultatLectureRequete::Complete);
  EXPECT_EQ(echange->GetVerbeRequete(), TypeVerbeHttp::PUT);
  EXPECT_EQ(echange->GetCibleRequete(), "/f");
  EXPECT_EQ(echange->GetVersionMajeure(), 1u);
  EXPECT_EQ(echange->GetVersionMineure(), 0u);
  EXPECT_EQ(echange->GetEnteteRequete(EnteteRequeteAcceptEncoding), "gzip, deflate");
  // Header bytes read as the ANSI code page.
  EXPECT_EQ(echange->GetEnteteRequete(EnteteRequeteUserAgent), "essai é");
  EXPECT_EQ(echange->GetEnteteRequete(EnteteRequeteAccept), "");
  EXPECT_EQ(echange->GetEnteteRequete(41), "");
  EXPECT_EQ(echange->GetEnteteRequete(-1), "");
  EXPECT_EQ(echange->GetEnteteRequeteParNom("x-forwarded-for"), "1.2.3.4");
  EXPECT_EQ(echange->GetEnteteRequeteParNom("soapaction"), "\"urn:x\"");
  // A known header is not a header "by name".
  EXPECT_EQ(echange->GetEnteteRequeteParNom("host"), "");
  EXPECT_EQ(std::string(echange->GetCorpsRequete().begin(), echange->GetCorpsRequete().end()), "abc");
  // Chunks read into the chunk buffer are appended.
  echange->SetTailleTamponCorps(TEchangeServeurHttp::TailleTamponCorpsLecture);
  std::memcpy(echange->GetTamponCorps(), "defgh", 5);
  echange->AjouterCorps(2);
  echange->AjouterCorps(0);
  echange->AjouterCorps(-4);
  EXPECT_EQ(std::string(echange->GetCorpsRequete().begin(), echange->GetCorpsRequete().end()), "abcde");
  echange->SetTailleTamponCorps(0);
  EXPECT_EQ(echange->GetTailleTamponCorps(), 0);
}

TEST(EchangeServeurHttp, ReponseSansCorpsEtEntetesVides) {
  auto echange = CreerProprio<TEchangeServeurHttp>();
  ASSERT_EQ(Lire(*echange, "GET / HTTP/1.1\r\nHost: h\r\n\r\n"), TypeResultatLectureRequete::Complete);
  echange->SetStatutEtRaison(200, "OK");
  echange->SetEnteteReponse(EnteteReponseVary, "");
  echange->SetEnteteReponse(EnteteReponseETag, "\"e1\"");
  echange->SetAutreEnteteReponse(TypeAutreEnteteReponseHttp::erhContentDisposition, "");
  echange->SetAutreEnteteReponse(TypeAutreEnteteReponseHttp::erhProxyConnection, "keep-alive");
  const auto& reponse = echange->PreparerReponse().Message;
  EXPECT_TRUE(reponse.body().empty());
  EXPECT_EQ(reponse[boost::beast::http::field::content_length], "0");
  EXPECT_EQ(reponse.count(boost::beast::http::field::vary), 0u);
  EXPECT_EQ(reponse.count("Content-Disposition"), 0u);
  EXPECT_EQ(reponse["ETag"], "\"e1\"");
  EXPECT_EQ(reponse["Proxy-Connection"], "keep-alive");
  EXPECT_EQ(reponse.count(boost::beast::http::field::date), 1u);
  const std::string ecrit = Ecrit(echange->PreparerReponse());
  EXPECT_TRUE(ecrit.starts_with("HTTP/1.1 200 OK\r\n")) << ecrit;
  EXPECT_TRUE(ecrit.ends_with("\r\n\r\n")) << ecrit;
}

TEST(EchangeServeurHttp, ContenuLongueurEtFermeture) {
  struct TCas {
    const char* Quoi;
    std::string Requete;
    uint16_t Statut;
    bool Fermer;
    std::string Corps;
    std::string Longueur;
    bool KeepAlive;
  };
  const std::string get = "GET / HTTP/1.1\r\nHost: h\r\n\r\n";
  const std::vector<TCas> cas{
      {"200", get, 200, false, "corps", "5", true},
      {"fermeture demandée", get, 200, true, "corps", "5", false},
      {"client HTTP/1.0", "GET / HTTP/1.0\r\n\r\n", 200, false, "corps", "5", false},
      {"HEAD annonce sans envoyer", "HEAD / HTTP/1.1\r\nHost: h\r\n\r\n", 200, false, "", "5", true},
      {"304 sans entité", get, 304, false, "", "", true},
      {"204 sans entité", get, 204, false, "", "", true},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Quoi);
    auto echange = CreerProprio<TEchangeServeurHttp>();
    ASSERT_EQ(Lire(*echange, c.Requete), TypeResultatLectureRequete::Complete);
    echange->SetStatutEtRaison(c.Statut, "");
    echange->SetContenu(std::string("corps"), "text/plain");
    // A stored length or transfer coding never frames the response.
    echange->SetEnteteReponse(EnteteContentLength, "999");
    echange->SetEnteteReponse(EnteteTransferEncoding, "chunked");
    echange->SetFermerConnexion(c.Fermer);
    const auto& reponse = echange->PreparerReponse().Message;
    EXPECT_EQ(reponse.result_int(), c.Statut);
    EXPECT_EQ(std::string(reponse.body().begin(), reponse.body().end()), c.Corps);
    EXPECT_EQ(reponse[boost::beast::http::field::content_length], c.Longueur);
    EXPECT_EQ(reponse.count(boost::beast::http::field::transfer_encoding), 0u);
    EXPECT_EQ(reponse[boost::beast::http::field::content_type], "text/plain");
    EXPECT_EQ(reponse.keep_alive(), c.KeepAlive);
  }
}

TEST(EchangeServeurHttp, SansStatutValableUneErreur) {
  for (const uint16_t statut : {0, 99, 1000, 65535}) {
    auto echange = CreerProprio<TEchangeServeurHttp>();
    echange->SetStatutEtRaison(statut, "");
    EXPECT_EQ(echange->PreparerReponse().Message.result_int(), 500u) << statut;
  }
}

TEST(EchangeServeurHttp, ErreurInterneOctetPourOctet) {
  std::ifstream f(std::string(KORVO_DOSSIER_TESTS) + "/fixtures/erreur_interne_500.html", std::ios::binary);
  const std::string attendu{std::istreambuf_iterator<char>(f), {}};
  ASSERT_FALSE(attendu.empty());
  auto echange = CreerProprio<TEchangeServeurHttp>();
  echange->RepondreErreurInterne("Table <Eleves> introuvable & base fermée");
  EXPECT_EQ(echange->GetStatutReponse(), 500);
  EXPECT_EQ(echange->GetRaison(), "Internal Server Error");
  EXPECT_EQ(std::string(echange->GetCorpsReponse().begin(), echange->GetCorpsReponse().end()), attendu);
  EXPECT_EQ(echange->GetEnteteReponse(EnteteContentType), "text/html; charset=utf-8");
  EXPECT_EQ(echange->GetEnteteReponse(EnteteContentLength), std::to_string(attendu.size()));
}

TEST(EchangeServeurHttp, ValeurDEnteteQuiCasseraitLaReponse) {
  const std::vector<std::string> refusees{"a\r\nSet-Cookie: x=1", "a\nb", "a\rb", "\x01", "\x7F", "é",
                                          std::string(1, '\0')};
  for (const std::string& valeur : refusees) {
    SCOPED_TRACE(valeur);
    auto echange = CreerProprio<TEchangeServeurHttp>();
    echange->SetEnteteReponse(EnteteReponseLocation, "/avant");
    EXPECT_THROW(echange->SetEnteteReponse(EnteteReponseLocation, valeur), EArgumentException);
    EXPECT_EQ(echange->GetEnteteReponse(EnteteReponseLocation), "/avant");
    EXPECT_THROW(echange->SetAutreEnteteReponse(TypeAutreEnteteReponseHttp::erhContentDisposition, valeur),
                 EArgumentException);
    EXPECT_THROW(echange->SetStatutEtRaison(200, valeur), EArgumentException);
    EXPECT_THROW(echange->SetContenu(std::string(), valeur), EArgumentException);
    // What the connection server then sends.
    echange->RepondreErreurInterne("en-tête refusé");
    EXPECT_EQ(echange->PreparerReponse().Message.result_int(), 500u);
  }
  auto echange = CreerProprio<TEchangeServeurHttp>();
  try {
    echange->SetEnteteReponse(EnteteReponseLocation, "/a\r\nb");
    ADD_FAILURE();
  } catch (const EArgumentException& e) {
    EXPECT_EQ(e.Message(),
              "La valeur de l'en-tête HTTP Location contient un caractère interdit (retour à la ligne ou caractère "
              "non ASCII).");
  }
  echange->SetEnteteReponse(EnteteCacheControl, "no-store, no-cache,\tmust-revalidate");
  EXPECT_EQ(echange->GetEnteteReponse(EnteteCacheControl), "no-store, no-cache,\tmust-revalidate");
}

TEST(EchangeServeurHttp, Differement) {
  auto echange = CreerProprio<TEchangeServeurHttp>();
  EXPECT_EQ(echange->GetDelaiDifferement(), 300000u);
  EXPECT_FALSE(echange->GetDiffere());
  echange->SetDiffere(true);
  const uint32_t debut = echange->GetDebutDifferement();
  echange->SetDiffere(true);
  EXPECT_EQ(echange->GetDebutDifferement(), debut);
  EXPECT_TRUE(echange->GetDiffere());
}

}  // namespace
}  // namespace korvo::tests
