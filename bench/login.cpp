// Getting in, on loopback, both sides on one loop in this process: connect, TLS, PRESENTATION, IDENTIFICATION and
// LOGIN of a user of a small user base (password check on the worker pool, its cost set here: none, or scrypt at
// N = 2^10, r = 8, p = 1), against a bare TLS handshake with a plain Asio echo plus one 100-byte round trip. Then
// the black list's decision at accept against a std::unordered_map lookup of the same addresses, from 1,000 to
// 1,000,000 records.
#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <unistd.h>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/write.hpp>
#include <filesystem>
#include <random>
#include <unordered_map>

#include "Librairies/LibrairiesKorvo/Fondation.h"
#include "Librairies/ReseauKorvo/BlackListageClientServeur.h"
#include "Librairies/ReseauKorvo/ContexteTls.h"
#include "Librairies/ReseauKorvo/KvClientServeur.h"
#include "Librairies/ReseauKorvo/KvServeurDonnees.h"
#include "SourceUtilisateursEssai.h"
#include "platform/BoucleEvenements.h"

namespace asio = boost::asio;
using asio::ip::tcp;
using namespace korvo;

namespace {

asio::io_context& Contexte() { return plateforme::TBoucleEvenements::Principale().Contexte(); }

std::filesystem::path Dossier() {
  static const std::filesystem::path d = [] {
    auto p = std::filesystem::temp_directory_path() / ("bench_login_" + std::to_string(getpid()));
    std::filesystem::create_directories(p);
    return p;
  }();
  return d;
}

// The verifier's cost: scrypt of the password with a fixed salt at N = 2^log2N (0: no cost).
std::function<void()> Cout(int log2N) {
  if (log2N == 0) return {};
  return [log2N] {
    uint8_t sortie[32];
    const uint8_t sel[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    EVP_PBE_scrypt("motdepasse", 10, sel, sizeof(sel), uint64_t{1} << log2N, 8, 1, 64 << 20, sortie, sizeof(sortie));
  };
}

// ---- Ours: the data server, and a new client per login ----
struct TNotre {
  TRef<tests::TSourceUtilisateursEssai> Source = tests::TSourceUtilisateursEssai::Standard();
  TProprio<TKvServeurDonnees> Serveur{Creer<TKvServeurDonnees>()};
  TClassBlackListageClientServeur Liste;
  TNotre() {
    Serveur->CoteTcp().Parametres().DossierCertificat = Dossier();
    Serveur->SetAdresseEcoute("127.0.0.1");
    Serveur->SetPort("0");
    Serveur->Login().SetSourceUtilisateurs(Source);
    // The black list as the medium security level has it, with loopback privileged so that the loop of logins
    // is never listed for its connections.
    Liste.DeclarerEvenement(kEvenementConnexion, false, true, 20, 0);
    Liste.DeclarerEvenement(kEvenementAuthentification, true, true, 100, 20);
    Liste.AutorisationPlageIP("127.0.0.1", "127.0.0.1", ParametreSecuriteClientServeur_AdressePrivilegiee);
    Serveur->SetBlackListage(&Liste);
    TContexteActivation a;
    Serveur->Activer(a);
  }
  // One client: connect, TLS, PRESENTATION, IDENTIFICATION, LOGIN; then it goes.
  void SeLoguer() {
    TProprio<TKvClientServeur> client(Creer<TKvClientServeur>());
    auto& p = client->Parametres();
    p.Port = std::to_string(Serveur->CoteTcp().PortEcoute());
    p.EmpreinteServeur = Serveur->CoteTcp().EmpreinteCertificat();
    p.Identification.NomApplication = Serveur->GetNomApplication();
    p.Identification.NomMachine = "banc";
    bool fini = false;
    auto& g = client->GetGestionnaireEvenements();
    InvocateurEvenement<TEvenementCommunicationTcpPrete>(g)->Ajouter(
        TMethode<TGestionnaireEvenement<TEvenementCommunicationTcpPrete>>(this, [&](const auto&) {
          client->Login(ML_Modification, {}, {CredentielLogin("modif"), CredentielMotDePasse("modif")});
        }));
    InvocateurEvenement<TEvenementReponseLogin>(g)->Ajouter(
        TMethode<TGestionnaireEvenement<TEvenementReponseLogin>>(this, [&](const auto& e) {
          if (e.ACode != LoginOk) std::abort();
          fini = true;
        }));
    InvocateurEvenement<TEvenementDeconnexionServeur>(g)->Ajouter(
        TMethode<TGestionnaireEvenement<TEvenementDeconnexionServeur>>(this, [&](const auto&) { std::abort(); }));
    TContexteActivation c;
    client->Activer(c);
    auto& boucle = plateforme::TBoucleEvenements::Principale();
    while (!fini) boucle.AttendreUnMessage();
  }
};

// ---- Baseline: plain Asio TLS echo with a 4-byte length prefix ----
struct TSessionEcho : std::enable_shared_from_this<TSessionEcho> {
  asio::ssl::stream<tcp::socket> Flux;
  uint32_t Taille = 0;
  std::vector<uint8_t> Tampon;
  TSessionEcho(tcp::socket s, asio::ssl::context& c) : Flux(std::move(s), c) {}
  void Demarrer() {
    auto soi = shared_from_this();
    Flux.async_handshake(asio::ssl::stream_base::server, [soi](auto e) {
      if (!e) soi->Lire();
    });
  }
  void Lire() {
    auto soi = shared_from_this();
    asio::async_read(Flux, asio::buffer(&Taille, 4), [soi](auto e, size_t) {
      if (e || soi->Taille > (1u << 20)) return;
      soi->Tampon.resize(4 + soi->Taille);
      std::memcpy(soi->Tampon.data(), &soi->Taille, 4);
      asio::async_read(soi->Flux, asio::buffer(soi->Tampon.data() + 4, soi->Taille), [soi](auto e2, size_t) {
        if (e2) return;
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
  TServeurEcho() {
    // The same certificate and key as our server, TLS 1.3, no session tickets (ours sends none either).
    Ssl.use_certificate_chain_file((Dossier() / kNomFichierCertificatServeur).string());
    Ssl.use_private_key_file((Dossier() / kNomFichierCleServeur).string(), asio::ssl::context::pem);
    SSL_CTX_set_min_proto_version(Ssl.native_handle(), TLS1_3_VERSION);
    SSL_CTX_set_num_tickets(Ssl.native_handle(), 0);
    Accepter();
  }
  void Accepter() {
    Accepteur.async_accept([this](auto e, tcp::socket s) {
      if (!e) {
        s.set_option(tcp::no_delay(true));
        std::make_shared<TSessionEcho>(std::move(s), Ssl)->Demarrer();
      }
      Accepter();
    });
  }
};

// Connect, handshake, 100 bytes there and back, close.
void PoigneeDeMainEtAllerRetour(asio::ssl::context& ssl, uint16_t port, const std::vector<uint8_t>& envoi) {
  asio::ssl::stream<tcp::socket> flux(Contexte(), ssl);
  flux.next_layer().connect(tcp::endpoint(asio::ip::make_address("127.0.0.1"), port));
  flux.next_layer().set_option(tcp::no_delay(true));
  std::vector<uint8_t> recu(envoi.size());
  bool fini = false;
  flux.async_handshake(asio::ssl::stream_base::client, [&](auto e) {
    if (e) std::abort();
    asio::async_write(flux, asio::buffer(envoi), [&](auto e2, size_t) {
      if (e2) std::abort();
      asio::async_read(flux, asio::buffer(recu), [&](auto e3, size_t) {
        if (e3) std::abort();
        fini = true;
      });
    });
  });
  while (!fini) Contexte().run_one();
}

TNotre& Notre() {
  static TNotre n;
  return n;
}

// Template argument: log2 of the scrypt cost of the password check (0: none).
template <int Log2N>
void BM_ConnexionEtLoginNotre(benchmark::State& etat) {
  Notre().Source->Cout = Cout(Log2N);
  for (auto _ : etat) Notre().SeLoguer();
  // Let the server close what the clients left.
  auto& boucle = plateforme::TBoucleEvenements::Principale();
  while (Notre().Serveur->CoteTcp().NombreConnexions() > 0) boucle.AttendreUnMessage();
}

void BM_TlsEtAllerRetour100EchoAsio(benchmark::State& etat) {
  static TServeurEcho serveur;
  asio::ssl::context ssl(asio::ssl::context::tls_client);
  SSL_CTX_set_min_proto_version(ssl.native_handle(), TLS1_3_VERSION);
  std::vector<uint8_t> envoi(104, 7);
  const uint32_t n = 100;
  std::memcpy(envoi.data(), &n, 4);
  const uint16_t port = serveur.Accepteur.local_endpoint().port();
  for (auto _ : etat) PoigneeDeMainEtAllerRetour(ssl, port, envoi);
}

BENCHMARK(BM_ConnexionEtLoginNotre<0>)
    ->Name("Sujet/ConnexionLogin.SansCout")
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
BENCHMARK(BM_ConnexionEtLoginNotre<10>)
    ->Name("Sujet/ConnexionLogin.Scrypt1024")
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
BENCHMARK(BM_TlsEtAllerRetour100EchoAsio)
    ->Name("Reference/ConnexionLogin")
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

// ---- The decision at accept ----

// `nombre` addresses with points: one in eight listed. Queries: half known addresses, half unknown ones.
struct TJeuAdresses {
  std::vector<uint32_t> Connues, Requetes;
  explicit TJeuAdresses(size_t nombre) {
    std::mt19937 alea(11);
    Connues.resize(nombre);
    for (auto& a : Connues) a = 0x0A000000u + (alea() & 0x00FFFFFFu);
    Requetes.resize(4096);
    for (size_t i = 0; i < Requetes.size(); ++i)
      Requetes[i] = i % 2 ? Connues[alea() % nombre] : 0xC0A80000u + (alea() & 0xFFFFu);
  }
};

void BM_DecisionAcceptListeNoire(benchmark::State& etat) {
  const size_t nombre = static_cast<size_t>(etat.range(0));
  const TJeuAdresses jeu(nombre);
  TClassBlackListageClientServeur liste;
  liste.FLimiteNombreEnregistrementBlackList = static_cast<int32_t>(nombre);
  liste.DeclarerEvenement(kEvenementConnexion, false, true, 20, 0);
  liste.DeclarerEvenement(kEvenementEchangeDonnees, false, true, 500, 0);
  for (size_t i = 0; i < nombre; ++i)
    liste.Signaler(i % 8 ? kEvenementConnexion : kEvenementEchangeDonnees, jeu.Connues[i], {});
  size_t i = 0, admises = 0;
  for (auto _ : etat) {
    admises += liste.ConnexionAutorisee(jeu.Requetes[i++ & 4095]);
    benchmark::DoNotOptimize(admises);
  }
}

void BM_DecisionAcceptUnorderedMap(benchmark::State& etat) {
  const size_t nombre = static_cast<size_t>(etat.range(0));
  const TJeuAdresses jeu(nombre);
  std::unordered_map<uint32_t, int64_t> points;
  for (size_t i = 0; i < nombre; ++i) points[jeu.Connues[i]] += i % 8 ? 20 : 500;
  size_t i = 0, admises = 0;
  for (auto _ : etat) {
    const auto it = points.find(jeu.Requetes[i++ & 4095]);
    admises += it == points.end() || it->second < 300;
    benchmark::DoNotOptimize(admises);
  }
}

BENCHMARK(BM_DecisionAcceptListeNoire)
    ->Name("Sujet/DecisionAccept")
    ->ArgName("enregistrements")
    ->Arg(1000)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000);
BENCHMARK(BM_DecisionAcceptUnorderedMap)
    ->Name("Reference/DecisionAccept")
    ->ArgName("enregistrements")
    ->Arg(1000)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000);

}  // namespace

int main(int argc, char** argv) {
  InitialiserFondation();
  TContexteTls::Serveur(Dossier());
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  std::filesystem::remove_all(Dossier());
  return 0;
}
