// The console's HTTPS server under load: 50 keep-alive TLS clients, on one thread, each sending its requests one
// after the other, against
// - PageRouteur: a 20 KiB page (deflated) through the router, the handler base and the connection server;
// - PageConsole: the real start page within a session and the console's "js" bundle (both deflated) through the
//   whole console;
// whose phases run on the main loop (Sujet/...), and against a minimal Beast TLS server on one context thread
// answering the very same bytes for each request (Reference/...). Both servers use the same TLS context (certificate,
// TLS 1.3 only, the same modes), the clients the same settings, keep-alive and Nagle off on both sides. Requests per
// second are the items rate; p99_ms is the 99th percentile of the request latency; corps_octets the bodies' bytes
// received per run (equal for a subject and its reference).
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
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/LibrairiesKorvo/Flux.h"
#include "Librairies/LibrairiesKorvo/Fondation.h"
#include "Librairies/LibrairiesKorvo/InformationApplication.h"
#include "Librairies/LibrairiesKorvo/Parametres/I_GestionParametresServiceWebAdmin.h"
#include "Librairies/LibrairiesKorvo/ServicesApplication.h"
#include "Librairies/LibrairiesKorvo/TypeVersion.h"
#include "Librairies/ReseauKorvo/ContexteTls.h"
#include "SourceUtilisateursEssai.h"
#include "http/AiguilleurHttp.h"
#include "http/CompresseurHttp.h"
#include "http/GestionnaireCompresseursHttp.h"
#include "http/ServeurConnexionHttp.h"
#include "http/TraitementRequeteHttp.h"
#include "http/ZKGestionnaireTraductionAdminServeur.h"
#include "http/console/AdministrationHttpServeurZK.h"
#include "platform/BoucleEvenements.h"

using namespace korvo;
namespace asio = boost::asio;
namespace http = boost::beast::http;
using asio::ip::tcp;

namespace {

constexpr int kClients = 50;
constexpr int kRequetesParClient = 20;
constexpr const char* kRacine = "/zk/administration/serveur";

std::filesystem::path Dossier() {
  static const std::filesystem::path d = [] {
    auto p = std::filesystem::temp_directory_path() / ("bench_console_http_" + std::to_string(getpid()));
    std::filesystem::create_directories(p);
    return p;
  }();
  return d;
}

class TParametresWebAdminBanc : public TObjetInterfacable, public virtual IGestionParametresServiceWebAdmin {
  KORVO_CLASSE(TParametresWebAdminBanc, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IGestionParametresServiceWebAdmin)
 public:
  TParametresWebAdminBanc() : TObjetInterfacable(true) {}
  std::string GetPortTcp() override { return "0"; }
  void SetPortTcp(const std::string&) override {}
  bool GetAdministrable() override { return true; }
  void SetAdministrable(bool) override {}
};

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

// The server alone on the main loop: the router, the handler base and the connection server with deflate.
struct TSujetRouteur {
  TAiguilleurHttp Aiguilleur;
  TGestionnaireCompresseursHttp Compresseurs;
  TProprio<TServeurConnexionHttp> Serveur;
  std::vector<std::string> Requetes{"GET /zk/index.html HTTP/1.1\r\nHost: banc\r\nAccept-Encoding: deflate\r\n\r\n"};
  TSujetRouteur() {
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
  uint16_t Port() const { return Serveur->PortEcoute(); }
};

// The system under test on the main loop: the console with a session of the supervisor; the two requests a client
// sends, the start page and the bundle it names.
struct TSujet {
  TRef<IInformationApplication> Information{
      CreerRef<TInformationApplication>(TypeVersion::Create({1, 0, 0, 0}, "ZEKORA"), "Korvo")};
  TRef<TParametresWebAdminBanc> Parametres = CreerRef<TParametresWebAdminBanc>();
  std::unique_ptr<TAdministrationHttpServeurZK> Console;
  std::vector<std::string> Requetes;
  TSujet() {
    TSingletonDictionnaireExtensions::AjouterExtension(IInformationApplication::IID, Information.get());
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionParametresServiceWebAdmin::IID, Parametres.get());
    auto declaration = std::make_unique<TDeclarationFichiersHttp>("AdministrationServeur\\declaration\\main.xml",
                                                                  "AdministrationServeur", "");
    auto traductions = std::make_unique<TZKGestionnaireTraductionAdminServeur>(declaration.get(), Information.get());
    const auto journaux = Dossier() / "Journaux";
    Console = std::make_unique<TAdministrationHttpServeurZK>(
        kRacine, std::move(declaration), nullptr, std::move(traductions), "WsdlAdminServeurZK", "AdminServeur.wsdl",
        (journaux / "Evenements" / ".log").string(), (journaux / "Traces" / ".txt").string(),
        (journaux / "TracesICS" / ".txt").string(), TContexteTls::Serveur(Dossier()),
        std::make_unique<TAuthentificationConsole>(kRacine, korvo::tests::TSourceUtilisateursEssai::Standard(), nullptr,
                                                   nullptr));
    Console->DefinirAdresseEcoute("127.0.0.1");
    auto& boucle = plateforme::TBoucleEvenements::Principale();
    boucle.SetGestionnaireInactivite([](bool& fini) {
      fini = TServicesApplication::Invoquer(TServicesApplication::TypeGenreService::S_OnIdle) && fini;
    });
    Console->Start(false, "80");
    while (Console->Serveur()->PortEcoute() == 0) boucle.GererMessage();
    const TSessionConsole& session = Console->Authentification().Sessions().Ouvrir(1, "SPR", 0);
    Requetes.push_back(std::string("GET ") + kRacine + "/index.html HTTP/1.1\r\nHost: banc\r\nCookie: " +
                       kCookieSessionConsole + "=" + session.Identifiant + "\r\nAccept-Encoding: deflate\r\n\r\n");
  }
  ~TSujet() {
    Console->Stop();
    Console.reset();
    TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionParametresServiceWebAdmin::IID);
  }
  uint16_t Port() const { return Console->Serveur()->PortEcoute(); }
};

