// The console's HTTPS server under load: 50 keep-alive TLS clients fetch a 20 KiB page (deflated) through the router
// and the connection server, whose phases run on the main loop (Sujet/PageConsole), against a minimal Beast TLS server
// on one context thread with the same certificate answering the very same bytes (Reference/PageConsole). Requests per
// second are the items rate; p99_ms is the 99th percentile of the request latency.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/write.hpp>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Librairies/LibrairiesKorvo/Flux.h"
#include "Librairies/LibrairiesKorvo/Fondation.h"
#include "Librairies/LibrairiesKorvo/ServicesApplication.h"
#include "Librairies/ReseauKorvo/ContexteTls.h"
#include "http/AiguilleurHttp.h"
#include "http/CompresseurHttp.h"
#include "http/GestionnaireCompresseursHttp.h"
#include "http/ServeurConnexionHttp.h"
#include "http/TraitementRequeteHttp.h"
#include "platform/BoucleEvenements.h"

using namespace korvo;
namespace asio = boost::asio;
namespace http = boost::beast::http;
using asio::ip::tcp;

namespace {

constexpr int kClients = 50;
constexpr int kRequetesParClient = 20;
const std::string kRequete = "GET /zk/index.html HTTP/1.1\r\nHost: banc\r\nAccept-Encoding: deflate\r\n\r\n";

std::filesystem::path Dossier() {
  static const std::filesystem::path d = [] {
    auto p = std::filesystem::temp_directory_path() / ("bench_console_http_" + std::to_string(getpid()));
    std::filesystem::create_directories(p);
    return p;
  }();
  return d;
}

const std::string& Page() {
  static const std::string page = [] {
    std::string p = "<!DOCTYPE html><html><head><title>Console</title></head><body>\n";
    for (int i = 0; p.size() < 20 * 1024 - 32; ++i)
      p += "<div class=\"ligne\" id=\"l" + std::to_string(i) + "\">Élément " + std::to_string(i * 7919 % 10007) +
           " de la console</div>\n";
    return p + "</body></html>\n";
  }();
  return page;
}

class TTraitementPage : public TTraitementRequeteHttp {
 public:
  void ComposerReponse(IConnexionHttp* connexion) override {
    auto flux = std::make_unique<TMemoryStream>();
    flux->Write(Page().data(), static_cast<int64_t>(Page().size()));
    connexion->SetFluxContenu(std::move(flux));
  }
};

// The system under test on the main loop.
struct TSujet {
  TAiguilleurHttp Aiguilleur;
  TGestionnaireCompresseursHttp Compresseurs;
  TProprio<TServeurConnexionHttp> Serveur;
  TSujet() {
    Aiguilleur.AjouterLien(GRH_Get, "/index.html", std::make_unique<TTraitementPage>());
    Compresseurs.AjouterCompresseur(CreerRef<TZCompresseurHttp>());
    Compresseurs.SetActif(true);
    auto& boucle = plateforme::TBoucleEvenements::Principale();
    boucle.SetGestionnaireInactivite([](bool& fini) {
      fini = TServicesApplication::Invoquer(TServicesApplication::TypeGenreService::S_OnIdle) && fini;
    });
    Serveur =
        CreerProprio<TServeurConnexionHttp>("https://127.0.0.1:0/zk/", "Banc/1.0", true,
                                            TContexteTls::Serveur(Dossier()), &Aiguilleur, &Compresseurs, nullptr);
    Serveur->RacineServeur = "/zk";
    while (Serveur->PortEcoute() == 0) boucle.GererMessage();
  }
};

// The reference: a plain Beast TLS server on one context thread that answers each request with fixed bytes.
struct TReference {
  struct TSession : std::enable_shared_from_this<TSession> {
    asio::ssl::stream<tcp::socket> Flux;
    boost::beast::flat_buffer Tampon;
    std::optional<http::request_parser<http::string_body>> Parseur;
    const std::string& Reponse;
    TSession(tcp::socket s, asio::ssl::context& c, const std::string& r) : Flux(std::move(s), c), Reponse(r) {}
    void Demarrer() {
      Flux.async_handshake(asio::ssl::stream_base::server, [soi = shared_from_this()](auto e) {
        if (!e) soi->Lire();
      });
    }
    void Lire() {
      Parseur.emplace();
      http::async_read(Flux, Tampon, *Parseur, [soi = shared_from_this()](auto e, size_t) {
        if (e) return;
        asio::async_write(soi->Flux, asio::buffer(soi->Reponse), [soi](auto e2, size_t) {
          if (!e2) soi->Lire();
        });
      });
    }
  };
  asio::io_context Contexte{1};
  asio::ssl::context Ssl{asio::ssl::context::tls_server};
  tcp::acceptor Accepteur{Contexte, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)};
  std::string Reponse;
  std::thread Thread;
  explicit TReference(std::string reponse) : Reponse(std::move(reponse)) {
    Ssl.use_certificate_chain_file((Dossier() / kNomFichierCertificatServeur).string());
    Ssl.use_private_key_file((Dossier() / kNomFichierCleServeur).string(), asio::ssl::context::pem);
    SSL_CTX_set_min_proto_version(Ssl.native_handle(), TLS1_3_VERSION);
    Accepter();
    Thread = std::thread([this] { Contexte.run(); });
  }
  ~TReference() {
    Contexte.stop();
    Thread.join();
  }
  void Accepter() {
    Accepteur.async_accept([this](auto e, tcp::socket s) {
      if (e) return;
      boost::system::error_code ignoree;
      s.set_option(tcp::no_delay(true), ignoree);
      std::make_shared<TSession>(std::move(s), Ssl, Reponse)->Demarrer();
      Accepter();
    });
  }
  uint16_t Port() const { return Accepteur.local_endpoint().port(); }
};

