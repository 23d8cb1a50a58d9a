// TLS session resumption on the HTTPS server: each connection answered with "Connection: close", the client keeping
// the session of the previous one. A ticket of this server resumes (on the same certificate); none, an altered one,
// an expired one or one of another context gets a full handshake that still answers and gives a ticket that resumes.

#include <gtest/gtest.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <algorithm>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ServeurHttpEssai.h"

namespace korvo::tests {
namespace {

using namespace std::chrono_literals;
namespace asio = boost::asio;
namespace http = boost::beast::http;
using asio::ip::tcp;

struct TLibererSession {
  void operator()(SSL_SESSION* s) const { SSL_SESSION_free(s); }
};
using PSession = std::unique_ptr<SSL_SESSION, TLibererSession>;

struct TAppel {
  unsigned Statut = 0;
  bool Reprise = false;
  TypeEmpreinteSha256 Certificat{};
  PSession Session;
};

// One GET on a new connection, presenting `session` when given; the session is kept after a close_notify (a
// connection dropped without one spoils it on the client's side).
TAppel Appeler(uint16_t port, asio::ssl::context& ssl, SSL_SESSION* session) {
  TAppel appel;
  try {
    asio::io_context contexte;
    asio::ssl::stream<tcp::socket> flux(contexte, ssl);
    flux.lowest_layer().connect({asio::ip::make_address("127.0.0.1"), port});
    if (session) SSL_set_session(flux.native_handle(), session);
    flux.handshake(asio::ssl::stream_base::client);
    asio::write(flux,
                asio::buffer(std::string("GET /zk/page HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n")));
    boost::beast::flat_buffer tampon;
    http::response<http::string_body> reponse;
    http::read(flux, tampon, reponse);
    appel.Statut = reponse.body() == "page" ? reponse.result_int() : 0;
    appel.Reprise = SSL_session_reused(flux.native_handle()) == 1;
    if (X509* certificat = SSL_get0_peer_certificate(flux.native_handle())) {
      unsigned int taille = 0;
      X509_digest(certificat, EVP_sha256(), appel.Certificat.data(), &taille);
    }
    appel.Session.reset(SSL_get1_session(flux.native_handle()));
    boost::system::error_code erreur;
    flux.shutdown(erreur);
  } catch (const std::exception&) {
    appel.Statut = 0;
  }
  return appel;
}

// The session with one bit of its ticket changed (at `position` in the ticket: 0 is in the key name).
PSession Alterer(SSL_SESSION* session, size_t position) {
  const unsigned char* ticket = nullptr;
  size_t taille = 0;
  SSL_SESSION_get0_ticket(session, &ticket, &taille);
  if (!ticket || position >= taille) return nullptr;
  std::vector<unsigned char> der(static_cast<size_t>(i2d_SSL_SESSION(session, nullptr)));
  unsigned char* fin = der.data();
  i2d_SSL_SESSION(session, &fin);
  const auto debut = std::search(der.begin(), der.end(), ticket, ticket + taille);
  if (debut == der.end()) return nullptr;
  debut[static_cast<ptrdiff_t>(position)] ^= 0x01;
  const unsigned char* lu = der.data();
  return PSession(d2i_SSL_SESSION(nullptr, &lu, static_cast<long>(der.size())));
}

enum class Presente { Aucun, Ticket, NomAltere, CorpsAltere, Expire, AutreCertificat, NouveauContexte, MemeContexte };

struct TCas {
  const char* Nom;
  std::chrono::seconds Duree;
  Presente Ticket;
  bool Reprise;
};

class RepriseSessionTls : public ServeurHttpEssai {
 protected:
  void SetUp() override {
    ServeurHttpEssai::SetUp();
    Aiguilleur = CreerProprio<TAiguilleurHttp>();
    Aiguilleur->AjouterLien(GRH_Get, "/page", std::make_unique<TTraitementEssai>([](IConnexionHttp* c) {
                              c->SetTypeContenu("text/plain");
                              c->SetTexteReponse("page");
                            }));
    EmpreinteAutre = TContexteTls::Serveur(Autre.Chemin())->EmpreinteCertificat();
    // Both certificates name the same subject: one trusted by each client context.
    ClientSsl.set_verify_mode(asio::ssl::verify_peer);
    ClientSsl.load_verify_file(Certificat());
    ClientAutre.set_verify_mode(asio::ssl::verify_peer);
    ClientAutre.load_verify_file((Autre.Chemin() / kNomFichierCertificatServeur).string());
  }
  bool Relancer(std::shared_ptr<TContexteTls> contexte, std::chrono::seconds duree) {
    Serveur.reset();
    Contexte = std::move(contexte);
    TParametresServeurHttp parametres;
    parametres.DureeRepriseTls = duree;
    return Demarrer(Aiguilleur.get(), parametres);
  }
  TAppel AppelerServeur(SSL_SESSION* session) {
    asio::ssl::context& client = Contexte->EmpreinteCertificat() == EmpreinteAutre ? ClientAutre : ClientSsl;
    return PendantLaBoucle([&] { return Appeler(Serveur->PortEcoute(), client, session); });
  }

