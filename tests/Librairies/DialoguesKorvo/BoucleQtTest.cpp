// The Qt application on the one main loop: our handlers, Qt's timers and posted events, socket notifiers and nested
// loops of either side; exceptions stop at the dispatch with a journal line.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>
#include <QtCore/QSocketNotifier>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>
#include <atomic>
#include <boost/asio/posix/stream_descriptor.hpp>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "ApplicationQtEssai.h"
#include "BancReseau.h"
#include "CapturesEssai.h"
#include "Librairies/DialoguesKorvo/ApplicationQt.h"
#include "Librairies/ReseauKorvo/AttenteSynchrone.h"
#include "platform/BoucleEvenements.h"
#include "platform/ThreadPrincipal.h"

namespace korvo {
namespace {

using plateforme::TBoucleEvenements;

class BoucleQt : public essai::TEssaiQt {
 protected:
  TBoucleEvenements& Boucle() { return TBoucleEvenements::Principale(); }
  void TearDown() override {
    Boucle().SetGestionnaireInactivite(nullptr);
    Boucle().AnnulerTerminaison();
  }
};

TEST_F(BoucleQt, DispatcheurInstalleEtCapture) {
  EXPECT_TRUE(DispatcheurKorvoInstalle());
  QDialog dialogue;
  auto* disposition = new QVBoxLayout(&dialogue);
  disposition->addWidget(new QLabel("Zekora : boucle unique"));
  dialogue.resize(220, 60);
  essai::EnregistrerCapture(dialogue, "dialogue");
}

TEST_F(BoucleQt, MessageDUnThreadPendantExecEtMinuterieQuiFerme) {
  QDialog dialogue;
  std::atomic<bool> surPrincipal{false};
  std::thread travailleur([&] { Boucle().Poster([&] { surPrincipal = plateforme::EstThreadPrincipal(); }); });
  Boucle().ProgrammerMinuterie(
      std::chrono::milliseconds(50), [&] { dialogue.reject(); }, false);
  const int resultat = dialogue.exec();
  travailleur.join();
  EXPECT_EQ(resultat, QDialog::Rejected);
  EXPECT_TRUE(surPrincipal);
}

TEST_F(BoucleQt, QTimerPendantUneAttenteSynchrone) {
  bool declenche = false;
  QTimer::singleShot(20, [&] { declenche = true; });
  TAttenteSynchrone::Attendre([&] { return declenche; }, "QTimer");
  EXPECT_TRUE(declenche);
  // And Qt's posted events are sent while our loop alone runs.
  bool appele = false;
  QMetaObject::invokeMethod(
      qApp, [&] { appele = true; }, Qt::QueuedConnection);
  TAttenteSynchrone::Attendre([&] { return appele; }, "événement posté");
  EXPECT_TRUE(appele);
}

TEST_F(BoucleQt, NotifieurDeSocketDansUnDialogue) {
  int paire[2];
  ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, paire), 0);
  QDialog dialogue;
  QSocketNotifier notifieur(paire[0], QSocketNotifier::Read);
  std::string recu;
  QObject::connect(&notifieur, &QSocketNotifier::activated, [&] {
    char tampon[16];
    const ssize_t n = ::read(paire[0], tampon, sizeof tampon);
    if (n > 0) recu.append(tampon, static_cast<size_t>(n));
    if (recu == "bonjour") dialogue.accept();
  });
  std::thread ecrivain([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_EQ(::write(paire[1], "bon", 3), 3);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_EQ(::write(paire[1], "jour", 4), 4);
  });
  const auto garde = Boucle().ProgrammerMinuterie(
      std::chrono::seconds(10), [&] { dialogue.reject(); }, false);
  EXPECT_EQ(dialogue.exec(), QDialog::Accepted);
  Boucle().AnnulerMinuterie(garde);
  ecrivain.join();
  notifieur.setEnabled(false);
  ::close(paire[0]);
  ::close(paire[1]);
  EXPECT_EQ(recu, "bonjour");
}

TEST_F(BoucleQt, DescripteurDejaSurveilleJournaliseSansLever) {
  int paire[2];
  ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, paire), 0);
  boost::asio::posix::stream_descriptor deja(Boucle().Contexte(), paire[0]);
  testing::internal::CaptureStderr();
  { QSocketNotifier notifieur(paire[0], QSocketNotifier::Read); }
  const std::string journal = testing::internal::GetCapturedStderr();
  EXPECT_NE(journal.find("Exception"), std::string::npos) << journal;
  deja.release();
  ::close(paire[0]);
  ::close(paire[1]);
}