// The 50 keep-alive clients, on the thread that runs them.
struct TClients {
  struct TConnexion {
    asio::ssl::stream<tcp::socket> Flux;
    boost::beast::flat_buffer Tampon;
    http::response<http::string_body> Reponse;
    int Restantes = 0;
    std::chrono::steady_clock::time_point Debut;
    TConnexion(asio::io_context& c, asio::ssl::context& s) : Flux(c, s) {}
  };
  asio::io_context Contexte;
  asio::ssl::context Ssl{asio::ssl::context::tls_client};
  std::vector<std::unique_ptr<TConnexion>> Connexions;
  std::vector<double> Latences;
  size_t OctetsCorps = 0;
  bool Echec = false;

  explicit TClients(uint16_t port) {
    Ssl.load_verify_file((Dossier() / kNomFichierCertificatServeur).string());
    Ssl.set_verify_mode(asio::ssl::verify_peer);
    for (int i = 0; i < kClients; ++i) {
      auto c = std::make_unique<TConnexion>(Contexte, Ssl);
      c->Flux.lowest_layer().connect({asio::ip::make_address("127.0.0.1"), port});
      c->Flux.lowest_layer().set_option(tcp::no_delay(true));
      c->Flux.handshake(asio::ssl::stream_base::client);
      Connexions.push_back(std::move(c));
    }
  }
  void Envoyer(TConnexion& c) {
    c.Debut = std::chrono::steady_clock::now();
    asio::async_write(c.Flux, asio::buffer(kRequete), [this, &c](auto e, size_t) {
      if (e) {
        Echec = true;
        return;
      }
      c.Reponse = {};
      http::async_read(c.Flux, c.Tampon, c.Reponse, [this, &c](auto e2, size_t) {
        if (e2 || c.Reponse.result_int() != 200) {
          Echec = true;
          return;
        }
        Latences.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - c.Debut).count());
        OctetsCorps = c.Reponse.body().size();
        if (--c.Restantes > 0) Envoyer(c);
      });
    });
  }
  // Every client sends its requests one after the other, all clients at once.
  void Lancer() {
    Latences.clear();
    for (auto& c : Connexions) {
      c->Restantes = kRequetesParClient;
      Envoyer(*c);
    }
    Contexte.restart();
    Contexte.run();
  }
};

