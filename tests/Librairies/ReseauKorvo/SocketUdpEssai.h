// A plain UDP socket on a loopback address, for datagrams that no seeker or server of ours would send and for
// reading what comes back.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace korvo::tests {

class TSocketUdpEssai {
 public:
  // Bound to `adresse` (host order), on a port the system chooses.
  explicit TSocketUdpEssai(uint32_t adresse = INADDR_LOOPBACK) {
    FDescripteur = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(adresse);
    ::bind(FDescripteur, reinterpret_cast<sockaddr*>(&a), sizeof(a));
    socklen_t taille = sizeof(a);
    ::getsockname(FDescripteur, reinterpret_cast<sockaddr*>(&a), &taille);
    FPort = ntohs(a.sin_port);
  }
  ~TSocketUdpEssai() { ::close(FDescripteur); }
  TSocketUdpEssai(const TSocketUdpEssai&) = delete;
  TSocketUdpEssai& operator=(const TSocketUdpEssai&) = delete;

  uint16_t Port() const { return FPort; }
  void Envoyer(std::span<const uint8_t> octets, uint16_t port, uint32_t adresse = INADDR_LOOPBACK) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    a.sin_addr.s_addr = htonl(adresse);
    ::sendto(FDescripteur, octets.data(), octets.size(), 0, reinterpret_cast<sockaddr*>(&a), sizeof(a));
  }
  // A datagram already arrived, without waiting (loopback delivers during the sender's call).
  std::optional<std::vector<uint8_t>> Lire(uint16_t* portSource = nullptr) {
    std::vector<uint8_t> o(4096);
    sockaddr_in a{};
    socklen_t taille = sizeof(a);
    const ssize_t n =
        ::recvfrom(FDescripteur, o.data(), o.size(), MSG_DONTWAIT, reinterpret_cast<sockaddr*>(&a), &taille);
    if (n < 0) return std::nullopt;
    if (portSource) *portSource = ntohs(a.sin_port);
    o.resize(static_cast<size_t>(n));
    return o;
  }
  size_t ToutLire() {
    size_t n = 0;
    while (Lire()) ++n;
    return n;
  }

 private:
  int FDescripteur = -1;
  uint16_t FPort = 0;
};

}  // namespace korvo::tests
