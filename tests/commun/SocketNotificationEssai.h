// A datagram socket standing for the service manager's notification socket: bound in a temporary folder and given as
// NOTIFY_SOCKET to the process and the children it starts while it lives; the messages received read back.
#pragma once

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "DossierTemporaire.h"

namespace korvo::tests {

class SocketNotification {
 public:
  SocketNotification() : FChemin(FDossier / "notify") {
    FDescripteur = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    std::strncpy(adresse.sun_path, FChemin.c_str(), sizeof(adresse.sun_path) - 1);
    EXPECT_EQ(::bind(FDescripteur, reinterpret_cast<sockaddr*>(&adresse), sizeof(adresse)), 0) << FChemin;
    setenv("NOTIFY_SOCKET", FChemin.c_str(), 1);
  }
  ~SocketNotification() {
    unsetenv("NOTIFY_SOCKET");
    ::close(FDescripteur);
  }
  SocketNotification(const SocketNotification&) = delete;
  SocketNotification& operator=(const SocketNotification&) = delete;

  // The messages received within `delai` after the last one (or the first).
  std::vector<std::string> Lire(std::chrono::milliseconds delai = std::chrono::milliseconds(200)) {
    std::vector<std::string> lus;
    pollfd p{FDescripteur, POLLIN, 0};
    while (::poll(&p, 1, static_cast<int>(delai.count())) == 1) {
      char tampon[4096];
      const ssize_t n = ::recv(FDescripteur, tampon, sizeof(tampon), 0);
      if (n <= 0) break;
      lus.emplace_back(tampon, static_cast<size_t>(n));
    }
    return lus;
  }
  // Waits at most `delai` for the message `attendu`; the messages read on the way in `lus`.
  bool Attendre(const std::string& attendu, std::chrono::milliseconds delai, std::vector<std::string>& lus) {
    const auto fin = std::chrono::steady_clock::now() + delai;
    while (std::chrono::steady_clock::now() < fin) {
      // The whole batch is kept: what came with the awaited message is read too.
      const std::vector<std::string> recus = Lire(std::chrono::milliseconds(100));
      lus.insert(lus.end(), recus.begin(), recus.end());
      if (std::find(recus.begin(), recus.end(), attendu) != recus.end()) return true;
    }
    return false;
  }
  const std::filesystem::path& Dossier() const { return FDossier.Chemin(); }

 private:
  DossierTemporaire FDossier;
  std::filesystem::path FChemin;
  int FDescripteur = -1;
};

}  // namespace korvo::tests
