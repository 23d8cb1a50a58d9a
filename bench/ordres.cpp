// Orders over loopback TLS, each against plain Asio doing the same network work in the same run:
// - a remote service call with 100 bytes of arguments, synchronous (write, wait, read the result), against a TLS
//   echo of the same 100 bytes;
// - a remote service call answering 500 kB and 5 MB of bytes (an out byte array), against the plain TLS server
//   answering a 4-byte request with the same bytes (the network share of a document download);
// - one commit broadcast (a command of 100 bytes of commands) to 1, 50 and 200 logged clients, timed to its last
//   delivery, against writing the same frame to as many plain TLS connections and reading it on each.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/write.hpp>
#include <cstdio>
#include <filesystem>
#include <map>

#include "EchoTls.h"
#include "Librairies/LibrairiesKorvo/Fondation.h"
#include "Librairies/ReseauKorvo/ContexteTls.h"
#include "Librairies/ReseauKorvo/InvocationService.h"
#include "Librairies/ReseauKorvo/KvClientServeur.h"
#include "Librairies/ReseauKorvo/KvServeurDonnees.h"
#include "Librairies/ReseauKorvo/OrdresEssai.h"
#include "Librairies/ReseauKorvo/Trames.h"
#include "bases/NotificationsReseau.h"
#include "platform/BoucleEvenements.h"
#include "tables/ProxyServiceInvocableGenerique.h"

namespace korvo {

class IServiceBanc : public virtual IInterface {
  KORVO_INTERFACE(IServiceBanc, "{7A0D3E52-94B1-4C8F-A6E3-51F20C9B7D48}")
 public:
  virtual int32_t Traiter(const std::string& octets) = 0;
  virtual bool Telecharger(int32_t taille, std::vector<uint8_t>& octets) = 0;
};
KORVO_INVOCABLE(IServiceBanc, (Traiter, octets), (Telecharger, taille, out octets));

}  // namespace korvo

namespace asio = boost::asio;
using asio::ip::tcp;
using namespace korvo;

namespace {

asio::io_context& Contexte() { return plateforme::TBoucleEvenements::Principale().Contexte(); }

std::filesystem::path Dossier() {
  static const std::filesystem::path d = [] {
    auto p = std::filesystem::temp_directory_path() / ("bench_ordres_" + std::to_string(getpid()));
    std::filesystem::create_directories(p);
    return p;
  }();
  return d;
}

class TServiceBanc : public TObjetInterfacable, public virtual IServiceBanc {
  KORVO_CLASSE(TServiceBanc, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IServiceBanc)
 public:
  TServiceBanc() : TObjetInterfacable(true) {}
  int32_t Traiter(const std::string& octets) override { return static_cast<int32_t>(octets.size()); }
  bool Telecharger(int32_t taille, std::vector<uint8_t>& octets) override {
    octets = Document(static_cast<size_t>(taille));
    return true;
  }
  // Random bytes of that size, made once.
  static const std::vector<uint8_t>& Document(size_t taille) {
    static std::map<size_t, std::vector<uint8_t>> documents;
    std::vector<uint8_t>& d = documents[taille];
    if (d.size() != taille) {
      d.resize(taille);
      uint32_t x = 2463534242u;
      for (uint8_t& b : d) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        b = static_cast<uint8_t>(x);
      }
    }
    return d;
  }
};

// ---- Ours: a data server and its logged clients (guests) ----
struct TServeurNotre {
  TProprio<TKvServeurDonnees> Serveur = CreerProprio<TKvServeurDonnees>();
  TRef<IInterlocuteur> Diffusion;
  TServeurNotre() {
    Serveur->CoteTcp().Parametres().DossierCertificat = Dossier();
    Serveur->SetAdresseEcoute("127.0.0.1");
    Serveur->SetPort("0");
    Serveur->Login().Parametres().InviteAutorise = true;
    Serveur->Login().Parametres().FileVerifications = 1000;
    TContexteActivation a;
    Serveur->Activer(a);
    Diffusion = TRef<IInterlocuteur>(CreerRef<TInterlocuteurDiffusion>(Serveur.get()));
  }
};

