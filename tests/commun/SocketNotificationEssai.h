// A datagram socket standing for the service manager's notification socket: bound in a temporary folder and given as
// NOTIFY_SOCKET to the process and the children it starts while it lives; the messages received read back. As the
// manager does, it reads them as they come (a sender blocks once ten datagrams wait unread) on a thread of its own,
// and with Emetteur keeps only those of the service's main process (the manager's NotifyAccess=main).
#pragma once

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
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
    const int oui = 1;
    EXPECT_EQ(::setsockopt(FDescripteur, SOL_SOCKET, SO_PASSCRED, &oui, sizeof(oui)), 0);
    setenv("NOTIFY_SOCKET", FChemin.c_str(), 1);
    FLecteur = std::thread([this] { Recevoir(); });
  }
  ~SocketNotification() {
    unsetenv("NOTIFY_SOCKET");
    FFin = true;
    FLecteur.join();
    ::close(FDescripteur);
  }
  SocketNotification(const SocketNotification&) = delete;
  SocketNotification& operator=(const SocketNotification&) = delete;

  // From now on only the messages sent by `pid` count; those of other processes not yet read are dropped.
  void Emetteur(pid_t pid) {
    std::lock_guard verrou(FMutex);
    FEmetteur = pid;
    std::erase_if(FRecus, [pid](const auto& recu) { return recu.first != pid; });
  }
  // The messages not yet read, once none came for `delai` (or none at all).
  std::vector<std::string> Lire(std::chrono::milliseconds delai = std::chrono::milliseconds(200)) {
    std::unique_lock verrou(FMutex);
    for (size_t vus = FRecus.size();;) {
      FArrivee.wait_for(verrou, delai, [&] { return FRecus.size() != vus; });
      if (FRecus.size() == vus) break;
      vus = FRecus.size();
    }
    std::vector<std::string> lus;
    for (auto& [pid, message] : FRecus) lus.push_back(std::move(message));
    FRecus.clear();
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
  // The reading thread: each datagram with its sender's process.
  void Recevoir() {
    pollfd p{FDescripteur, POLLIN, 0};
    while (!FFin) {
      if (::poll(&p, 1, 50) != 1) continue;
      char tampon[4096];
      alignas(cmsghdr) char controle[CMSG_SPACE(sizeof(ucred))];
      iovec morceau{tampon, sizeof(tampon)};
      msghdr message{};
      message.msg_iov = &morceau;
      message.msg_iovlen = 1;
      message.msg_control = controle;
      message.msg_controllen = sizeof(controle);
      const ssize_t n = ::recvmsg(FDescripteur, &message, MSG_DONTWAIT);
      if (n < 0) continue;
      pid_t emetteur = 0;
      for (cmsghdr* c = CMSG_FIRSTHDR(&message); c; c = CMSG_NXTHDR(&message, c))
        if (c->cmsg_level == SOL_SOCKET && c->cmsg_type == SCM_CREDENTIALS) {
          ucred identite{};
          std::memcpy(&identite, CMSG_DATA(c), sizeof(identite));
          emetteur = identite.pid;
        }
      std::lock_guard verrou(FMutex);
      if (FEmetteur != 0 && emetteur != FEmetteur) continue;
      FRecus.emplace_back(emetteur, std::string(tampon, static_cast<size_t>(n)));
      FArrivee.notify_all();
    }
  }

  DossierTemporaire FDossier;
  std::filesystem::path FChemin;
  int FDescripteur = -1;
  std::mutex FMutex;
  std::condition_variable FArrivee;
  std::vector<std::pair<pid_t, std::string>> FRecus;
  pid_t FEmetteur = 0;
  std::atomic<bool> FFin{false};
  std::thread FLecteur;
};

}  // namespace korvo::tests