TEST_F(BoucleQt, EchangeEnBoucleLocaleSousDialogueModal) {
  tests::TServeurBanc serveur;
  QDialog dialogue;
  std::unique_ptr<tests::TClientBanc> client;
  const std::vector<uint8_t> corps = {'Z', 'e', 'k', 'o', 'r', 'a'};
  bool envoye = false, echo = false;
  QTimer::singleShot(0, [&] { client = std::make_unique<tests::TClientBanc>(serveur.Port(), serveur.Empreinte()); });
  QTimer sondage;
  QObject::connect(&sondage, &QTimer::timeout, [&] {
    if (!client) return;
    if (client->Pret && !envoye) {
      client->Client->Envoyer({OT_Ordre, GEN_Requete, 1, 0}, corps);
      envoye = true;
    }
    if (!client->Recus.empty()) {
      echo = client->Recus.back() == corps;
      dialogue.accept();
    }
  });
  sondage.start(5);
  const auto garde = Boucle().ProgrammerMinuterie(
      std::chrono::seconds(20), [&] { dialogue.reject(); }, false);
  EXPECT_EQ(dialogue.exec(), QDialog::Accepted);
  Boucle().AnnulerMinuterie(garde);
  EXPECT_TRUE(echo);
}

TEST_F(BoucleQt, InactiviteSeulementFilesVides) {
  int appels = 0;
  bool fileVideAChaqueAppel = true;
  Boucle().SetGestionnaireInactivite([&](bool& fini) {
    ++appels;
    fileVideAChaqueAppel &= Boucle().FileVide();
    fini = true;
  });
  QDialog dialogue;
  for (int i = 0; i < 20; ++i) Boucle().Poster([] {});
  QTimer::singleShot(30, &dialogue, &QDialog::accept);
  dialogue.exec();
  EXPECT_GT(appels, 0);
  EXPECT_TRUE(fileVideAChaqueAppel);
}

TEST_F(BoucleQt, ExceptionPendantExecUneLigneEtDialogueContinue) {
  QDialog dialogue;
  bool apres = false;
  Boucle().Poster([] { throw std::runtime_error("panne de gestionnaire"); });
  QTimer::singleShot(30, [&] {
    apres = true;
    dialogue.accept();
  });
  QTimer::singleShot(10, [] { throw std::runtime_error("panne de minuterie Qt"); });
  testing::internal::CaptureStderr();
  EXPECT_EQ(dialogue.exec(), QDialog::Accepted);
  const std::string journal = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(apres);
  size_t lignes = 0;
  for (size_t p = journal.find("panne de gestionnaire"); p != std::string::npos;
       p = journal.find("panne de gestionnaire", p + 1))
    ++lignes;
  EXPECT_EQ(lignes, 1u) << journal;
  EXPECT_NE(journal.find("panne de minuterie Qt"), std::string::npos) << journal;
}

TEST_F(BoucleQt, DemanderTerminaisonFinitExec) {
  QDialog dialogue;
  std::thread demandeur([&] { Boucle().DemanderTerminaison(); });
  const auto garde = Boucle().ProgrammerMinuterie(
      std::chrono::seconds(10), [&] { dialogue.accept(); }, false);
  EXPECT_EQ(dialogue.exec(), QDialog::Rejected);
  demandeur.join();
  Boucle().AnnulerMinuterie(garde);
  EXPECT_TRUE(Boucle().Terminee());
  // The application is ending: Qt's loops return at once until its own loop runs again (a role's main does).
  QDialog refuse;
  EXPECT_EQ(refuse.exec(), QDialog::Rejected);
  Boucle().AnnulerTerminaison();
  QTimer::singleShot(0, qApp, &QCoreApplication::quit);
  EXPECT_EQ(QApplication::exec(), 0);
  QDialog suivant;
  QTimer::singleShot(10, &suivant, &QDialog::accept);
  EXPECT_EQ(suivant.exec(), QDialog::Accepted);
}

}  // namespace
}  // namespace korvo
