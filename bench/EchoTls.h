// The benchmarks' plain TLS baseline: an Asio TLS 1.3 server on loopback answering each request (4-byte length
// prefix) with the request itself, or with what a reply function makes of it, and its client; both run on the main
// loop of this process. Main thread only.
#pragma once

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/write.hpp>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "Librairies/ReseauKorvo/ContexteTls.h"
#include "platform/BoucleEvenements.h"

namespace korvo::banc {

namespace asio = boost::asio;
using asio::ip::tcp;

inline asio::io_context& Contexte() { return plateforme::TBoucleEvenements::Principale().Contexte(); }

// The reply to a request's body.
using TReponseEcho = std::function<std::vector<uint8_t>(std::span<const uint8_t>)>;

struct TSessionEcho : std::enable_shared_from_this<TSessionEcho> {
  asio::ssl::stream<tcp::socket> Flux;
  uint32_t Taille = 0;
  std::vector<uint8_t> Tampon;
  const TReponseEcho& Reponse;
  TSessionEcho(tcp::socket s, asio::ssl::context& c, const TReponseEcho& r) : Flux(std::move(s), c), Reponse(r) {}
  void Demarrer() {
    auto soi = shared_from_this();
    Flux.async_handshake(asio::ssl::stream_base::server, [soi](auto e) {
      if (!e) soi->Lire();
    });
  }
  void Lire() {
    auto soi = shared_from_this();
    asio::async_read(Flux, asio::buffer(&Taille, 4), [soi](auto e, size_t) {
      if (e) return;
      soi->Tampon.resize(4 + soi->Taille);
      std::memcpy(soi->Tampon.data(), &soi->Taille, 4);
      asio::async_read(soi->Flux, asio::buffer(soi->Tampon.data() + 4, soi->Taille), [soi](auto e2, size_t) {
        if (e2) return;
        if (soi->Reponse) {
          std::vector<uint8_t> reponse = soi->Reponse(std::span<const uint8_t>(soi->Tampon).subspan(4));
          const uint32_t n = static_cast<uint32_t>(reponse.size());
          soi->Tampon.resize(4 + n);
          std::memcpy(soi->Tampon.data(), &n, 4);
          std::memcpy(soi->Tampon.data() + 4, reponse.data(), n);
        }
        asio::async_write(soi->Flux, asio::buffer(soi->Tampon), [soi](auto e3, size_t) {
          if (!e3) soi->Lire();
        });
      });
    });
  }
};

struct TServeurEcho {
  asio::ssl::context Ssl{asio::ssl::context::tls_server};
  tcp::acceptor Accepteur{Contexte(), tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)};
  TReponseEcho Reponse;
  // The certificate and key of the data server in that folder; `reponse` nil: each request is echoed.
  explicit TServeurEcho(const std::filesystem::path& dossierCertificat, TReponseEcho reponse = {})
      : Reponse(std::move(reponse)) {
    Ssl.use_certificate_chain_file((dossierCertificat / kNomFichierCertificatServeur).string());
    Ssl.use_private_key_file((dossierCertificat / kNomFichierCleServeur).string(), asio::ssl::context::pem);
    SSL_CTX_set_min_proto_version(Ssl.native_handle(), TLS1_3_VERSION);
    Accepter();
  }
  void Accepter() {
    Accepteur.async_accept([this](auto e, tcp::socket s) {
      if (!e) {
        s.set_option(tcp::no_delay(true));
        std::make_shared<TSessionEcho>(std::move(s), Ssl, Reponse)->Demarrer();
      }
      Accepter();
    });
  }
};

struct TClientEcho {
  asio::ssl::context Ssl{asio::ssl::context::tls_client};
  asio::ssl::stream<tcp::socket> Flux{Contexte(), Ssl};
  std::vector<uint8_t> Envoi, Lecture;
  std::vector<uint8_t> Derniere;  // the last reply
  size_t Recus = 0;
  // When set: what each request sends of the body (made again for each request), and what is made of each reply.
  TReponseEcho Emission, Reception;
  explicit TClientEcho(uint16_t port) {
    SSL_CTX_set_min_proto_version(Ssl.native_handle(), TLS1_3_VERSION);
    Flux.next_layer().connect(tcp::endpoint(asio::ip::make_address("127.0.0.1"), port));
    Flux.next_layer().set_option(tcp::no_delay(true));
    bool fait = false;
    Flux.async_handshake(asio::ssl::stream_base::client, [&](auto) { fait = true; });
    while (!fait) Contexte().run_one();
  }
  void Lire() {
    Lecture.resize(4);
    asio::async_read(Flux, asio::buffer(Lecture), [this](auto e, size_t) {
      if (e) return;
      uint32_t n;
      std::memcpy(&n, Lecture.data(), 4);
      Lecture.resize(n);
      asio::async_read(Flux, asio::buffer(Lecture), [this](auto e2, size_t) {
        if (e2) return;
        ++Recus;
        if (Reception) Lecture = Reception(Lecture);
        Derniere.swap(Lecture);
        Lire();
      });
    });
  }
  void Echanger(const std::vector<uint8_t>& corps, int total, int fenetre) {
    Recus = 0;
    const uint32_t n = static_cast<uint32_t>(corps.size());
    Envoi.resize(4 + n);
    std::memcpy(Envoi.data(), &n, 4);
    std::memcpy(Envoi.data() + 4, corps.data(), n);
    Lire();
    int envoyes = 0;
    bool ecriture = false;
    while (Recus < static_cast<size_t>(total)) {
      if (!ecriture && envoyes < total && envoyes - static_cast<int>(Recus) < fenetre) {
        ecriture = true;
        ++envoyes;
        if (Emission) {
          const std::vector<uint8_t> envoi = Emission(corps);
          const uint32_t taille = static_cast<uint32_t>(envoi.size());
          Envoi.resize(4 + taille);
          std::memcpy(Envoi.data(), &taille, 4);
          std::memcpy(Envoi.data() + 4, envoi.data(), taille);
        }
        asio::async_write(Flux, asio::buffer(Envoi), [&](auto, size_t) { ecriture = false; });
      }
      Contexte().run_one();
    }
    Flux.next_layer().cancel();
    while (Contexte().poll_one()) {
    }
  }
};

}  // namespace korvo::banc