double P99(std::vector<double> latences) {
  if (latences.empty()) return 0;
  std::sort(latences.begin(), latences.end());
  return latences[std::min(latences.size() - 1, latences.size() * 99 / 100)];
}

void Rapporter(benchmark::State& state, const std::vector<double>& toutes, size_t octets) {
  state.SetItemsProcessed(static_cast<int64_t>(toutes.size()));
  state.counters["p99_ms"] = P99(toutes);
  state.counters["corps_octets"] = static_cast<double>(octets);
}

TSujet& Sujet() {
  static TSujet sujet;
  return sujet;
}

// The raw bytes of one reply of the subject (the reference sends them back as they are).
std::string ReponseBrute() {
  TSujet& sujet = Sujet();
  std::string brut;
  std::atomic<bool> fini{false};
  std::thread t([&] {
    asio::io_context contexte;
    asio::ssl::context ssl{asio::ssl::context::tls_client};
    ssl.set_verify_mode(asio::ssl::verify_none);
    asio::ssl::stream<tcp::socket> flux(contexte, ssl);
    flux.lowest_layer().connect({asio::ip::make_address("127.0.0.1"), sujet.Serveur->PortEcoute()});
    flux.handshake(asio::ssl::stream_base::client);
    asio::write(flux, asio::buffer(kRequete));
    boost::beast::flat_buffer tampon;
    http::response_parser<http::string_body> parseur;
    http::read_header(flux, tampon, parseur);
    const size_t longueur = parseur.content_length().value_or(0);
    std::string entete;
    for (const auto& champ : parseur.get().base())
      entete += std::string(champ.name_string()) + ": " + std::string(champ.value()) + "\r\n";
    http::read(flux, tampon, parseur);
    brut = "HTTP/1.1 200 OK\r\n" + entete + "\r\n" + parseur.get().body();
    (void)longueur;
    fini = true;
    plateforme::TBoucleEvenements::Principale().Reveiller();
  });
  while (!fini) plateforme::TBoucleEvenements::Principale().GererMessage();
  t.join();
  return brut;
}

void BM_PageConsoleSujet(benchmark::State& state) {
  TSujet& sujet = Sujet();
  TClients clients(sujet.Serveur->PortEcoute());
  std::vector<double> toutes;
  for (auto _ : state) {
    std::atomic<bool> fini{false};
    std::thread t([&] {
      clients.Lancer();
      fini = true;
      plateforme::TBoucleEvenements::Principale().Reveiller();
    });
    while (!fini) plateforme::TBoucleEvenements::Principale().GererMessage();
    t.join();
    if (clients.Echec) state.SkipWithError("requête en échec");
    toutes.insert(toutes.end(), clients.Latences.begin(), clients.Latences.end());
  }
  Rapporter(state, toutes, clients.OctetsCorps);
}

void BM_PageConsoleReference(benchmark::State& state) {
  static TReference reference(ReponseBrute());
  TClients clients(reference.Port());
  std::vector<double> toutes;
  for (auto _ : state) {
    clients.Lancer();
    if (clients.Echec) state.SkipWithError("requête en échec");
    toutes.insert(toutes.end(), clients.Latences.begin(), clients.Latences.end());
  }
  Rapporter(state, toutes, clients.OctetsCorps);
}

BENCHMARK(BM_PageConsoleSujet)->Name("Sujet/PageConsole")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PageConsoleReference)->Name("Reference/PageConsole")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  InitialiserFondation();
  TContexteTls::Serveur(Dossier());
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  Sujet().Serveur.reset();
  std::filesystem::remove_all(Dossier());
  return 0;
}
