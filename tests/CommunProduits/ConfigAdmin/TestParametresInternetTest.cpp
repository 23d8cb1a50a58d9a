// The Internet connection test against loopback servers of the test: the second attempt after a redirection,
// HTTPS through the test's authority, the machine proxy and the direct access applied to the client, and the
// trace file only on request.
#include "CommunProduits/ConfigAdmin/TestParametresInternet.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <mutex>
#include <thread>

#include "CertificatDeTest.h"
#include "ConfigAdminEssai.h"
#include "Librairies/LibrairiesKorvo/Http/ClientWinHttp.h"
#include "Librairies/LibrairiesKorvo/Http/ConfigurationHttpMachine.h"
#include "platform/FichiersTemporaires.h"

namespace korvo {
namespace {

using tests::VariableEnvironnement;

// A loopback server of one connection at a time: "/fr/" answers 301, everything else 200; the request lines it
// received are kept. With a certificate and key, over TLS.
class ServeurBoucle {
 public:
  explicit ServeurBoucle(const tests::TCertificatDeTest* ACertificat = nullptr) {
    FPrise = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t n = sizeof a;
    if (::bind(FPrise, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(FPrise, 8) != 0 ||
        ::getsockname(FPrise, reinterpret_cast<sockaddr*>(&a), &n) != 0)
      ADD_FAILURE() << "listen";
    Port = ntohs(a.sin_port);
    if (ACertificat) {
      FTls = SSL_CTX_new(TLS_server_method());
      BIO* b = BIO_new_mem_buf(ACertificat->PemCertificat.data(), static_cast<int>(ACertificat->PemCertificat.size()));
      X509* x = PEM_read_bio_X509(b, nullptr, nullptr, nullptr);
      BIO_free(b);
      b = BIO_new_mem_buf(ACertificat->PemCle.data(), static_cast<int>(ACertificat->PemCle.size()));
      EVP_PKEY* k = PEM_read_bio_PrivateKey(b, nullptr, nullptr, nullptr);
      BIO_free(b);
      SSL_CTX_use_certificate(FTls, x);
      SSL_CTX_use_PrivateKey(FTls, k);
      X509_free(x);
      EVP_PKEY_free(k);
    }
    FThread = std::thread([this] { Servir(); });
  }
  ~ServeurBoucle() {
    FArret = true;
    ::shutdown(FPrise, SHUT_RDWR);
    FThread.join();
    ::close(FPrise);
    if (FTls) SSL_CTX_free(FTls);
  }
  std::vector<std::string> Requetes() {
    std::lock_guard v(FVerrou);
    return FRequetes;
  }
  uint16_t Port = 0;

 private:
  void Servir() {
    while (!FArret) {
      const int c = ::accept(FPrise, nullptr, nullptr);
      if (c < 0) return;
      SSL* ssl = nullptr;
      if (FTls) {
        ssl = SSL_new(FTls);
        SSL_set_fd(ssl, c);
        if (SSL_accept(ssl) != 1) {
          SSL_free(ssl);
          ::close(c);
          continue;
        }
      }
      std::string requete;
      char tampon[4096];
      while (requete.find("\r\n\r\n") == std::string::npos) {
        const int n = ssl ? SSL_read(ssl, tampon, sizeof tampon) : static_cast<int>(::read(c, tampon, sizeof tampon));
        if (n <= 0) break;
        requete.append(tampon, static_cast<size_t>(n));
      }
      const std::string ligne = requete.substr(0, requete.find("\r\n"));
      {
        std::lock_guard v(FVerrou);
        FRequetes.push_back(ligne);
      }
      const bool redirige = ligne.find("/fr/ ") != std::string::npos;
      const std::string reponse = redirige ? "HTTP/1.1 301 Moved Permanently\r\nLocation: /\r\nContent-Length: 0\r\n"
                                             "Connection: close\r\n\r\n"
                                           : "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
      if (ssl) {
        SSL_write(ssl, reponse.data(), static_cast<int>(reponse.size()));
        SSL_shutdown(ssl);
        SSL_free(ssl);
      } else {
        (void)!::write(c, reponse.data(), reponse.size());
      }
      ::close(c);
    }
  }
  int FPrise = -1;
  SSL_CTX* FTls = nullptr;
  std::atomic<bool> FArret{false};
  std::mutex FVerrou;
  std::vector<std::string> FRequetes;
  std::thread FThread;
};

class TestParametresInternet : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* v : {"http_proxy", "https_proxy", "all_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY"})
      unsetenv(v);
    std::ofstream(Dossier / "autorite.pem") << Certificat.PemCertificat;
    TSingletonSessionWinHttp::SetFichierAutorites((Dossier / "autorite.pem").string());
    TSingletonSessionWinHttp::Reinitialiser();
  }
  void TearDown() override {
    TSingletonSessionWinHttp::SetFichierAutorites("");
    Machine.reset();
    TSingletonSessionWinHttp::Reinitialiser();
  }
  tests::DossierTemporaire Dossier;
  std::optional<VariableEnvironnement> Machine{std::in_place, "KORVO_DOSSIER_CONFIGURATION_MACHINE",
                                               (Dossier / "machine").string()};
  tests::TCertificatDeTest Certificat = tests::CreerCertificatDeTest("localhost", true, "");
};

