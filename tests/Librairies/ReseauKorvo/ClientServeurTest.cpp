// The client against a peer that is not a server of ours: a malformed frame, another protocol, silence.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "BancReseau.h"
#include "Librairies/ReseauKorvo/Trames.h"

namespace korvo::tests {
namespace {

using namespace std::chrono_literals;

// A listening socket on a free loopback port, standing for a server that is not one of ours.
struct TPairBrut {
  int Ecoute = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  uint16_t Port = 0;
  TPairBrut() {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(::bind(Ecoute, reinterpret_cast<sockaddr*>(&a), sizeof(a)), 0);
    EXPECT_EQ(::listen(Ecoute, 4), 0);
    socklen_t n = sizeof(a);
    ::getsockname(Ecoute, reinterpret_cast<sockaddr*>(&a), &n);
    Port = ntohs(a.sin_port);
  }
  ~TPairBrut() { ::close(Ecoute); }
  // Accepts the waiting connection and writes the bytes to it.
  int Envoyer(const std::vector<uint8_t>& octets) {
    // The client connects from the loop: run it until the connection is there.
    int s = -1;
    AttendreQue([&] { return (s = ::accept4(Ecoute, nullptr, nullptr, SOCK_CLOEXEC)) >= 0; }, std::chrono::seconds(10));
    EXPECT_EQ(::send(s, octets.data(), octets.size(), 0), static_cast<ssize_t>(octets.size()));
    return s;
  }
};

std::vector<uint8_t> Trame(const std::vector<uint8_t>& charge) {
  std::vector<uint8_t> f;
  AjouterTrame(f, charge);
  return f;
}

TEST(ClientServeur, TrameInvalideDuServeur) {
  TPairBrut pair;
  TClientBanc client(pair.Port, std::nullopt);
  const int s = pair.Envoyer({1, 2, 0, 0, 0, 0});
  EXPECT_TRUE(client.AttendreDeconnexion());
  EXPECT_TRUE(client.MauvaisFormat);
  EXPECT_FALSE(client.Pret);
  ::close(s);
}

TEST(ClientServeur, ProtocoleIncompatible) {
  TPairBrut pair;
  TClientBanc client(pair.Port, std::nullopt);
  std::optional<uint32_t> protocole;
  Ecouter<TEvenementVersionServeurIncompatible>(
      client.Client->GetGestionnaireEvenements(), &protocole,
      [&](const TEvenementVersionServeurIncompatible& e) { protocole = e.Protocole; });
  TypeOrdrePresentation p;
  p.Protocole = 2;
  const int s = pair.Envoyer(Trame(EcrireEnregistrement({OT_Presentation, GEN_Commande, 0, 0}, EcrirePresentation(p))));
  EXPECT_TRUE(client.AttendreDeconnexion());
  EXPECT_EQ(protocole, 2u);
  EXPECT_FALSE(client.Pret);
  EXPECT_FALSE(client.MauvaisFormat);
  ::close(s);
}

TEST(ClientServeur, MaintienApresSilence) {
  TPairBrut pair;
  TClientBanc client(pair.Port, std::nullopt, 100ms, false);
  TypeOrdrePresentation p;
  p.IdentConnexion = 5;
  std::vector<uint8_t> octets =
      Trame(EcrireEnregistrement({OT_Presentation, GEN_Commande, 0, 0}, EcrirePresentation(p)));
  const auto pret =
      Trame(EcrireEnregistrement({OT_CommunicationPrete, GEN_Commande, 0, 0}, EcrireCommunicationPrete({5})));
  octets.insert(octets.end(), pret.begin(), pret.end());
  const int s = pair.Envoyer(octets);
  ASSERT_TRUE(client.AttendrePret());
  EXPECT_EQ(client.Ident, 5u);
  AttendreQue([] { return false; }, 350ms);
  // The identification came first, then two MAINTIEN frames or more, each the 12-byte record of order 5.
  uint8_t recu[4096];
  const ssize_t n = ::recv(s, recu, sizeof(recu), MSG_DONTWAIT);
  ASSERT_GT(n, 0);
  std::vector<std::vector<uint8_t>> enregistrements;
  TDecoupeurTrames decoupeur;
  EXPECT_EQ(decoupeur.Ajouter({recu, static_cast<size_t>(n)},
                              [&](std::span<const uint8_t> charge) {
                                enregistrements.emplace_back(charge.begin(), charge.end());
                                return true;
                              }),
            ETR_Aucune);
  ASSERT_GE(enregistrements.size(), 3u);
  EXPECT_EQ(enregistrements[0][0], OT_Identification);
  const std::vector<uint8_t> maintien = EcrireEnregistrement({OT_Maintien, GEN_Commande, 0, 0}, {});
  EXPECT_EQ(enregistrements[1], maintien);
  EXPECT_EQ(enregistrements.back(), maintien);
  ::close(s);
}

}  // namespace
}  // namespace korvo::tests
