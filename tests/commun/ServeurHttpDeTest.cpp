#include "ServeurHttpDeTest.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace korvo::tests {

namespace {

X509* LireX509(const std::string& pem) {
  BIO* bio = BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size()));
  X509* x = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr);
  BIO_free(bio);
  return x;
}

}  // namespace

TServeurHttpDeTest::TServeurHttpDeTest(TGestionnaire gestionnaire, const TTlsDeTest* tls)
    : FGestionnaire(std::move(gestionnaire)) {
  if (tls) {
    SSL_CTX* ctx = SSL_CTX_new(TLS_server_method());
    X509* certificat = LireX509(tls->PemCertificat);
    BIO* bio = BIO_new_mem_buf(tls->PemCle.data(), static_cast<int>(tls->PemCle.size()));
    EVP_PKEY* cle = PEM_read_bio_PrivateKey(bio, nullptr, nullptr, nullptr);
    BIO_free(bio);
    if (!ctx || !certificat || !cle || SSL_CTX_use_certificate(ctx, certificat) != 1 ||
        SSL_CTX_use_PrivateKey(ctx, cle) != 1)
      throw std::runtime_error("tls");
    X509_free(certificat);
    EVP_PKEY_free(cle);
    if (!tls->PemAutoriteClients.empty()) {
      X509* autorite = LireX509(tls->PemAutoriteClients);
      X509_STORE_add_cert(SSL_CTX_get_cert_store(ctx), autorite);
      X509_free(autorite);
      SSL_CTX_set_verify(ctx, SSL_VERIFY_PEER | SSL_VERIFY_FAIL_IF_NO_PEER_CERT, nullptr);
    }
    FTls = ctx;
  }
  FEcoute = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in adresse{};
  adresse.sin_family = AF_INET;
  adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t taille = sizeof adresse;
  if (FEcoute < 0 || ::bind(FEcoute, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse) != 0 ||
      ::listen(FEcoute, 8) != 0 || ::getsockname(FEcoute, reinterpret_cast<sockaddr*>(&adresse), &taille) != 0)
    throw std::runtime_error("écoute");
  FPort = ntohs(adresse.sin_port);
  FThread = std::thread([this] { Boucle(); });
}

TServeurHttpDeTest::~TServeurHttpDeTest() {
  FArret = true;
  FThread.join();
  ::close(FEcoute);
  SSL_CTX_free(static_cast<SSL_CTX*>(FTls));
}

std::vector<std::string> TServeurHttpDeTest::Requetes() {
  std::lock_guard verrou(FVerrou);
  return FRequetes;
}

std::string TServeurHttpDeTest::Reponse(const std::string& statut, const std::string& corps, const std::string& type) {
  std::string r = "HTTP/1.1 " + statut + "\r\n";
  if (!type.empty()) r += "Content-Type: " + type + "\r\n";
  if (statut.rfind("204", 0) != 0) r += "Content-Length: " + std::to_string(corps.size()) + "\r\n";
  r += "Connection: close\r\n\r\n" + corps;
  return r;
}

void TServeurHttpDeTest::Boucle() {
  // A client that hangs up before reading the whole answer makes SSL_write's write() fail with EPIPE, not kill the
  // test process: SIGPIPE is blocked in this thread, the one it would be sent to.
  sigset_t tubes;
  sigemptyset(&tubes);
  sigaddset(&tubes, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &tubes, nullptr);
  while (!FArret) {
    pollfd p{FEcoute, POLLIN, 0};
    if (::poll(&p, 1, 50) <= 0) continue;
    const int client = ::accept4(FEcoute, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) continue;
    ++FConnexions;
    Servir(client);
    ::close(client);
  }
}

void TServeurHttpDeTest::Servir(int client) {
  SSL* ssl = nullptr;
  if (FTls) {
    ssl = SSL_new(static_cast<SSL_CTX*>(FTls));
    SSL_set_fd(ssl, client);
    if (SSL_accept(ssl) != 1) {
      ERR_clear_error();
      SSL_free(ssl);
      return;
    }
  }
  auto lire = [&](char* tampon, int n) -> int {
    pollfd p{client, POLLIN, 0};
    if (!(ssl && SSL_pending(ssl) > 0) && ::poll(&p, 1, 5000) <= 0) return -1;
    return ssl ? SSL_read(ssl, tampon, n) : static_cast<int>(::recv(client, tampon, static_cast<size_t>(n), 0));
  };
  std::string requete;
  char tampon[4096];
  size_t finEntetes = std::string::npos;
  while ((finEntetes = requete.find("\r\n\r\n")) == std::string::npos) {
    const int n = lire(tampon, sizeof tampon);
    if (n <= 0) break;
    requete.append(tampon, static_cast<size_t>(n));
  }
  if (finEntetes != std::string::npos) {
    size_t longueur = 0;
    if (const size_t p = requete.find("Content-Length: "); p != std::string::npos && p < finEntetes)
      longueur = std::stoul(requete.substr(p + 16));
    while (requete.size() < finEntetes + 4 + longueur) {
      const int n = lire(tampon, sizeof tampon);
      if (n <= 0) break;
      requete.append(tampon, static_cast<size_t>(n));
    }
    {
      std::lock_guard verrou(FVerrou);
      FRequetes.push_back(requete);
    }
    const std::string reponse = FGestionnaire(requete);
    if (reponse == Attendre) {
      while (!FArret) {
        pollfd p{client, POLLIN, 0};
        if (::poll(&p, 1, 50) > 0 && ::recv(client, tampon, sizeof tampon, MSG_PEEK) <= 0) break;
      }
    } else if (!reponse.empty()) {
      if (ssl)
        SSL_write(ssl, reponse.data(), static_cast<int>(reponse.size()));
      else
        (void)!::send(client, reponse.data(), reponse.size(), MSG_NOSIGNAL);
    }
  }
  if (ssl) {
    SSL_shutdown(ssl);
    SSL_free(ssl);
  }
}

}  // namespace korvo::tests
