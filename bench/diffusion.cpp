// Broadcast fan-out over local links: one 64 KiB frame to 1, 50 or 200 recipients, from the moment it is queued to
// the moment the last recipient's bytes are handed to the kernel. Sujet: the frame shared by every output queue
// (EnvoyerPartage); Reference: a copy queued per recipient (EnvoyerOctets). Counter: time per recipient, which
// should not grow with the number of recipients.
#include <benchmark/benchmark.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <utility>
#include <vector>

#include "Librairies/LibrairiesKorvo/Fondation.h"
#include "Librairies/ReseauKorvo/LienTcp.h"
#include "platform/BoucleEvenements.h"

namespace {

using namespace korvo;

void Diffuser(benchmark::State& state, bool partage) {
  const auto destinataires = static_cast<size_t>(state.range(0));
  std::vector<std::shared_ptr<TLienTcp>> liens;
  std::vector<int> lecteurs;
  for (size_t i = 0; i < destinataires; ++i) {
    int paire[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, paire) != 0) {
      state.SkipWithError("socketpair");
      return;
    }
    const int grand = 1 << 20;
    setsockopt(paire[0], SOL_SOCKET, SO_SNDBUF, &grand, sizeof grand);
    setsockopt(paire[1], SOL_SOCKET, SO_RCVBUF, &grand, sizeof grand);
    liens.push_back(TLienTcp::Creer(paire[0], nullptr, true, {}));
    liens.back()->Demarrer();
    lecteurs.push_back(paire[1]);
  }
  auto& boucle = plateforme::TBoucleEvenements::Principale();
  std::vector<uint8_t> tampon(1 << 16);
  double total = 0;
  for (auto _ : state) {
    const auto debut = std::chrono::steady_clock::now();
    auto trame = std::make_shared<const std::vector<uint8_t>>(std::vector<uint8_t>(65536, 0x5A));
    for (auto& lien : liens)
      if (partage)
        lien->EnvoyerPartage(trame);
      else
        lien->EnvoyerOctets(*trame);
    for (bool vide = false; !vide;) {
      boucle.TraiterMessagesEnAttente();
      vide = true;
      for (auto& lien : liens) vide = vide && lien->OctetsEnFile() == 0;
      if (!vide) boucle.AttendreUnMessage();
    }
    const double duree = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
    state.SetIterationTime(duree);
    total += duree;
    for (int fd : lecteurs)
      while (recv(fd, tampon.data(), tampon.size(), MSG_DONTWAIT) > 0) {
      }
  }
  state.counters["us_par_destinataire"] =
      total / static_cast<double>(state.iterations()) / static_cast<double>(destinataires) * 1e6;
  for (auto& lien : liens) lien->Fermer();
  for (int fd : lecteurs) close(fd);
  boucle.TraiterMessagesEnAttente();
}

}  // namespace

int main(int argc, char** argv) {
  korvo::InitialiserFondation();
  for (const auto& [nom, partage] : {std::pair{"Sujet/Diffusion", true}, {"Reference/Diffusion", false}})
    benchmark::RegisterBenchmark(nom, [partage = partage](benchmark::State& state) { Diffuser(state, partage); })
        ->ArgNames({"destinataires"})
        ->Arg(1)
        ->Arg(50)
        ->Arg(200)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  korvo::FinaliserFondation();
  return 0;
}
