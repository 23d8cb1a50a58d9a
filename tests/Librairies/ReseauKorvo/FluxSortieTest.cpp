// The server's traffic under load: the ready orders of the connections run in turn, one each per round; a link whose
// output queue is above its high-water mark reads nothing until the queue drains; a broadcast is one frame shared by
// every connection's output queue.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <optional>

#include "AttenteBoucle.h"

#include "Librairies/ReseauKorvo/CanalOrdres.h"
#include "Librairies/ReseauKorvo/EnregistrementOrdre.h"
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

TEST(DiffusionPartagee, UneTrameFaiteUneFoisPartageeParToutesLesConnexions) {
  InitialiserOrdresEssai();
  std::vector<std::shared_ptr<const std::vector<uint8_t>>> recues;
  std::vector<uint32_t> destinataires;
  TCanalOrdres canal(
      SO_VersServeur, [](uint32_t, const TypeEnteteEnregistrement&, std::span<const uint8_t>) { return false; },
      [](uint32_t, const std::string&, bool) {});
  canal.SetEmissionTrame([&](uint32_t ident, const std::shared_ptr<const std::vector<uint8_t>>& trame) {
    destinataires.push_back(ident);
    recues.push_back(trame);
    return ident != 3;  // a connection that cannot carry it is not counted
  });
  auto commande = TProprio<TTroisiemeOrdre>(Creer<TTroisiemeOrdre>());
  commande->Valeur = 7;
  EXPECT_EQ(canal.Diffuser({1, 2, 3, 4}, *commande, 0), 3u);
  EXPECT_EQ(destinataires, (std::vector<uint32_t>{1, 2, 3, 4}));
  ASSERT_EQ(recues.size(), 4u);
  for (const auto& trame : recues) EXPECT_EQ(trame.get(), recues[0].get());
  // The frame is the record of the command as a single send would write it.
  std::vector<uint8_t> attendue;
  AjouterTrame(attendue, EcrireEnregistrement({OT_Ordre, GEN_Commande, 0, 0}, TCanalOrdres::EcrireRequete(*commande)));
  EXPECT_EQ(*recues[0], attendue);
}

