// The connection view: parameters from the query, the form and the multipart body, routing under the server root,
// addresses, standard pages, content type, cache control, posted files and attached objects.

#include "http/EchangeConnexionHttp.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>

#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "http/UtilitaireConnexionHttp.h"

namespace korvo::tests {
namespace {

TProprio<TEchangeConnexionHttp> Echange(std::string_view brut, std::string racine = {}) {
  auto echange = CreerProprio<TEchangeConnexionHttp>(std::move(racine));
  EXPECT_EQ(echange->LireRequete(reinterpret_cast<const uint8_t*>(brut.data()), brut.size(), 1 << 20),
            TypeResultatLectureRequete::Complete);
  echange->DecoderRequete(false);
  return echange;
}

std::string Post(const std::string& typeContenu, const std::string& corps) {
  return "POST /p HTTP/1.1\r\nHost: h\r\nContent-Type: " + typeContenu +
         "\r\nContent-Length: " + std::to_string(corps.size()) + "\r\n\r\n" + corps;
}

const std::string kMultiPartie =
    "--b0\r\nContent-Disposition: form-data; name=\"fichier2\"; filename=\"deux.txt\"\r\n\r\ndeux\r\n"
    "--b0\r\nContent-Disposition: form-data; name=\"fichier\"; filename=\"un \xC3\xA9.bin\"\r\n"
    "Content-Type: application/octet-stream\r\n\r\n\x01\x02\x03\r\n"
    "--b0\r\nContent-Disposition: form-data; name=\"nom\"\r\n\r\nDupr\xC3\xA9\r\n--b0--\r\n";

TEST(EchangeConnexionHttp, Parametres) {
  struct TCas {
    const char* Quoi;
    std::string Requete;
    std::string Nom;
    std::string Attendu;
  };
  const std::vector<TCas> cas{
      {"requête", "GET /p?b=1&a=x+y%C3%A9 HTTP/1.1\r\nHost: h\r\n\r\n", "a", "x yé"},
      {"requête, autre casse", "GET /p?A=1 HTTP/1.1\r\nHost: h\r\n\r\n", "a", ""},
      {"requête, échappement invalide", "GET /p?a=%E9t%zz HTTP/1.1\r\nHost: h\r\n\r\n", "a", "%E9t%zz"},
      {"requête absente", "GET /p HTTP/1.1\r\nHost: h\r\n\r\n", "a", ""},
      {"formulaire", Post("application/x-www-form-urlencoded", "A=x+y"), "a", "x+y"},
      {"formulaire décodé", Post("application/x-www-form-urlencoded", "b=1&a=%C3%A9"), "a", "é"},
      {"formulaire absent", Post("application/x-www-form-urlencoded", "b=1"), "a", ""},
      {"multipartie", Post("multipart/form-data; boundary=b0", kMultiPartie), "nom", "Dupré"},
      {"multipartie, frontière entre guillemets", Post("multipart/form-data; boundary=\"b0\"", kMultiPartie),
       "fichier2", "deux"},
      {"multipartie, nom exact", Post("multipart/form-data; boundary=b0", kMultiPartie), "fich", ""},
      {"multipartie sans frontière", Post("multipart/form-data", kMultiPartie), "nom", ""},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Quoi);
    EXPECT_EQ(Echange(c.Requete)->GetParametre(c.Nom), c.Attendu);
  }
}

TEST(EchangeConnexionHttp, FichierPoste) {
  auto echange = Echange(Post("multipart/form-data; boundary=\"b0\"", kMultiPartie));
  std::string nomFichier;
  auto flux = echange->GetFichierPoste("fichier", nomFichier);
  ASSERT_NE(flux, nullptr);
  EXPECT_EQ(nomFichier, "un é.bin");
  EXPECT_EQ(flux->Bytes(), (std::vector<uint8_t>{1, 2, 3}));
  flux = echange->GetFichierPoste("absent", nomFichier);
  ASSERT_NE(flux, nullptr);
  EXPECT_EQ(flux->GetSize(), 0);
  EXPECT_EQ(nomFichier, "");
  nomFichier = "x";
  flux = Echange("GET /p?fichier=1 HTTP/1.1\r\nHost: h\r\n\r\n")->GetFichierPoste("fichier", nomFichier);
  ASSERT_NE(flux, nullptr);
  EXPECT_EQ(flux->GetSize(), 0);
  EXPECT_EQ(nomFichier, "");
}

TEST(EchangeConnexionHttp, UrlRelativeSousLaRacine) {
  const std::vector<std::tuple<std::string, std::string, std::string>> cas{
      {"/a/b", "/a/b/page.html", "/page.html"},
      {"/a/b", "/a/b/", "/"},
      {"/a/b", "/a/b", ""},
      {"/a/b", "/A/B/x", "/x"},
      {"/a/b", "/c/d", ""},
      {"", "/c/d", "/c/d"},
  };
  for (const auto& [racine, chemin, attendu] : cas) {
    auto echange = Echange("GET " + chemin + " HTTP/1.1\r\nHost: h\r\n\r\n", racine);
    EXPECT_EQ(echange->GetUrlRelative(), attendu) << racine << " " << chemin;
    EXPECT_EQ(echange->GetUrl(), attendu);
  }
  auto echange = Echange("GET /a/b/x HTTP/1.1\r\nHost: h\r\n\r\n", "/a/b");
  echange->SetUrl("/autre");
  EXPECT_EQ(echange->GetUrl(), "/autre");
  EXPECT_EQ(echange->GetUrlRelative(), "/x");
}

TEST(EchangeConnexionHttp, DecodageDeLUrl) {
  struct TCas {
    std::string Cible, Chemin, Requete, Serveur;
    uint16_t Port;
  };
  const std::vector<TCas> cas{
      {"/a%20b/c.js?x=%41&y", "/a b/c.js", "?x=%41&y", "h", 8080},
      {"/a/%2e%2e/b", "/b", "", "h", 8080},
      {"/x/../../etc/passwd", "/etc/passwd", "", "h", 8080},
      {"/a\\..\\b", "/b", "", "h", 8080},
      {"/a/./b/.", "/a/b/", "", "h", 8080},
      {"/a%00.js", "/a%00.js", "", "h", 8080},
      {"/%E9", "/%E9", "", "h", 8080},
      {"http://autre:81/p?q", "/p", "?q", "autre", 81},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Cible);
    auto echange = Echange("GET " + c.Cible + " HTTP/1.1\r\nHost: h:8080\r\n\r\n");
    EXPECT_EQ(echange->GetCheminUrl(), c.Chemin);
    EXPECT_EQ(echange->GetParametresUrl(), c.Requete);
    EXPECT_EQ(echange->GetUrlDecomposee().NomServeur, c.Serveur);
    EXPECT_EQ(echange->GetUrlDecomposee().PortTcp, c.Port);
    EXPECT_FALSE(echange->GetHttps());
  }
  auto echange = Echange("GET / HTTP/1.1\r\nHost: [::1]:443\r\n\r\n");
  echange->DecoderRequete(true);
  EXPECT_TRUE(echange->GetHttps());
  EXPECT_EQ(echange->GetUrlDecomposee().NomServeur, "::1");
  EXPECT_EQ(echange->GetUrlDecomposee().PortTcp, 443);
}

