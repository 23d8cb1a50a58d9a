// Loopback TLS: 64 KiB-frame throughput and 100-byte round trip of the data server's links against a plain Asio
// TLS echo of the same bytes (length-prefixed), both on one loop in this process; the links at their default
// compression threshold, and with compression off, against the plain echo and against the plain echo that deflates
// (level 1, zlib's one-call functions) each request and reply and inflates what it receives. Then resident memory per
// idle
// TLS connection over 1,000, measured in a child process that serves, for our server and for the plain echo.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/write.hpp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>

#include "EchoTls.h"
#include "Librairies/LibrairiesKorvo/Fondation.h"
#include "Librairies/ReseauKorvo/ContexteTls.h"
#include "Librairies/ReseauKorvo/KvClientServeur.h"
#include "Librairies/ReseauKorvo/KvServeurDonnees.h"
#include "Librairies/ReseauKorvo/Trames.h"
#include "MemoireResidente.h"
#include "platform/BoucleEvenements.h"

using namespace korvo;
using namespace korvo::banc;

namespace {

std::filesystem::path Dossier() {
  static const std::filesystem::path d = [] {
    auto p = std::filesystem::temp_directory_path() / ("bench_reseau_" + std::to_string(getpid()));
    std::filesystem::create_directories(p);
    return p;
  }();
  return d;
}

// Kind 0: bytes like serialised records (32-bit numbers, short texts, dates); kind 1: random bytes.
std::vector<uint8_t> Charge(size_t n, int genre) {
  std::vector<uint8_t> o;
  o.reserve(n + 64);
  std::mt19937 alea(7);
  const char* libelles[] = {"Mathématiques", "Histoire-géographie", "Salle 104", "M. Dupont", "2nde B"};
  while (o.size() < n) {
    if (genre == 1) {
      o.push_back(static_cast<uint8_t>(alea()));
      continue;
    }
    const uint32_t ident = alea() % 5000;
    const double date = 45000.0 + alea() % 365;
    const std::string texte = libelles[alea() % 5];
    const uint32_t longueur = static_cast<uint32_t>(texte.size());
    o.insert(o.end(), reinterpret_cast<const uint8_t*>(&ident), reinterpret_cast<const uint8_t*>(&ident) + 4);
    o.insert(o.end(), reinterpret_cast<const uint8_t*>(&date), reinterpret_cast<const uint8_t*>(&date) + 8);
    o.insert(o.end(), reinterpret_cast<const uint8_t*>(&longueur), reinterpret_cast<const uint8_t*>(&longueur) + 4);
    o.insert(o.end(), texte.begin(), texte.end());
  }
  o.resize(n);
  return o;
}

// ---- Ours: the data server echoing the orders of a logged client (the guest), one client, both sides at one
// compression threshold ----
struct TNotre {
  TProprio<TKvServeurDonnees> Serveur = CreerProprio<TKvServeurDonnees>();
  TProprio<TKvClientServeur> Client = CreerProprio<TKvClientServeur>();
  size_t Recus = 0;
  bool Pret = false;
  explicit TNotre(size_t seuilCompression = kSeuilCompressionTrame) {
    Serveur->CoteTcp().Parametres().DossierCertificat = Dossier();
    Serveur->CoteTcp().Parametres().SeuilCompressionTrame = seuilCompression;
    Serveur->SetAdresseEcoute("127.0.0.1");
    Serveur->SetPort("0");
    Serveur->Login().Parametres().InviteAutorise = true;
    Serveur->SetSurOrdre(
        [this](const TypeClientIP& client, const TypeEnteteEnregistrement& e, std::span<const uint8_t> c) {
          Serveur->CoteTcp().Envoyer(client.IdentConnexion, {e.NumeroOrdre, GEN_Reponse, e.IdRequete, 0}, c);
        });
    TContexteActivation a;
    Serveur->Activer(a);
    Client->Parametres().Port = std::to_string(Serveur->CoteTcp().PortEcoute());
    Client->Parametres().EmpreinteServeur = Serveur->CoteTcp().EmpreinteCertificat();
    Client->Parametres().Identification.NomMachine = "banc";
    Client->Parametres().SeuilCompressionTrame = seuilCompression;
    Client->SetSurEnregistrement([this](const TypeEnteteEnregistrement&, std::span<const uint8_t>) { ++Recus; });
    InvocateurEvenement<TEvenementCommunicationTcpPrete>(Client->GetGestionnaireEvenements())
        ->Ajouter(TMethode<TGestionnaireEvenement<TEvenementCommunicationTcpPrete>>(
            this, [this](const auto&) { Client->Login(ML_Invite, {}, {}); }));
    InvocateurEvenement<TEvenementReponseLogin>(Client->GetGestionnaireEvenements())
        ->Ajouter(TMethode<TGestionnaireEvenement<TEvenementReponseLogin>>(
            this, [this](const auto& e) { Pret = e.ACode == LoginOk; }));
    TContexteActivation c;
    Client->Activer(c);
    while (!Pret) Contexte().run_one();
  }
  // `fenetre` records in flight at a time, `total` in all.
  void Echanger(const std::vector<uint8_t>& corps, int total, int fenetre) {
    Recus = 0;
    int envoyes = 0;
    while (Recus < static_cast<size_t>(total)) {
      while (envoyes < total && envoyes - static_cast<int>(Recus) < fenetre) {
        Client->Envoyer({OT_Ordre, GEN_Requete, 0, 0}, corps);
        ++envoyes;
      }
      Contexte().run_one();
    }
  }
};

TNotre& Notre() {
  static TNotre n;
  return n;
}
TNotre& NotreSansCompression() {
  static TNotre n(kSansCompressionTrame);
  return n;
}
TClientEcho& Echo() {
  static TServeurEcho serveur(Dossier());
  static TClientEcho client(serveur.Accepteur.local_endpoint().port());
  return client;
}

std::vector<uint8_t> Deflate(std::span<const uint8_t> octets) {
  uLongf taille = compressBound(static_cast<uLong>(octets.size()));
  std::vector<uint8_t> sortie(4 + taille);
  const uint32_t n = static_cast<uint32_t>(octets.size());
  std::memcpy(sortie.data(), &n, 4);
  if (compress2(sortie.data() + 4, &taille, octets.data(), static_cast<uLong>(octets.size()), Z_BEST_SPEED) != Z_OK)
    std::abort();
  sortie.resize(4 + taille);
  return sortie;
}
std::vector<uint8_t> Inflate(std::span<const uint8_t> octets) {
  uint32_t n;
  std::memcpy(&n, octets.data(), 4);
  std::vector<uint8_t> sortie(n);
  uLongf taille = n;
  if (uncompress(sortie.data(), &taille, octets.data() + 4, static_cast<uLong>(octets.size() - 4)) != Z_OK ||
      taille != n)
    std::abort();
  return sortie;
}
TClientEcho& EchoZlib() {
  static TServeurEcho serveur(Dossier(), [](std::span<const uint8_t> requete) { return Deflate(Inflate(requete)); });
  static TClientEcho client(serveur.Accepteur.local_endpoint().port());
  client.Emission = Deflate;
  client.Reception = Inflate;
  return client;
}

void BM_Debit64KioNotre(benchmark::State& etat) {
  const auto corps = Charge(65536, static_cast<int>(etat.range(0)));
  for (auto _ : etat) Notre().Echanger(corps, 64, 4);
  etat.SetBytesProcessed(etat.iterations() * 64 * 65536 * 2);
}
void BM_Debit64KioNotreSansCompression(benchmark::State& etat) {
  const auto corps = Charge(65536, static_cast<int>(etat.range(0)));
  for (auto _ : etat) NotreSansCompression().Echanger(corps, 64, 4);
  etat.SetBytesProcessed(etat.iterations() * 64 * 65536 * 2);
}
void BM_Debit64KioEchoAsio(benchmark::State& etat) {
  const auto corps = Charge(65536, static_cast<int>(etat.range(0)));
  for (auto _ : etat) Echo().Echanger(corps, 64, 4);
  etat.SetBytesProcessed(etat.iterations() * 64 * 65536 * 2);
}
void BM_Debit64KioEchoAsioZlib(benchmark::State& etat) {
  const auto corps = Charge(65536, static_cast<int>(etat.range(0)));
  for (auto _ : etat) EchoZlib().Echanger(corps, 64, 4);
  etat.SetBytesProcessed(etat.iterations() * 64 * 65536 * 2);
}
void BM_AllerRetour100Notre(benchmark::State& etat) {
  const auto corps = Charge(100, 0);
  for (auto _ : etat) Notre().Echanger(corps, 1, 1);
}
void BM_AllerRetour100EchoAsio(benchmark::State& etat) {
  const auto corps = Charge(100, 0);
  for (auto _ : etat) Echo().Echanger(corps, 1, 1);
}
// Argument: 0 record-like bytes, 1 random bytes.
BENCHMARK(BM_Debit64KioNotre)->Name("Sujet/Debit64Kio")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Debit64KioNotreSansCompression)
    ->Name("Sujet/Debit64Kio.SansCompression")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_Debit64KioEchoAsio)
    ->Name("Reference/Debit64Kio")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
