// A tiny HTTP(S) server on 127.0.0.1 run by a thread of the test: one connection at a time, the answer made by
// the test from the raw request.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace korvo::tests {

struct TTlsDeTest {
  std::string PemCertificat, PemCle;
  std::string PemAutoriteClients;  // not empty: a client certificate signed by it is required
};

class TServeurHttpDeTest {
 public:
  // The raw answer to send; empty closes the connection without answering; Attendre keeps it open until the
  // client leaves or the server stops.
  using TGestionnaire = std::function<std::string(const std::string& requete)>;
  static inline const std::string Attendre = "\x01";

  explicit TServeurHttpDeTest(TGestionnaire gestionnaire, const TTlsDeTest* tls = nullptr);
  ~TServeurHttpDeTest();
  TServeurHttpDeTest(const TServeurHttpDeTest&) = delete;
  TServeurHttpDeTest& operator=(const TServeurHttpDeTest&) = delete;

  uint16_t Port() const { return FPort; }
  int Connexions() const { return FConnexions; }
  std::vector<std::string> Requetes();

  // "HTTP/1.1 <statut>" with Content-Length and Connection: close.
  static std::string Reponse(const std::string& statut, const std::string& corps, const std::string& type = "");

 private:
  void Boucle();
  void Servir(int client);

  TGestionnaire FGestionnaire;
  void* FTls = nullptr;  // SSL_CTX
  int FEcoute = -1;
  uint16_t FPort = 0;
  std::atomic<bool> FArret = false;
  std::atomic<int> FConnexions = 0;
  std::mutex FVerrou;
  std::vector<std::string> FRequetes;
  std::thread FThread;
};

}  // namespace korvo::tests