TEST(EchangeConnexionHttp, Adresses) {
  sockaddr_in6 client{};
  client.sin6_family = AF_INET6;
  client.sin6_port = htons(50000);
  ASSERT_EQ(inet_pton(AF_INET6, "::1", &client.sin6_addr), 1);
  sockaddr_in locale{};
  locale.sin_family = AF_INET;
  locale.sin_port = htons(8080);
  ASSERT_EQ(inet_pton(AF_INET, "127.0.0.1", &locale.sin_addr), 1);
  auto echange = Echange("GET / HTTP/1.1\r\nHost: h\r\nX-Forwarded-For: 1.2.3.4, 5.6.7.8\r\n\r\n");
  echange->SetAdresses(reinterpret_cast<sockaddr*>(&locale), sizeof locale, reinterpret_cast<sockaddr*>(&client),
                       sizeof client);
  EXPECT_EQ(echange->GetAdresseIPClient(), "::1");
  EXPECT_TRUE(echange->GetAdresseClientIPv6());
  EXPECT_EQ(echange->GetAdresseIPLocale(), "127.0.0.1");
  EXPECT_EQ(echange->GetPortLocal(), "8080");
  EXPECT_EQ(echange->GetChaineProxy(), " 5.6.7.8, ::1");
  // An IPv4 client seen through an IPv6 socket.
  ASSERT_EQ(inet_pton(AF_INET6, "::ffff:10.0.0.1", &client.sin6_addr), 1);
  const TypeAdresseIP v4 = TEchangeConnexionHttp::DecoderAdresse(reinterpret_cast<sockaddr*>(&client), sizeof client);
  EXPECT_EQ(v4.IP, "10.0.0.1");
  EXPECT_EQ(v4.Port, "50000");
  EXPECT_TRUE(v4.IPV4);
  // Unreadable: empty.
  const TypeAdresseIP vide = TEchangeConnexionHttp::DecoderAdresse(nullptr, 0);
  EXPECT_EQ(vide.IP, "");
  EXPECT_EQ(vide.Port, "");
  sockaddr inconnue{};
  inconnue.sa_family = AF_UNIX;
  EXPECT_EQ(TEchangeConnexionHttp::DecoderAdresse(&inconnue, sizeof inconnue).IP, "");
}

