// Fairness and backpressure: the ready orders of the connections run in turn, one each per round; a link whose
// output queue is above its high-water mark reads nothing until the queue drains.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include "AttenteBoucle.h"
#include "Librairies/ReseauKorvo/CanalOrdres.h"
#include "Librairies/ReseauKorvo/LienTcp.h"
#include "Librairies/ReseauKorvo/OrdresEssai.h"
#include "Librairies/ReseauKorvo/Trames.h"
#include "platform/BoucleEvenements.h"

namespace korvo::tests {
namespace {

using namespace std::chrono_literals;

TEST(Equite, LesConnexionsPassentChacuneLeurTour) {
  InitialiserOrdresEssai();
  std::vector<uint32_t> executees;
  TCanalOrdres canal(
      SO_VersServeur, [](uint32_t, const TypeEnteteEnregistrement&, std::span<const uint8_t>) { return true; },
      [](uint32_t, const std::string&, bool) {});
  canal.SetExecution([&](uint32_t ident, const std::function<void()>& executer) {
    executer();
    executees.push_back(ident);
  });
  auto commande = TProprio<TTroisiemeOrdre>(Creer<TTroisiemeOrdre>());
  const std::vector<uint8_t> corps = TCanalOrdres::EcrireRequete(*commande);
  // Connection 1 floods before the others send anything.
  for (int i = 0; i < 6; ++i) canal.Recevoir(1, {OT_Ordre, GEN_Commande, 0, 0}, corps);
  for (int i = 0; i < 2; ++i) canal.Recevoir(2, {OT_Ordre, GEN_Commande, 0, 0}, corps);
  canal.Recevoir(3, {OT_Ordre, GEN_Commande, 0, 0}, corps);
  plateforme::TBoucleEvenements::Principale().TraiterMessagesEnAttente();
  EXPECT_EQ(executees, (std::vector<uint32_t>{1, 2, 3, 1, 2, 1, 1, 1, 1}));
  EXPECT_EQ(canal.OrdresEnCours(), 0u);
}

TEST(ContrePression, UnLienQuiNeVidePasSaFileNEstPlusLu) {
  int fds[2];
  ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds), 0);
  const int petit = 4096;
  setsockopt(fds[0], SOL_SOCKET, SO_SNDBUF, &petit, sizeof petit);
  setsockopt(fds[1], SOL_SOCKET, SO_RCVBUF, &petit, sizeof petit);
  size_t recues = 0;
  TLienTcp::TRappels rappels;
  rappels.SurTrame = [&](std::span<const uint8_t>) {
    ++recues;
    return true;
  };
  auto lien = TLienTcp::Creer(fds[0], nullptr, true, std::move(rappels));
  lien->SetSeuilLecture(64 * 1024);
  lien->Demarrer();
  std::vector<uint8_t> trame;
  AjouterTrame(trame, std::vector<uint8_t>{1, 2, 3});
  // The other side sends a frame and reads none of the megabyte it is sent.
  lien->EnvoyerOctets(std::vector<uint8_t>(size_t{1} << 20, 0x41));
  ASSERT_EQ(write(fds[1], trame.data(), trame.size()), static_cast<ssize_t>(trame.size()));
  ASSERT_TRUE(AttendreQue([&] { return recues == 1; }, 5s));
  EXPECT_TRUE(lien->LectureSuspendue());
  ASSERT_EQ(write(fds[1], trame.data(), trame.size()), static_cast<ssize_t>(trame.size()));
  EXPECT_FALSE(AttendreQue([&] { return recues == 2; }, 200ms));
  // It reads its bytes: the queue drains, the link reads again.
  size_t lus = 0;
  std::vector<uint8_t> tampon(65536);
  EXPECT_TRUE(AttendreQue(
      [&] {
        for (ssize_t n; (n = recv(fds[1], tampon.data(), tampon.size(), MSG_DONTWAIT)) > 0;)
          lus += static_cast<size_t>(n);
        return recues == 2;
      },
      10s));
  EXPECT_FALSE(lien->LectureSuspendue());
  EXPECT_FALSE(lien->EstFerme());
  lien->Fermer();
  close(fds[1]);
  plateforme::TBoucleEvenements::Principale().TraiterMessagesEnAttente();
}

}  // namespace
}  // namespace korvo::tests