TEST(DiffusionPartagee, LesLiensEcriventLaTramePartageeSansLaCopierEtLaRendent) {
  constexpr int kLiens = 3;
  int fds[kLiens][2];
  std::vector<std::shared_ptr<TLienTcp>> liens;
  for (auto& paire : fds) {
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, paire), 0);
    liens.push_back(TLienTcp::Creer(paire[0], nullptr, true, {}));
    liens.back()->Demarrer();
  }
  auto trame = std::make_shared<const std::vector<uint8_t>>(std::vector<uint8_t>(200'000, 0x5A));
  const std::vector<uint8_t> propre{1, 2, 3};
  for (auto& lien : liens) {
    lien->EnvoyerOctets(propre);  // the connection's own bytes before and after keep their order
    lien->EnvoyerPartage(trame);
    lien->EnvoyerOctets(propre);
  }
  std::vector<std::vector<uint8_t>> lus(kLiens);
  std::vector<uint8_t> tampon(65536);
  const size_t attendu = trame->size() + 2 * propre.size();
  EXPECT_TRUE(AttendreQue(
      [&] {
        bool tous = true;
        for (int i = 0; i < kLiens; ++i) {
          for (ssize_t n; (n = recv(fds[i][1], tampon.data(), tampon.size(), MSG_DONTWAIT)) > 0;)
            lus[static_cast<size_t>(i)].insert(lus[static_cast<size_t>(i)].end(), tampon.begin(), tampon.begin() + n);
          tous = tous && lus[static_cast<size_t>(i)].size() == attendu;
        }
        return tous && trame.use_count() == 1;
      },
      10s));
  for (const auto& octets : lus) {
    ASSERT_EQ(octets.size(), attendu);
    EXPECT_TRUE(std::equal(propre.begin(), propre.end(), octets.begin()));
    EXPECT_TRUE(std::equal(trame->begin(), trame->end(), octets.begin() + 3));
    EXPECT_TRUE(std::equal(propre.begin(), propre.end(), octets.end() - 3));
  }
  EXPECT_EQ(trame.use_count(), 1);  // released once written
  for (int i = 0; i < kLiens; ++i) {
    liens[static_cast<size_t>(i)]->Fermer();
    close(fds[i][1]);
  }
  plateforme::TBoucleEvenements::Principale().TraiterMessagesEnAttente();
}

// The fan-out of a broadcast lasts until the last recipient's link has handed the shared frame to the kernel: a
// recipient whose peer does not read yet holds it, and the broadcast is counted once that peer has read.
TEST(DiffusionPartagee, LaDiffusionDureJusquAuDernierDestinataireEcrit) {
  InitialiserOrdresEssai();
  constexpr int kLiens = 3;
  int fds[kLiens][2];
  std::vector<std::shared_ptr<TLienTcp>> liens;
  for (auto& paire : fds) {
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, paire), 0);
    liens.push_back(TLienTcp::Creer(paire[0], nullptr, true, {}));
    liens.back()->Demarrer();
  }
  TCanalOrdres canal(
      SO_VersServeur, [](uint32_t, const TypeEnteteEnregistrement&, std::span<const uint8_t>) { return false; },
      [](uint32_t, const std::string&, bool) {});
  canal.SetEmissionTrame([&](uint32_t ident, const std::shared_ptr<const std::vector<uint8_t>>& trame) {
    liens[ident]->EnvoyerPartage(trame);
    return true;
  });
  // The last link's own 8 MiB wait before the broadcast: its peer reads nothing yet.
  liens[2]->EnvoyerOctets(std::vector<uint8_t>(8 << 20, 1));
  auto commande = TProprio<TTroisiemeOrdre>(Creer<TTroisiemeOrdre>());
  EXPECT_EQ(canal.Diffuser({0, 1, 2}, *commande, 0), 3u);
  std::vector<uint8_t> tampon(65536);
  auto lire = [&](int premier, int dernier) {
    for (int i = premier; i <= dernier; ++i)
      while (recv(fds[i][1], tampon.data(), tampon.size(), MSG_DONTWAIT) > 0) {
      }
  };
  AttendreQue(
      [&] {
        lire(0, 1);
        return false;
      },
      200ms);
  EXPECT_EQ(canal.StatistiquesDiffusion().Diffusions, 0u);
  EXPECT_TRUE(AttendreQue(
      [&] {
        lire(0, 2);
        return canal.StatistiquesDiffusion().Diffusions == 1;
      },
      10s));
  const TStatistiquesDiffusion& s = canal.StatistiquesDiffusion();
  EXPECT_EQ(s.Destinataires, 3u);
  EXPECT_GE(s.MaxUs, 200'000);
  EXPECT_EQ(s.TotalUs, s.MaxUs);
  EXPECT_NEAR(s.TotalUsParDestinataire, static_cast<double>(s.MaxUs) / 3, 1);
  EXPECT_EQ(s.EnCleValeur().rfind("diffusions=1\ndiffusion_destinataires=3\n", 0), 0u) << s.EnCleValeur();
  for (int i = 0; i < kLiens; ++i) {
    liens[static_cast<size_t>(i)]->Fermer();
    close(fds[i][1]);
  }
  plateforme::TBoucleEvenements::Principale().TraiterMessagesEnAttente();
}