TEST(EchangeConnexionHttp, PagesStandard) {
  auto echange = Echange("GET / HTTP/1.1\r\nHost: h\r\n\r\n");
  IConnexionHttp& connexion = *echange;
  connexion.SetTexteReponse("garde");
  connexion.SetFluxContenu(std::make_unique<TMemoryStream>());
  connexion.RepondreNonModifie();
  EXPECT_EQ(connexion.GetStatut(), 304);
  EXPECT_EQ(echange->GetRaison(), "Not Modified");
  EXPECT_EQ(connexion.GetTexteReponse(), "garde");
  EXPECT_EQ(connexion.GetFluxContenu(), nullptr);
  connexion.RepondreNonTrouve();
  EXPECT_EQ(connexion.GetStatut(), 404);
  EXPECT_EQ(connexion.GetTexteReponse(),
            "<HTML><HEAD><TITLE>Not Found</TITLE></HEAD><BODY><H1>Not Found</H1>"
            "The server has not found anything matching the requested address (URI) ( not found ).<P></BODY></HTML>");
  connexion.RepondreNonAutorise("Basic realm=\"console\"");
  EXPECT_EQ(connexion.GetStatut(), 401);
  EXPECT_EQ(echange->GetEnteteReponse(EnteteReponseWWWAuthenticate), "Basic realm=\"console\"");
  connexion.RedirigerDefinitivement("/a/b/");
  EXPECT_EQ(connexion.GetStatut(), 301);
  EXPECT_EQ(echange->GetRaison(), "Moved Permanently");
  EXPECT_EQ(connexion.GetLocation(), "/a/b/");
  // A redirection to a client-given address that would split the response: refused.
  EXPECT_THROW(connexion.RedirigerTemporairement("/x\r\nSet-Cookie: a=1"), EArgumentException);
  connexion.SetStatut(418);
  EXPECT_EQ(connexion.GetStatut(), 418);
  EXPECT_EQ(echange->GetRaison(), "");
}

TEST(EchangeConnexionHttp, TypeDeContenuEtCache) {
  auto echange = Echange("GET / HTTP/1.1\r\nHost: h\r\n\r\n");
  IConnexionHttp& connexion = *echange;
  connexion.SetTypeContenu("text/html");
  connexion.SetCharset("utf-8");
  EXPECT_EQ(echange->GetEnteteReponse(EnteteContentType), "text/html; charset=utf-8");
  connexion.SetCharset("");
  EXPECT_EQ(echange->GetEnteteReponse(EnteteContentType), "text/html");
  EXPECT_THROW(connexion.SetCharset("x\r\ny"), EArgumentException);
  EXPECT_EQ(connexion.GetCharset(), "");
  connexion.InterdireCacheEtStockage();
  EXPECT_EQ(echange->GetEnteteReponse(EntetePragma), "no-cache");
  EXPECT_EQ(echange->GetEnteteReponse(EnteteCacheControl), "no-store, no-cache, must-revalidate");
  EXPECT_EQ(echange->GetEnteteReponse(EnteteExpires),
            TUtilitaireConnexionHttp::RFC1123_Date(EncoderDateHeure(2001, 1, 1, 11, 11, 11, 11)));
  connexion.AutoriserCache();
  EXPECT_EQ(echange->GetEnteteReponse(EntetePragma), "");
  EXPECT_EQ(echange->GetEnteteReponse(EnteteCacheControl), "");
  connexion.InterdireCache();
  EXPECT_EQ(echange->GetEnteteReponse(EnteteCacheControl), "no-cache");
  connexion.AutoriserCacheJusquA(EncoderDateHeure(2030, 6, 1, 12, 0, 0, 0));
  EXPECT_EQ(echange->GetEnteteReponse(EntetePragma), "");
  EXPECT_EQ(echange->GetEnteteReponse(EnteteExpires),
            TUtilitaireConnexionHttp::RFC1123_Date(EncoderDateHeure(2030, 6, 1, 12, 0, 0, 0)));
}