  DossierTemporaire Autre;
  TProprio<TAiguilleurHttp> Aiguilleur;
  TypeEmpreinteSha256 EmpreinteAutre{};
  asio::ssl::context ClientSsl{asio::ssl::context::tls_client};
  asio::ssl::context ClientAutre{asio::ssl::context::tls_client};
};

TEST_F(RepriseSessionTls, TicketsPresentes) {
  const TCas cas[] = {
      {"sans ticket", 300s, Presente::Aucun, false},
      {"ticket du serveur", 300s, Presente::Ticket, true},
      {"nom de clé altéré", 300s, Presente::NomAltere, false},
      {"ticket chiffré altéré", 300s, Presente::CorpsAltere, false},
      {"ticket expiré", 1s, Presente::Expire, false},
      {"autre certificat", 300s, Presente::AutreCertificat, false},
      {"même certificat, contexte refait", 300s, Presente::NouveauContexte, false},
      {"écoute relancée, même contexte", 300s, Presente::MemeContexte, true},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const std::shared_ptr<TContexteTls> premier = TContexteTls::Serveur(Dossier.Chemin());
    ASSERT_TRUE(Relancer(premier, c.Duree));
    const TAppel complet = AppelerServeur(nullptr);
    ASSERT_EQ(complet.Statut, 200u);
    EXPECT_FALSE(complet.Reprise);
    ASSERT_TRUE(complet.Session && SSL_SESSION_is_resumable(complet.Session.get()));

    PSession presentee;
    switch (c.Ticket) {
      case Presente::Aucun:
        break;
      case Presente::NomAltere:
        presentee = Alterer(complet.Session.get(), 0);
        ASSERT_TRUE(presentee);
        break;
      case Presente::CorpsAltere:
        presentee = Alterer(complet.Session.get(), 40);
        ASSERT_TRUE(presentee);
        break;
      case Presente::Expire:
        std::this_thread::sleep_for(2200ms);
        [[fallthrough]];
      case Presente::Ticket:
        presentee.reset(SSL_SESSION_dup(complet.Session.get()));
        break;
      case Presente::AutreCertificat:
        presentee.reset(SSL_SESSION_dup(complet.Session.get()));
        ASSERT_TRUE(Relancer(TContexteTls::Serveur(Autre.Chemin()), c.Duree));
        break;
      case Presente::NouveauContexte:
        presentee.reset(SSL_SESSION_dup(complet.Session.get()));
        ASSERT_TRUE(Relancer(TContexteTls::Serveur(Dossier.Chemin()), c.Duree));
        break;
      case Presente::MemeContexte:
        presentee.reset(SSL_SESSION_dup(complet.Session.get()));
        ASSERT_TRUE(Relancer(premier, c.Duree));
        break;
    }
    const TAppel second = AppelerServeur(presentee.get());
    EXPECT_EQ(second.Statut, 200u);
    EXPECT_EQ(second.Reprise, c.Reprise);
    // Resumed or not, the session is the one of the certificate serving now.
    EXPECT_EQ(second.Certificat, Contexte->EmpreinteCertificat());
    // The full handshake gave a fresh ticket: it resumes.
    ASSERT_TRUE(second.Session);
    const TAppel troisieme = AppelerServeur(second.Session.get());
    EXPECT_EQ(troisieme.Statut, 200u);
    EXPECT_TRUE(troisieme.Reprise);
    EXPECT_EQ(troisieme.Certificat, Contexte->EmpreinteCertificat());
  }
}

// Resumption off: no ticket is given, every connection is a full handshake.
TEST_F(RepriseSessionTls, SansReprise) {
  ASSERT_TRUE(Relancer(TContexteTls::Serveur(Dossier.Chemin()), 0s));
  EXPECT_EQ(Contexte->DureeReprise(), 0s);
  const TAppel premier = AppelerServeur(nullptr);
  ASSERT_EQ(premier.Statut, 200u);
  const unsigned char* ticket = nullptr;
  size_t taille = 0;
  if (premier.Session) SSL_SESSION_get0_ticket(premier.Session.get(), &ticket, &taille);
  EXPECT_EQ(taille, 0u);
  const TAppel second = AppelerServeur(premier.Session.get());
  EXPECT_EQ(second.Statut, 200u);
  EXPECT_FALSE(second.Reprise);
}

}  // namespace
}  // namespace korvo::tests