struct TClientNotre {
  TProprio<TKvClientServeur> Client = CreerProprio<TKvClientServeur>();
  bool Pret = false;
  size_t Recus = 0;
  TClientNotre(TServeurNotre& s, bool brut) {
    Client->Parametres().Port = std::to_string(s.Serveur->CoteTcp().PortEcoute());
    Client->Parametres().EmpreinteServeur = s.Serveur->CoteTcp().EmpreinteCertificat();
    Client->Parametres().Identification.NomMachine = "banc";
    if (brut)
      Client->SetSurEnregistrement([this](const TypeEnteteEnregistrement&, std::span<const uint8_t>) { ++Recus; });
    InvocateurEvenement<TEvenementCommunicationTcpPrete>(Client->GetGestionnaireEvenements())
        ->Ajouter(TMethode<TGestionnaireEvenement<TEvenementCommunicationTcpPrete>>(
            this, [this](const auto&) { Client->Login(ML_Invite, {}, {}); }));
    InvocateurEvenement<TEvenementReponseLogin>(Client->GetGestionnaireEvenements())
        ->Ajouter(TMethode<TGestionnaireEvenement<TEvenementReponseLogin>>(
            this, [this](const auto& e) { Pret = e.ACode == LoginOk; }));
    TContexteActivation c;
    Client->Activer(c);
  }
};

// A remote call: the served list holds the service for planning clients; the client's proxy goes through the
// network invoker.
struct TAppelNotre {
  TServeurNotre Serveur;
  TClientNotre Client{Serveur, false};
  TRef<TServiceBanc> Service{CreerRef<TServiceBanc>()};
  TListeProxiesServicesInvocables Servie, Cliente;
  TRef<TNetInvocateurService> Invocateur;
  TRef<IServiceBanc> Distant;
  TAppelNotre() {
    while (!Client.Pret) Contexte().run_one();
    Servie.AjouterProxy(
        Creer<TProxyServiceInvocableGenerique<IServiceBanc>>(Service.get(), false, kClientPlanning).release());
    TTableListesProxies::Inscrire(&Servie);
    TRef<IInterlocuteur> versServeur;
    TGestionnaireInterlocuteurs::ObtenirInterlocuteur(kInterlocuteurConnexion, Client.Client.get(), false, versServeur,
                                                      0);
    Invocateur = TRef<TNetInvocateurService>(
        CreerRef<TNetInvocateurService>(versServeur.get(), kClientPlanning, Servie.IdentifiantReseau()));
    TRef<IProxyServiceInvocable> proxy(CreerRef<TProxyServiceInvocableGenerique<IServiceBanc>>());
    Invocateur->Lier(proxy.get());
    Cliente.AjouterProxy(proxy.get());
    Distant = Cliente.GetService<IServiceBanc>();
  }
};