// The frames a link sends follow its compression threshold (the default until set); it reads every frame, raw or
// compressed, whatever threshold the other side used.
TEST(SeuilCompression, LeLienCompresseSelonSonSeuilEtLitLesDeuxFormes) {
  int fds[2];
  ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds), 0);
  std::vector<std::vector<uint8_t>> recues;
  TLienTcp::TRappels rappels;
  rappels.SurTrame = [&](std::span<const uint8_t> charge) {
    recues.emplace_back(charge.begin(), charge.end());
    return true;
  };
  auto lien = TLienTcp::Creer(fds[0], nullptr, true, std::move(rappels));
  lien->Demarrer();
  const auto texte = [](size_t n) {
    std::vector<uint8_t> o(n);
    for (size_t i = 0; i < n; ++i) o[i] = static_cast<uint8_t>("Salle 104, M. Dupont"[i % 20]);
    return o;
  };
  struct TEnvoi {
    std::optional<size_t> Seuil;  // none: the link's default
    std::vector<uint8_t> Charge;
    uint8_t Format;
  };
  const TEnvoi envois[] = {{std::nullopt, texte(512), kFormatTrameBrut},
                           {std::nullopt, texte(513), kFormatTrameZlib},
                           {4096, texte(4096), kFormatTrameBrut},
                           {4096, texte(4097), kFormatTrameZlib},
                           {kSansCompressionTrame, texte(1 << 20), kFormatTrameBrut}};
  for (const TEnvoi& e : envois) {
    if (e.Seuil) lien->SetSeuilCompression(*e.Seuil);
    lien->Envoyer(e.Charge);
  }
  // A record framed in the queue: the frame of its bytes at the link's threshold.
  lien->SetSeuilCompression(kSeuilCompressionTrame);
  const std::vector<uint8_t> corps = texte(3000);
  lien->EnvoyerEnregistrement({OT_Ordre, GEN_Reponse, 5, 0}, corps);
  const std::vector<uint8_t> enregistrement = EcrireEnregistrement({OT_Ordre, GEN_Reponse, 5, 0}, corps);
  std::vector<uint8_t> lus, tampon(65536);
  std::vector<std::vector<uint8_t>> charges;
  TDecoupeurTrames decoupeur;
  ASSERT_TRUE(AttendreQue(
      [&] {
        for (ssize_t n; (n = recv(fds[1], tampon.data(), tampon.size(), MSG_DONTWAIT)) > 0;) {
          lus.insert(lus.end(), tampon.begin(), tampon.begin() + n);
          decoupeur.Ajouter(std::span(tampon).first(static_cast<size_t>(n)), [&](std::span<const uint8_t> c) {
            charges.emplace_back(c.begin(), c.end());
            return true;
          });
        }
        return charges.size() == std::size(envois) + 1;
      },
      10s));
  size_t debut = 0;
  for (size_t i = 0; i < std::size(envois); ++i) {
    SCOPED_TRACE(i);
    ASSERT_LT(debut + kTailleEnteteTrame, lus.size());
    EXPECT_EQ(lus[debut + 1], envois[i].Format);
    EXPECT_EQ(charges[i], envois[i].Charge);
    debut += kTailleEnteteTrame +
             (lus[debut + 2] | lus[debut + 3] << 8 | lus[debut + 4] << 16 | static_cast<size_t>(lus[debut + 5]) << 24);
  }
  std::vector<uint8_t> attendue;
  AjouterTrame(attendue, enregistrement);
  EXPECT_EQ(std::vector<uint8_t>(lus.begin() + static_cast<std::ptrdiff_t>(debut), lus.end()), attendue);
  EXPECT_EQ(attendue[1], kFormatTrameZlib);
  // The other way: frames made at other thresholds, both forms, are read whole.
  std::vector<uint8_t> flux;
  std::vector<std::vector<uint8_t>> attendues;
  for (size_t seuil : {size_t{0}, kSeuilCompressionTrame, kSansCompressionTrame})
    for (size_t n : {size_t{512}, size_t{513}, size_t{65536}}) {
      attendues.push_back(texte(n));
      AjouterTrame(flux, attendues.back(), seuil);
    }
  for (size_t ecrits = 0; ecrits < flux.size();) {
    const ssize_t n = write(fds[1], flux.data() + ecrits, std::min<size_t>(65536, flux.size() - ecrits));
    ASSERT_GT(n, 0);
    ecrits += static_cast<size_t>(n);
    AttendreQue([&] { return false; }, 1ms);
  }
  EXPECT_TRUE(AttendreQue([&] { return recues.size() == attendues.size(); }, 10s));
  EXPECT_EQ(recues, attendues);
  EXPECT_FALSE(lien->EstFerme());
  lien->Fermer();
  close(fds[1]);
  plateforme::TBoucleEvenements::Principale().TraiterMessagesEnAttente();
}

// The frames a channel makes itself (a broadcast) follow the threshold it is given.
TEST(SeuilCompression, LaDiffusionSuitLeSeuilDuCanal) {
  InitialiserOrdresEssai();
  std::vector<std::shared_ptr<const std::vector<uint8_t>>> recues;
  TCanalOrdres canal(
      SO_VersServeur, [](uint32_t, const TypeEnteteEnregistrement&, std::span<const uint8_t>) { return false; },
      [](uint32_t, const std::string&, bool) {});
  canal.SetEmissionTrame([&](uint32_t, const std::shared_ptr<const std::vector<uint8_t>>& trame) {
    recues.push_back(trame);
    return true;
  });
  auto ordre = TProprio<TPremierOrdre>(Creer<TPremierOrdre>());
  ordre->Texte = std::string(5000, 'x');
  const std::vector<uint8_t> enregistrement =
      EcrireEnregistrement({OT_Ordre, GEN_Commande, 0, 0}, TCanalOrdres::EcrireRequete(*ordre));
  size_t seuil = kSeuilCompressionTrame;
  for (const auto& [reglage, format] : {std::pair{std::optional<size_t>(), kFormatTrameZlib},
                                        std::pair{std::optional(kSansCompressionTrame), kFormatTrameBrut},
                                        std::pair{std::optional<size_t>(8192), kFormatTrameBrut}}) {
    if (reglage) {
      seuil = *reglage;
      canal.SetSeuilCompression([&seuil] { return seuil; });
    }
    recues.clear();
    EXPECT_EQ(canal.Diffuser({1}, *ordre, 0), 1u);
    ASSERT_EQ(recues.size(), 1u);
    std::vector<uint8_t> attendue;
    AjouterTrame(attendue, enregistrement, seuil);
    EXPECT_EQ(*recues[0], attendue) << seuil;
    EXPECT_EQ((*recues[0])[1], format) << seuil;
  }
}

}  // namespace
}  // namespace korvo::tests