TEST_F(TestParametresInternet, SecondeTentativeHttpsEtTrace) {
  ServeurBoucle http;
  ServeurBoucle https(&Certificat);
  TypeCiblesTestInternet cibles;
  cibles.Serveur1 = cibles.Serveur2 = "localhost";
  cibles.PortHttp = http.Port;
  cibles.PortHttps = https.Port;
  const std::filesystem::path fichier = plateforme::DossierTemporairePrive() / NomFichierTraceTestInternet;
  std::error_code e;
  std::filesystem::remove(fichier, e);
  TypeResultatTestInternet r = TesterConnexionInternet(cibles, false);
  EXPECT_EQ(r.Message,
            "Serveur http : \r\nLa connexion a pu être établie à partir de ce poste.\r\n\r\n"
            "Serveur https : \r\nLa connexion a pu être établie à partir de ce poste.\r\n");
  EXPECT_EQ(http.Requetes(), (std::vector<std::string>{"GET /fr/ HTTP/1.1", "GET / HTTP/1.1"}));
  EXPECT_EQ(https.Requetes(), (std::vector<std::string>{"GET /fr/ HTTP/1.1", "GET / HTTP/1.1"}));
  EXPECT_TRUE(r.FichierTrace.empty());
  EXPECT_FALSE(std::filesystem::exists(fichier));
  // The trace, on request only, written from empty.
  tests::EcrireTexte(fichier, "ancienne trace\n");
  r = TesterConnexionInternet(cibles, true);
  EXPECT_EQ(r.FichierTrace, fichier);
  const std::string trace = tests::LireTexte(fichier);
  EXPECT_EQ(trace.find("ancienne"), std::string::npos);
  EXPECT_TRUE(trace.starts_with(std::string(32, '*'))) << trace;
  for (const char* attendu : {"Analyse requête http", "Test sur le serveur : localhost/fr/", "Code http retour : 301",
                              "Code http retour : 200", "Analyse requête https"})
    EXPECT_NE(trace.find(attendu), std::string::npos) << attendu << "\n" << trace;
  EXPECT_LT(trace.find("Analyse requête http\r\n"), trace.find("Analyse requête https"));
  // Nothing answers: both attempts fail, the failure's message in the trace.
  cibles.PortHttp = cibles.PortHttps = 1;
  std::string traceEchec, resultat;
  EXPECT_FALSE(TesterServeur("localhost", 1, "/", traceEchec, resultat, "https"));
  EXPECT_EQ(resultat, "Serveur https : \r\nLa connexion a échoué à partir de ce poste.\r\n");
  EXPECT_EQ(traceEchec.find("Code http retour"), std::string::npos) << traceEchec;
}

TEST_F(TestParametresInternet, LeProxyDeLaMachineEstSuivi) {
  ServeurBoucle proxy;
  std::string erreur, trace, resultat;
  // A proxy setting sends the client through the proxy, the request in its absolute form.
  ASSERT_TRUE(EcrireProxyHttpMachine({AccesProxyNomme, "127.0.0.1:" + std::to_string(proxy.Port), ""}, erreur))
      << erreur;
  TSingletonSessionWinHttp::Reinitialiser();
  EXPECT_TRUE(TesterServeur("serveur-essai.invalid", 0, "/", trace, resultat, "http")) << trace;
  EXPECT_EQ(proxy.Requetes(), (std::vector<std::string>{"GET http://serveur-essai.invalid/ HTTP/1.1"}));
  // A bypassed host goes direct (and here fails: the name does not resolve).
  ASSERT_TRUE(EcrireProxyHttpMachine(
      {AccesProxyNomme, "127.0.0.1:" + std::to_string(proxy.Port), "autre.invalid;serveur-essai.invalid"}, erreur));
  TSingletonSessionWinHttp::Reinitialiser();
  EXPECT_FALSE(TesterServeur("serveur-essai.invalid", 0, "/", trace, resultat, "http"));
  EXPECT_EQ(proxy.Requetes().size(), 1u);
  // Direct access stores type 1 and clears the lists; the environment's proxy is then ignored.
  ASSERT_TRUE(EcrireProxyHttpMachine({AccesProxyDirect, "reste:1", "reste"}, erreur));
  EXPECT_EQ(LireProxyHttpMachine(), (TypeProxyHttpMachine{AccesProxyDirect, "", ""}));
  VariableEnvironnement environnement("http_proxy", "http://127.0.0.1:" + std::to_string(proxy.Port));
  TSingletonSessionWinHttp::Reinitialiser();
  EXPECT_FALSE(TesterServeur("serveur-essai.invalid", 0, "/", trace, resultat, "http"));
  EXPECT_EQ(proxy.Requetes().size(), 1u);
  // A proxy that is not host[:port] is refused, nothing written.
  for (const char* invalide : {"", "a b:80", "hote:0", "hote:99999", "http://hote:80", "hote\n:80"})
    EXPECT_FALSE(EcrireProxyHttpMachine({AccesProxyNomme, invalide, ""}, erreur)) << invalide;
  EXPECT_EQ(LireProxyHttpMachine().TypeAcces, AccesProxyDirect);
  EXPECT_TRUE(ProxyHttpValide("[::1]:3128"));
  EXPECT_TRUE(ProxyHttpValide("proxy.exemple"));
}

}  // namespace
}  // namespace korvo