// ---- Baseline: plain Asio TLS, 4-byte length prefix ----
struct TSessionEcho : std::enable_shared_from_this<TSessionEcho> {
  asio::ssl::stream<tcp::socket> Flux;
  uint32_t Taille = 0;
  std::vector<uint8_t> Tampon;
  TSessionEcho(tcp::socket s, asio::ssl::context& c) : Flux(std::move(s), c) {}
  void Lire() {
    auto soi = shared_from_this();
    asio::async_read(Flux, asio::buffer(&Taille, 4), [soi](auto e, size_t) {
      if (e) return;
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

// A stream must outlive its operations (a pending SSL operation works on its stream until its handler runs): the
// server and the clients count theirs and Fermer runs the loop until none is left before they go.
struct TServeurAsio {
  asio::ssl::context Ssl{asio::ssl::context::tls_server};
  tcp::acceptor Accepteur{Contexte(), tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)};
  std::vector<std::shared_ptr<TSessionEcho>> Sessions;
  size_t Securisees = 0;
  size_t EnCours = 0;
  bool Echo;
  explicit TServeurAsio(bool echo) : Echo(echo) {
    Ssl.use_certificate_chain_file((Dossier() / kNomFichierCertificatServeur).string());
    Ssl.use_private_key_file((Dossier() / kNomFichierCleServeur).string(), asio::ssl::context::pem);
    SSL_CTX_set_min_proto_version(Ssl.native_handle(), TLS1_3_VERSION);
    Accepter();
  }
  void Accepter() {
    ++EnCours;
    Accepteur.async_accept([this](auto e, tcp::socket s) {
      --EnCours;
      // The acceptor is closed (the end of a benchmark).
      if (e == asio::error::operation_aborted) return;
      if (!e) {
        s.set_option(tcp::no_delay(true));
        auto session = std::make_shared<TSessionEcho>(std::move(s), Ssl);
        Sessions.push_back(session);
        ++EnCours;
        session->Flux.async_handshake(asio::ssl::stream_base::server, [session, this](auto e2) {
          --EnCours;
          if (e2) {
            std::fprintf(stderr, "poignée de main refusée : %s\n", e2.message().c_str());
            return;
          }
          ++Securisees;
          if (Echo) session->Lire();
        });
      }
      Accepter();
    });
  }
  void Ecrire(TSessionEcho& session, const std::vector<uint8_t>& message) {
    ++EnCours;
    asio::async_write(session.Flux, asio::buffer(message), [this](auto, size_t) { --EnCours; });
  }
  // Not for the echo server (its sessions keep reading).
  void Fermer() {
    Accepteur.close();
    for (auto& s : Sessions) s->Flux.next_layer().close();
    while (EnCours > 0) Contexte().run_one();
    Sessions.clear();
  }
};

struct TClientAsio {
  asio::ssl::context& Ssl;
  asio::ssl::stream<tcp::socket> Flux;
  std::vector<uint8_t> Lecture;
  size_t Recus = 0;
  bool LectureEnCours = false;
  TClientAsio(asio::ssl::context& ssl, uint16_t port) : Ssl(ssl), Flux(Contexte(), ssl) {
    Flux.next_layer().connect(tcp::endpoint(asio::ip::make_address("127.0.0.1"), port));
    Flux.next_layer().set_option(tcp::no_delay(true));
    bool fait = false;
    Flux.async_handshake(asio::ssl::stream_base::client, [&](auto) { fait = true; });
    while (!fait) Contexte().run_one();
  }
  // Reads length-prefixed messages until the connection closes.
  void Lire() {
    LectureEnCours = true;
    Lecture.resize(4);
    asio::async_read(Flux, asio::buffer(Lecture), [this](auto e, size_t) {
      if (e) {
        LectureEnCours = false;
        return;
      }
      uint32_t n;
      std::memcpy(&n, Lecture.data(), 4);
      Lecture.resize(n);
      asio::async_read(Flux, asio::buffer(Lecture), [this](auto e2, size_t) {
        if (e2) {
          LectureEnCours = false;
          return;
        }
        ++Recus;
        Lire();
      });
    });
  }
  void Fermer() {
    Flux.next_layer().close();
    while (LectureEnCours) Contexte().run_one();
  }
};

asio::ssl::context& SslClient() {
  static asio::ssl::context ssl{asio::ssl::context::tls_client};
  SSL_CTX_set_min_proto_version(ssl.native_handle(), TLS1_3_VERSION);
  return ssl;
}

void BM_AppelDistant100Notre(benchmark::State& etat) {
  static TAppelNotre appel;
  const std::string arguments(100, 'x');
  for (auto _ : etat) benchmark::DoNotOptimize(appel.Distant->Traiter(arguments));
}

void BM_AppelDistant100Echo(benchmark::State& etat) {
  static TServeurAsio serveur(true);
  static TClientAsio client(SslClient(), serveur.Accepteur.local_endpoint().port());
  static bool lecture = [] {
    client.Lire();
    return true;
  }();
  (void)lecture;
  std::vector<uint8_t> envoi(4 + 100, 'x');
  const uint32_t n = 100;
  std::memcpy(envoi.data(), &n, 4);
  for (auto _ : etat) {
    const size_t avant = client.Recus;
    asio::async_write(client.Flux, asio::buffer(envoi), [](auto, size_t) {});
    while (client.Recus == avant) Contexte().run_one();
  }
}

void BM_TelechargementNotre(benchmark::State& etat) {
  static TAppelNotre appel;
  const auto taille = static_cast<int32_t>(etat.range(0));
  std::vector<uint8_t> recu;
  for (auto _ : etat) {
    recu.clear();
    appel.Distant->Telecharger(taille, recu);
    if (recu.size() != static_cast<size_t>(taille)) etat.SkipWithError("incomplet");
  }
  if (recu != TServiceBanc::Document(static_cast<size_t>(taille))) etat.SkipWithError("différent");
  etat.SetBytesProcessed(etat.iterations() * taille);
}

void BM_TelechargementAsio(benchmark::State& etat) {
  static banc::TServeurEcho serveur(Dossier(), [](std::span<const uint8_t> demande) {
    uint32_t taille = 0;
    std::memcpy(&taille, demande.data(), sizeof taille);
    return TServiceBanc::Document(taille);
  });
  static banc::TClientEcho client(serveur.Accepteur.local_endpoint().port());
  const auto taille = static_cast<uint32_t>(etat.range(0));
  std::vector<uint8_t> corps(sizeof taille);
  std::memcpy(corps.data(), &taille, sizeof taille);
  for (auto _ : etat) {
    client.Echanger(corps, 1, 1);
    if (client.Derniere.size() != taille) etat.SkipWithError("incomplet");
  }
  if (client.Derniere != TServiceBanc::Document(taille)) etat.SkipWithError("différent");
  etat.SetBytesProcessed(etat.iterations() * static_cast<int64_t>(taille));
}

void BM_DiffusionNotre(benchmark::State& etat) {
  const int nombre = static_cast<int>(etat.range(0));
  TServeurNotre serveur;
  std::vector<std::unique_ptr<TClientNotre>> clients;
  for (int i = 0; i < nombre; ++i) clients.push_back(std::make_unique<TClientNotre>(serveur, true));
  for (auto& c : clients)
    while (!c->Pret) Contexte().run_one();
  auto ordre = CreerProprio<TNotificationsReseau>(serveur.Diffusion.get());
  std::vector<TypeCommandeSerialisee> commandes(1);
  commandes[0].Actions = ACS_DiffusionClient;
  for (auto _ : etat) {
    commandes[0].Flux.assign(100, 0x5A);
    ordre->SetCommandes(commandes);
    ordre->Envoyer(true, kOptionTousLogues);
    // Until the last client has it.
    for (auto& c : clients) {
      while (c->Recus == 0) Contexte().run_one();
      c->Recus = 0;
    }
  }
  etat.counters["clients"] = nombre;
}

void BM_DiffusionAsio(benchmark::State& etat) {
  const int nombre = static_cast<int>(etat.range(0));
  TServeurAsio serveur(false);
  std::vector<std::unique_ptr<TClientAsio>> clients;
  for (int i = 0; i < nombre; ++i)
    clients.push_back(std::make_unique<TClientAsio>(SslClient(), serveur.Accepteur.local_endpoint().port()));
  while (serveur.Securisees < static_cast<size_t>(nombre)) Contexte().run_one();
  for (auto& c : clients) c->Lire();
  // The same bytes as our frame, with a 4-byte length in front.
  auto ordre = CreerProprio<TNotificationsReseau>();
  std::vector<TypeCommandeSerialisee> commandes(1);
  commandes[0].Actions = ACS_DiffusionClient;
  commandes[0].Flux.assign(100, 0x5A);
  ordre->SetCommandes(commandes);
  std::vector<uint8_t> trame;
  AjouterTrame(trame, EcrireEnregistrement({OT_Ordre, GEN_Commande, 0, 0}, TCanalOrdres::EcrireRequete(*ordre)));
  std::vector<uint8_t> message(4);
  const uint32_t n = static_cast<uint32_t>(trame.size());
  std::memcpy(message.data(), &n, 4);
  message.insert(message.end(), trame.begin(), trame.end());
  for (auto _ : etat) {
    for (auto& s : serveur.Sessions) serveur.Ecrire(*s, message);
    for (auto& c : clients) {
      while (c->Recus == 0) Contexte().run_one();
      c->Recus = 0;
    }
  }
  etat.counters["clients"] = nombre;
  for (auto& c : clients) c->Fermer();
  serveur.Fermer();
}

BENCHMARK(BM_AppelDistant100Notre)->Name("Sujet/AppelDistant100")->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_AppelDistant100Echo)->Name("Reference/AppelDistant100")->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_TelechargementNotre)
    ->Name("Sujet/Telechargement")
    ->Arg(500'000)
    ->Arg(5'000'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_TelechargementAsio)
    ->Name("Reference/Telechargement")
    ->Arg(500'000)
    ->Arg(5'000'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_DiffusionNotre)
    ->Name("Sujet/Diffusion")
    ->Arg(1)
    ->Arg(50)
    ->Arg(200)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
BENCHMARK(BM_DiffusionAsio)
    ->Name("Reference/Diffusion")
    ->Arg(1)
    ->Arg(50)
    ->Arg(200)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  InitialiserFondation();
  InitialiserOrdresEssai();
  InitialiserInvocationService();
  InitialiserNotificationsReseau();
  TContexteTls::Serveur(Dossier());
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  std::filesystem::remove_all(Dossier());
  return 0;
}
