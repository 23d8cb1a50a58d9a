// Presence requests handled per second by a server's UDP side (parsing, black-list hook, limiter, signal with
// its host information, table of seekers) against a bare Asio loop that receives each datagram and answers it
// with a fixed signal of the same size, both on the main loop of this process, fed the same 512-byte requests in
// bursts of 64 from 1, 1,000 and 10,000 seekers (the server's table holds 1,024: past it, each new seeker evicts
// the oldest). The limiter either lets every request through or runs at the default level (100 signals per
// second, then 20 s of silence).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <boost/asio/ip/udp.hpp>
#include <functional>
#include <limits>
#include <vector>

#include "Librairies/LibrairiesKorvo/Fondation.h"
#include "Librairies/ReseauKorvo/DatagrammesPresence.h"
#include "Librairies/ReseauKorvo/KvServeurDonnees.h"
#include "platform/BoucleEvenements.h"

namespace asio = boost::asio;
using asio::ip::udp;
using namespace korvo;

namespace {

constexpr int kSalve = 64;

plateforme::TBoucleEvenements& Boucle() { return plateforme::TBoucleEvenements::Principale(); }

// The seekers: non-blocking sockets on 127.0.0.1, used in turn.
class TChercheurs {
 public:
  explicit TChercheurs(int nombre) {
    TypeDemandePresence d;
    d.GenreDemandeur = GP_Client;
    d.Nonce.fill(7);
    d.NomApplication = "ZK";
    FDemande = EcrireDemandePresence(d);
    for (int i = 0; i < nombre; ++i) {
      const int s = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
      sockaddr_in a{};
      a.sin_family = AF_INET;
      a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
      ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof(a));
      FSockets.push_back(s);
    }
  }
  ~TChercheurs() {
    for (int s : FSockets) ::close(s);
  }
  // Sends one burst to the port; then reads back what came to the sockets of the burst.
  void Salve(uint16_t port) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    FDerniers.clear();
    for (int i = 0; i < kSalve; ++i) {
      const int s = FSockets[FSuivant];
      FSuivant = (FSuivant + 1) % FSockets.size();
      ::sendto(s, FDemande.data(), FDemande.size(), 0, reinterpret_cast<sockaddr*>(&a), sizeof(a));
      FDerniers.push_back(s);
    }
  }
  size_t LireReponses() {
    size_t n = 0;
    uint8_t tampon[2048];
    for (int s : FDerniers)
      while (::recv(s, tampon, sizeof(tampon), MSG_DONTWAIT) > 0) ++n;
    return n;
  }

 private:
  std::array<uint8_t, kTailleDemandePresence> FDemande;
  std::vector<int> FSockets;
  std::vector<int> FDerniers;
  size_t FSuivant = 0;
};

// Runs the loop until `traites` reaches `cible`; false past a second (a datagram was lost).
bool Attendre(const std::function<uint64_t()>& traites, uint64_t cible) {
  const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(1);
  while (traites() < cible) {
    if (!Boucle().TraiterUnMessage()) {
      if (std::chrono::steady_clock::now() > fin) return false;
      Boucle().AttendreUnMessage();
    }
  }
  return true;
}

void Mesurer(benchmark::State& etat, uint16_t port, const std::function<uint64_t()>& traites) {
  TChercheurs chercheurs(static_cast<int>(etat.range(0)));
  uint64_t cible = traites();
  size_t reponses = 0;
  // A tick, so that a lost datagram cannot leave the loop waiting.
  const auto tic = Boucle().ProgrammerMinuterie(std::chrono::milliseconds(50), [] {});
  for (auto _ : etat) {
    chercheurs.Salve(port);
    cible += kSalve;
    if (!Attendre(traites, cible)) {
      etat.SkipWithError("datagrammes perdus");
      break;
    }
    reponses += chercheurs.LireReponses();
  }
  Boucle().AnnulerMinuterie(tic);
  etat.SetItemsProcessed(etat.iterations() * kSalve);
  etat.counters["signaux"] = benchmark::Counter(static_cast<double>(reponses), benchmark::Counter::kIsRate);
}

void ServeurUdp(benchmark::State& etat, bool limiteurOuvert) {
  auto serveur = CreerProprio<TKvServeurDonnees>();
  serveur->SetNomApplication("ZK");
  serveur->SetGenreApplication(GP_Serveur);
  serveur->SetAdresseEcoute("127.0.0.1");
  serveur->SetPortUdp("0");
  serveur->SetOptionUdp(true);
  serveur->SetOptionTcp(false);
  serveur->SetIdentServeurDonnees(42);
  serveur->SetRenseignerInfosHost([](TypeEnvoiHostServeur& infos) {
    infos.NomFichier = "Lycee.zek";
    infos.IdentifiantBase = "Lycee.zek";
    infos.VersionBase.NomApplication = "Zekora";
  });
  serveur->CoteUdp().SetAutoriserDemande([](uint32_t adresse, TypeGenreProcess) { return adresse != 0x0A000001; });
  TClassLimitationDemandeDePresence& limitation = serveur->CoteUdp().Limitation();
  if (limiteurOuvert) limitation.FNombreSignalerPresenceParSecondeMaximum = std::numeric_limits<int32_t>::max();
  TContexteActivation contexte;
  serveur->Activer(contexte);
  TServeurUdp& cote = serveur->CoteUdp();
  Mesurer(etat, cote.PortEcoute(), [&] { return cote.Statistiques().Recus; });
  TContexteDesactivation arret;
  serveur->Desactiver(arret);
}

void BM_ServeurUdpLimiteurOuvert(benchmark::State& etat) { ServeurUdp(etat, true); }
void BM_ServeurUdpNiveauParDefaut(benchmark::State& etat) { ServeurUdp(etat, false); }

// The baseline: receive, answer a fixed signal of the server's size, receive again.
void BM_BoucleNue(benchmark::State& etat) {
  udp::socket socket(Boucle().Contexte(), udp::endpoint(asio::ip::make_address_v4("127.0.0.1"), 0));
  std::array<uint8_t, 2048> tampon{};
  std::array<uint8_t, kTailleSignalServeur> reponse{};
  reponse.fill(1);
  udp::endpoint source;
  uint64_t recus = 0;
  std::function<void()> recevoir = [&] {
    socket.async_receive_from(asio::buffer(tampon), source, [&](const boost::system::error_code& e, size_t) {
      if (e) return;
      ++recus;
      boost::system::error_code ignoree;
      socket.send_to(asio::buffer(reponse), source, 0, ignoree);
      recevoir();
    });
  };
  recevoir();
  Mesurer(etat, socket.local_endpoint().port(), [&] { return recus; });
  socket.close();
  Boucle().TraiterMessagesEnAttente();
}

BENCHMARK(BM_BoucleNue)->Name("Reference/PresenceUdp")->Arg(1)->Arg(1000)->Arg(10000)->ArgName("chercheurs");
BENCHMARK(BM_ServeurUdpLimiteurOuvert)
    ->Name("Sujet/PresenceUdp.LimiteurOuvert")
    ->Arg(1)
    ->Arg(1000)
    ->Arg(10000)
    ->ArgName("chercheurs");
BENCHMARK(BM_ServeurUdpNiveauParDefaut)
    ->Name("Sujet/PresenceUdp.NiveauParDefaut")
    ->Arg(1)
    ->Arg(1000)
    ->Arg(10000)
    ->ArgName("chercheurs");

}  // namespace

int main(int argc, char** argv) {
  InitialiserFondation();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  FinaliserFondation();
  return 0;
}