TEST(EchangeConnexionHttp, EntetesDeLaRequete) {
  auto echange = Echange(
      "PUT /p HTTP/1.0\r\nHost: h\r\nUser-Agent: essai\r\nAccept: text/html\r\nAccept-Encoding: gzip;q=0.5, deflate\r\n"
      "If-Modified-Since: Mon, 01 Foo 2001 10:11:11 GMT\r\nContent-Length: 2\r\n\r\n\xEF\xBB");
  IConnexionHttp& connexion = *echange;
  EXPECT_EQ(connexion.GetVerbe(), TypeVerbeHttp::PUT);
  EXPECT_EQ(connexion.GetNomVerbe(), "HttpVerbPUT");
  EXPECT_EQ(connexion.GetVersionHttp(), "HTTP/1.0");
  EXPECT_EQ(connexion.GetUserAgent(), "essai");
  EXPECT_EQ(connexion.GetAccept(), "text/html");
  EXPECT_EQ(connexion.GetXForwardedFor(), "");
  EXPECT_EQ(connexion.GetChaineProxy(), "");
  EXPECT_EQ(connexion.GetChaineReservee(), "");
  const auto formats = connexion.GetFormatsCompressionAcceptes();
  ASSERT_EQ(formats->Count(), 3);
  EXPECT_EQ((*formats)[0].Nom(), "deflate");
  // Not a date: taken as absent, nothing raised.
  TDateTime date;
  EXPECT_FALSE(echange->GetDateSiModifieDepuis(date));
  EXPECT_EQ(connexion.GetDonneesPostees(), (std::vector<uint8_t>{0xEF, 0xBB}));
  EXPECT_EQ(connexion.GetDonneesPosteesTexte(), "\xEF\xBF\xBD\xEF\xBF\xBD");
  EXPECT_EQ(Echange("GET / HTTP/1.1\r\nHost: h\r\n\r\n")->GetNomVerbe(), "GET");
  auto autre = Echange("GET / HTTP/1.1\r\nHost: h\r\nIf-Modified-Since: Mon, 01 Jan 2001 10:11:11 GMT\r\n\r\n");
  EXPECT_TRUE(autre->GetDateSiModifieDepuis(date));
  EXPECT_EQ(autre->GetNumero(), echange->GetNumero() + 2);
}

class TObjetCompte : public TObjet {
  KORVO_CLASSE(TObjetCompte, TObjet)
 public:
  explicit TObjetCompte(int* detruits = nullptr) : FDetruits(detruits) {}
  ~TObjetCompte() override {
    if (FDetruits) ++*FDetruits;
  }

 private:
  int* FDetruits;
};

class TAutreObjet : public TObjet {
  KORVO_CLASSE(TAutreObjet, TObjet)
};

TEST(EchangeConnexionHttp, ObjetsAttaches) {
  int detruits = 0;
  TObjetCompte emprunte(&detruits);
  {
    auto echange = Echange("GET / HTTP/1.1\r\nHost: h\r\n\r\n");
    IConnexionHttp& connexion = *echange;
    EXPECT_EQ(connexion.GetObjetAttache(TObjetCompte::ClasseStatique()), nullptr);
    // Owned, then detached: freed now.
    auto* possede = new TObjetCompte(&detruits);
    connexion.AttacherObjet(TObjetCompte::ClasseStatique(), possede, true);
    EXPECT_EQ(connexion.GetObjetAttache(TObjetCompte::ClasseStatique()), possede);
    connexion.DetacherObjet(TObjetCompte::ClasseStatique(), possede);
    EXPECT_EQ(detruits, 1);
    EXPECT_EQ(connexion.GetObjetAttache(TObjetCompte::ClasseStatique()), nullptr);
    // Borrowed, then detached: only forgotten.
    connexion.AttacherObjet(TObjetCompte::ClasseStatique(), &emprunte, false);
    EXPECT_EQ(connexion.GetObjetAttache(TObjetCompte::ClasseStatique()), &emprunte);
    connexion.DetacherObjet(TObjetCompte::ClasseStatique(), &emprunte);
    EXPECT_EQ(detruits, 1);
    EXPECT_EQ(connexion.GetObjetAttache(TObjetCompte::ClasseStatique()), nullptr);
    // Owned and left attached: dies with the exchange.
    connexion.AttacherObjet(TAutreObjet::ClasseStatique(), new TObjetCompte(&detruits), true);
    connexion.AttacherObjet(TObjetCompte::ClasseStatique(), &emprunte, false);
  }
  EXPECT_EQ(detruits, 2);
}

}  // namespace
}  // namespace korvo::tests
