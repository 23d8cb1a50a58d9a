// A TCP port of loopback held by a listening socket for the test's life: a server asked to listen there fails; and
// whether a port of loopback accepts a connection.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdint>

namespace korvo::tests {

class TPortOccupe {
 public:
  TPortOccupe() : FPrise(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t taille = sizeof(a);
    EXPECT_EQ(::bind(FPrise, reinterpret_cast<sockaddr*>(&a), sizeof(a)), 0);
    EXPECT_EQ(::listen(FPrise, 1), 0);
    EXPECT_EQ(::getsockname(FPrise, reinterpret_cast<sockaddr*>(&a), &taille), 0);
    FPort = ntohs(a.sin_port);
  }
  ~TPortOccupe() { ::close(FPrise); }
  TPortOccupe(const TPortOccupe&) = delete;
  TPortOccupe& operator=(const TPortOccupe&) = delete;
  uint16_t Port() const { return FPort; }

 private:
  int FPrise;
  uint16_t FPort = 0;
};

// Whether a TCP connection to the port of loopback is accepted (closed at once).
inline bool PortAccepte(uint16_t port) {
  const int prise = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (prise < 0) return false;
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  a.sin_port = htons(port);
  const bool acceptee = ::connect(prise, reinterpret_cast<sockaddr*>(&a), sizeof(a)) == 0;
  ::close(prise);
  return acceptee;
}

}  // namespace korvo::tests
