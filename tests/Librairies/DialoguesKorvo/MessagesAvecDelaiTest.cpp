// The self-closing message boxes: a delay of 0 waits for the user, a delay closes the box with 0, a button pressed
// first answers its result and the timer dies with the box, a second SetDelai restarts the count, GetDelai, and a
// box that is not in a modal run only gets the result.
#include <gtest/gtest.h>

#include <QtCore/QElapsedTimer>
#include <QtCore/QPointer>
#include <memory>

#include "ApplicationQtEssai.h"
#include "Librairies/DialoguesKorvo/ImplGestionMessageSimpleSkin.h"
#include "Librairies/DialoguesKorvo/KvMessagesAvecDelai.h"
#include "Librairies/LibrairiesKorvo/BoutonsMessageSimple.h"
#include "MessagesEssai.h"

namespace korvo {
namespace {

using K = TKvBDBouton;

class MessagesAvecDelai : public essai::TEssaiQt {};

TEST_F(MessagesAvecDelai, DelaiEcouleRepondZero) {
  const TRef<TGestionMessageSimpleSkin> gestion = CreerRef<TGestionMessageSimpleSkin>(true);
  QElapsedTimer chrono;
  chrono.start();
  testing::internal::CaptureStderr();
  EXPECT_EQ(gestion->AfficherMessageAvecDelai("Arrêt du serveur ?", "Arrêt", 300, GenreMessageConfirmation,
                                              BoutonOui | BoutonNon, true),
            0);
  const std::string journal = testing::internal::GetCapturedStderr();
  EXPECT_GE(chrono.elapsed(), 290);
  EXPECT_EQ(essai::BoiteVisible(), nullptr);
  EXPECT_NE(journal.find("Message fermé à la fin de son délai de 300 ms : Confirmation - "), std::string::npos)
      << journal;
}

TEST_F(MessagesAvecDelai, DelaiNulAttendLUtilisateur) {
  TKvConfirmationNCheckBoxAvecDelai boite(nullptr);
  IDelai* delai = SupportsDelai(&boite);
  ASSERT_NE(delai, nullptr);
  EXPECT_EQ(delai->GetDelai(), 0u);
  delai->SetDelai(300);
  EXPECT_EQ(delai->GetDelai(), 300u);
  delai->SetDelai(0);
  EXPECT_EQ(delai->GetDelai(), 0u);
  QTimer::singleShot(500, &boite, [&] { essai::Presser(boite, K::KvBNo); });
  EXPECT_EQ(boite.Executer(true), 7);
}

TEST_F(MessagesAvecDelai, BoutonAvantLeDelai) {
  auto boite = std::make_unique<TKvInformationNCheckBoxAvecDelai>(nullptr);
  SupportsDelai(boite.get())->SetDelai(2000);
  QPointer<QTimer> timer = boite->findChild<QTimer*>();
  ASSERT_FALSE(timer.isNull());
  QTimer::singleShot(50, boite.get(), [&] { essai::Presser(*boite, K::KvBFermer); });
  EXPECT_EQ(boite->Executer(true), 1);
  boite.reset();
  EXPECT_TRUE(timer.isNull());
}

TEST_F(MessagesAvecDelai, SecondSetDelaiRelanceLeCompte) {
  TKvSkinBoiteDeDialogueNCheckBoxAvecDelai boite(nullptr, nullptr, "Relance", {K::KvBOK});
  IDelai* delai = SupportsDelai(&boite);
  delai->SetDelai(300);
  QTimer::singleShot(200, &boite, [&] { delai->SetDelai(300); });
  QElapsedTimer chrono;
  chrono.start();
  EXPECT_EQ(boite.Executer(true), 0);
  EXPECT_GE(chrono.elapsed(), 480);
}

TEST_F(MessagesAvecDelai, HorsBoucleModaleSeulementLeResultat) {
  TKvMrFicheNCheckBoxAvecDelai boite(nullptr, nullptr, "Assistant");
  boite.show();
  SupportsDelai(&boite)->SetDelai(30);
  QElapsedTimer chrono;
  chrono.start();
  while (chrono.elapsed() < 150) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
  EXPECT_TRUE(boite.isVisible());
  EXPECT_EQ(boite.result(), 1);
  EXPECT_EQ(SupportsDelai(&boite)->GetDelai(), 30u);
  EXPECT_EQ(SupportsDelai(nullptr), nullptr);
}

}  // namespace
}  // namespace korvo