// The reference: a plain Beast TLS server on one context thread that answers each request with fixed bytes.
struct TReference {
  struct TSession : std::enable_shared_from_this<TSession> {
    asio::ssl::stream<tcp::socket> Flux;
    boost::beast::flat_buffer Tampon;
    std::optional<http::request_parser<http::string_body>> Parseur;
    const std::map<std::string, std::string>& Reponses;
    TSession(tcp::socket s, asio::ssl::context& c, const std::map<std::string, std::string>& r)
        : Flux(std::move(s), c), Reponses(r) {}
    void Demarrer() {
      Flux.async_handshake(asio::ssl::stream_base::server, [soi = shared_from_this()](auto e) {
        if (!e) soi->Lire();
      });
    }
    void Lire() {
      Parseur.emplace();
      http::async_read(Flux, Tampon, *Parseur, [soi = shared_from_this()](auto e, size_t) {
        if (e) return;
        const auto reponse = soi->Reponses.find(std::string(soi->Parseur->get().target()));
        if (reponse == soi->Reponses.end()) return;
        asio::async_write(soi->Flux, asio::buffer(reponse->second), [soi](auto e2, size_t) {
          if (!e2) soi->Lire();
        });
      });
    }
  };
  // A context made as the subjects': the same certificate and TLS settings.
  std::shared_ptr<TContexteTls> ContexteTls = TContexteTls::Serveur(Dossier());
  asio::ssl::context& Ssl = ContexteTls->Natif();
  asio::io_context Contexte{1};
  tcp::acceptor Accepteur{Contexte, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)};
  // Target -> the raw reply.
  std::map<std::string, std::string> Reponses;
  std::thread Thread;
  explicit TReference(std::map<std::string, std::string> reponses) : Reponses(std::move(reponses)) {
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
      std::make_shared<TSession>(std::move(s), Ssl, Reponses)->Demarrer();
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
  const std::vector<std::string>& Requetes;
  std::vector<std::unique_ptr<TConnexion>> Connexions;
  std::vector<double> Latences;
  size_t OctetsCorps = 0;
  bool Echec = false;

  TClients(uint16_t port, const std::vector<std::string>& requetes) : Requetes(requetes) {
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
    asio::async_write(c.Flux, asio::buffer(Requetes[c.Restantes % Requetes.size()]), [this, &c](auto e, size_t) {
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
        OctetsCorps += c.Reponse.body().size();
        if (--c.Restantes > 0) Envoyer(c);
      });
    });
  }
  // Every client sends its requests one after the other, all clients at once.
  void Lancer() {
    Latences.clear();
    OctetsCorps = 0;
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

std::unique_ptr<TSujetRouteur> GSujetRouteur;
std::unique_ptr<TSujet> GSujet;

TSujetRouteur& SujetRouteur() {
  if (!GSujetRouteur) GSujetRouteur = std::make_unique<TSujetRouteur>();
  return *GSujetRouteur;
}

TSujet& Sujet() {
  if (!GSujet) GSujet = std::make_unique<TSujet>();
  return *GSujet;
}

// The raw bytes of a subject's reply to a request (the reference sends them back as they are).
std::string ReponseBrute(uint16_t port, const std::string& requete) {
  std::string brut;
  std::atomic<bool> fini{false};
  std::thread t([&] {
    asio::io_context contexte;
    asio::ssl::context ssl{asio::ssl::context::tls_client};
    ssl.set_verify_mode(asio::ssl::verify_none);
    asio::ssl::stream<tcp::socket> flux(contexte, ssl);
    flux.lowest_layer().connect({asio::ip::make_address("127.0.0.1"), port});
    flux.handshake(asio::ssl::stream_base::client);
    asio::write(flux, asio::buffer(requete));
    boost::beast::flat_buffer tampon;
    http::response_parser<http::string_body> parseur;
    parseur.body_limit(64 << 20);
    http::read(flux, tampon, parseur);
    std::string entete;
    for (const auto& champ : parseur.get().base())
      entete += std::string(champ.name_string()) + ": " + std::string(champ.value()) + "\r\n";
    brut =
        "HTTP/1.1 " + std::to_string(parseur.get().result_int()) + " OK\r\n" + entete + "\r\n" + parseur.get().body();
    fini = true;
    plateforme::TBoucleEvenements::Principale().Reveiller();
  });
  while (!fini) plateforme::TBoucleEvenements::Principale().GererMessage();
  t.join();
  return brut;
}

// The bundle's request, from the start page's script names.
void AjouterRequeteRegroupement(TSujet& sujet) {
  if (sujet.Requetes.size() > 1) return;
  // The page read plain.
  std::string requete = sujet.Requetes[0];
  requete.erase(requete.find("Accept-Encoding: deflate\r\n"), 26);
  const std::string page = ReponseBrute(sujet.Port(), requete);
  const std::string motif = "/administrationserveur/script/administration.js";
  const size_t fin = page.find(motif + "\"");
  const size_t debut = page.rfind('"', fin) + 1;
  if (fin == std::string::npos) return;
  sujet.Requetes.push_back(std::string("GET ") + kRacine + "/" + page.substr(debut, fin + motif.size() - debut) +
                           " HTTP/1.1\r\nHost: banc\r\nAccept-Encoding: deflate\r\n\r\n");
}

// The clients' runs against a server on the main loop, which the calling (main) thread runs meanwhile.
void MesurerSujet(benchmark::State& state, uint16_t port, const std::vector<std::string>& requetes) {
  TClients clients(port, requetes);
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

// The same runs against the reference answering each request with the subject's bytes for it.
void MesurerReference(benchmark::State& state, uint16_t portSujet, const std::vector<std::string>& requetes) {
  std::map<std::string, std::string> reponses;
  for (const std::string& requete : requetes)
    reponses[requete.substr(4, requete.find(' ', 4) - 4)] = ReponseBrute(portSujet, requete);
  TReference reference(reponses);
  TClients clients(reference.Port(), requetes);
  std::vector<double> toutes;
  for (auto _ : state) {
    clients.Lancer();
    if (clients.Echec) state.SkipWithError("requête en échec");
    toutes.insert(toutes.end(), clients.Latences.begin(), clients.Latences.end());
  }
  Rapporter(state, toutes, clients.OctetsCorps);
}

void BM_PageRouteurSujet(benchmark::State& state) {
  TSujetRouteur& sujet = SujetRouteur();
  MesurerSujet(state, sujet.Port(), sujet.Requetes);
}

void BM_PageRouteurReference(benchmark::State& state) {
  TSujetRouteur& sujet = SujetRouteur();
  MesurerReference(state, sujet.Port(), sujet.Requetes);
}

void BM_PageConsoleSujet(benchmark::State& state) {
  TSujet& sujet = Sujet();
  AjouterRequeteRegroupement(sujet);
  if (sujet.Requetes.size() != 2) state.SkipWithError("regroupement \"js\" introuvable");
  MesurerSujet(state, sujet.Port(), sujet.Requetes);
}

void BM_PageConsoleReference(benchmark::State& state) {
  TSujet& sujet = Sujet();
  AjouterRequeteRegroupement(sujet);
  MesurerReference(state, sujet.Port(), sujet.Requetes);
}

BENCHMARK(BM_PageRouteurSujet)->Name("Sujet/PageRouteur")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PageRouteurReference)->Name("Reference/PageRouteur")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PageConsoleSujet)->Name("Sujet/PageConsole")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PageConsoleReference)->Name("Reference/PageConsole")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  InitialiserFondation();
  TContexteTls::Serveur(Dossier());
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  GSujet.reset();
  GSujetRouteur.reset();
  std::filesystem::remove_all(Dossier());
  return 0;
}
