// A recording relay between a client and the server captures a whole successful exchange (TLS, identification,
// login, an order); the client's bytes sent again on a new connection fail in TLS, run nothing, and count as a
// hostile exchange.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "BancReseau.h"

namespace korvo::tests {
namespace {

using namespace std::chrono_literals;

int EcouterRejeu(uint16_t& port) {
  const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  EXPECT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof(a)), 0);
  EXPECT_EQ(::listen(s, 1), 0);
  socklen_t n = sizeof(a);
  ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &n);
  port = ntohs(a.sin_port);
  return s;
}

int Connecter(uint16_t port) {
  const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(port);
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  EXPECT_EQ(::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof(a)), 0);
  return s;
}

// Forwards one connection to the server on a thread of its own and keeps what the client sent.
class TRelaisEnregistreur {
 public:
  explicit TRelaisEnregistreur(uint16_t portServeur) : FEcoute(EcouterRejeu(Port)), FPortServeur(portServeur) {
    FThread = std::thread([this] { Relayer(); });
  }
  ~TRelaisEnregistreur() {
    FArret = true;
    FThread.join();
    ::close(FEcoute);
  }
  std::vector<uint8_t> OctetsClient() {
    std::lock_guard verrou(FVerrou);
    return FClient;
  }
  uint16_t Port = 0;

 private:
  void Relayer() {
    pollfd attente{FEcoute, POLLIN, 0};
    while (!FArret && ::poll(&attente, 1, 50) == 0) {
    }
    if (FArret) return;
    const int client = ::accept4(FEcoute, nullptr, nullptr, SOCK_CLOEXEC);
    const int serveur = Connecter(FPortServeur);
    pollfd fds[2] = {{client, POLLIN, 0}, {serveur, POLLIN, 0}};
    uint8_t tampon[16384];
    while (!FArret) {
      if (::poll(fds, 2, 50) <= 0) continue;
      bool fin = false;
      for (int i = 0; i < 2; ++i) {
        if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
        const ssize_t n = ::recv(fds[i].fd, tampon, sizeof(tampon), 0);
        if (n <= 0) {
          fin = true;
          break;
        }
        if (i == 0) {
          std::lock_guard verrou(FVerrou);
          FClient.insert(FClient.end(), tampon, tampon + n);
        }
        ::send(fds[1 - i].fd, tampon, static_cast<size_t>(n), MSG_NOSIGNAL);
      }
      if (fin) break;
    }
    ::close(client);
    ::close(serveur);
  }

  int FEcoute;
  uint16_t FPortServeur;
  std::atomic<bool> FArret{false};
  std::mutex FVerrou;
  std::vector<uint8_t> FClient;
  std::thread FThread;
};

TEST(Rejeu, EchangeRejoueRefuseEnTls) {
  TServeurBanc banc;
  TClassBlackListageClientServeur liste;
  liste.DeclarerEvenement(kEvenementEchangeDonnees, true, true, 500, 0);
  banc.Serveur->SetBlackListage(&liste);
  int ordres = 0;
  banc.Serveur->SetSurOrdre(
      [&](const TypeClientIP& client, const TypeEnteteEnregistrement& entete, std::span<const uint8_t> corps) {
        ++ordres;
        banc.Serveur->CoteTcp().Envoyer(client.IdentConnexion, {entete.NumeroOrdre, GEN_Reponse, entete.IdRequete, 0},
                                        corps);
      });
  std::vector<uint8_t> capture;
  {
    TRelaisEnregistreur relais(banc.Port());
    TClientBanc client(relais.Port, banc.Empreinte(), 60s, false);
    ASSERT_TRUE(client.AttendrePret());
    ASSERT_EQ(client.Loguer(ML_Modification, "modif", "modif"), LoginOk);
    ASSERT_TRUE(client.Echo({1, 2, 3, 4}));
    capture = relais.OctetsClient();
  }
  EXPECT_EQ(ordres, 1);
  ASSERT_GT(capture.size(), 500u);
  ASSERT_TRUE(banc.RapportsSecurite.empty());
  // The same bytes on a new connection.
  ASSERT_TRUE(AttendreQue([&] { return banc.Serveur->CoteTcp().NombreConnexions() == 0; }, 10s));
  const size_t connexions = banc.Supprimees.size();
  const int s = Connecter(banc.Port());
  ASSERT_EQ(::send(s, capture.data(), capture.size(), MSG_NOSIGNAL), static_cast<ssize_t>(capture.size()));
  EXPECT_TRUE(AttendreQue([&] { return banc.Supprimees.size() == connexions + 1; }, 10s));
  ::close(s);
  EXPECT_EQ(ordres, 1);
  EXPECT_EQ(banc.RapportsSecurite, std::vector<std::string>{kEvenementEchangeDonnees});
  // 500 points: the address is listed at the default limit.
  EXPECT_EQ(liste.Points(0x7F000001), 500);
  EXPECT_FALSE(liste.ConnexionAutorisee(0x7F000001));
}

}  // namespace
}  // namespace korvo::tests