// The links at their default threshold again, against the echo that compresses.
BENCHMARK(BM_Debit64KioNotre)
    ->Name("Sujet/Debit64KioZlib")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_Debit64KioEchoAsioZlib)
    ->Name("Reference/Debit64KioZlib")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_AllerRetour100Notre)->Name("Sujet/AllerRetour100")->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_AllerRetour100EchoAsio)->Name("Reference/AllerRetour100")->Unit(benchmark::kMicrosecond)->UseRealTime();

// ---- Memory per idle connection: a child serves, this process holds 1,000 plain-Asio TLS clients ----
size_t ResidentsDe(pid_t pid) {
  long pages = 0, residentes = 0;
  if (FILE* f = std::fopen(("/proc/" + std::to_string(pid) + "/statm").c_str(), "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &residentes) != 2) residentes = 0;
    std::fclose(f);
  }
  return static_cast<size_t>(residentes) * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

double MemoireParConnexion(bool notre, int nombre) {
  int tube[2];
  if (pipe(tube) != 0) return -1;
  // Free heap pages of an earlier measure would be reused by the child without showing in its resident size.
  korvo::bench::OctetsResidents();
  const pid_t enfant = fork();
  if (enfant == 0) {
    close(tube[0]);
    plateforme::TBoucleEvenements::Principale().Reinitialiser();
    korvo::bench::OctetsResidents();
    std::unique_ptr<TNotre> n;
    std::unique_ptr<TServeurEcho> e;
    uint16_t port;
    if (notre) {
      auto* s = Creer<TKvServeurDonnees>().release();
      s->CoteTcp().Parametres().DossierCertificat = Dossier();
      s->SetAdresseEcoute("127.0.0.1");
      s->SetPort("0");
      TContexteActivation a;
      s->Activer(a);
      port = s->CoteTcp().PortEcoute();
    } else {
      e = std::make_unique<TServeurEcho>(Dossier());
      port = e->Accepteur.local_endpoint().port();
    }
    if (write(tube[1], &port, 2) != 2) _exit(1);
    for (;;) Contexte().run_one();
  }
  close(tube[1]);
  uint16_t port = 0;
  if (read(tube[0], &port, 2) != 2) return -1;
  close(tube[0]);
  usleep(200'000);
  const size_t avant = ResidentsDe(enfant);
  asio::io_context io;
  asio::ssl::context ssl(asio::ssl::context::tls_client);
  std::vector<std::unique_ptr<asio::ssl::stream<tcp::socket>>> clients;
  for (int i = 0; i < nombre; ++i) {
    auto c = std::make_unique<asio::ssl::stream<tcp::socket>>(io, ssl);
    c->next_layer().connect(tcp::endpoint(asio::ip::make_address("127.0.0.1"), port));
    c->handshake(asio::ssl::stream_base::client);
    if (notre) {
      // Read PRESENTATION so that the server's link is idle, not mid-write.
      std::vector<uint8_t> tampon(4096);
      c->read_some(asio::buffer(tampon));
    }
    clients.push_back(std::move(c));
  }
  usleep(500'000);
  const size_t apres = ResidentsDe(enfant);
  kill(enfant, SIGKILL);
  waitpid(enfant, nullptr, 0);
  return (static_cast<double>(apres) - static_cast<double>(avant)) / nombre;
}

}  // namespace

int main(int argc, char** argv) {
  InitialiserFondation();
  // Memory first, from a process that has no link yet: the children fork from it.
  TContexteTls::Serveur(Dossier());
  for (int nombre : {1000}) {
    const double notre = MemoireParConnexion(true, nombre);
    const double echo = MemoireParConnexion(false, nombre);
    std::printf("Mémoire résidente par connexion TLS inactive (%d connexions) : serveur %.1f Kio, écho Asio %.1f Kio\n",
                nombre, notre / 1024, echo / 1024);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  std::filesystem::remove_all(Dossier());
  return 0;
}
