// The commit writer thread (run under ThreadSanitizer too): records appended in order in shared writes, durable
// numbers posted to the loop in order, the retry and the failure, and a served base committing through it while the
// main thread reads and rewrites the file.
#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "AttenteBoucle.h"
#include "BaseTransEssai.h"
#include "DossierTemporaire.h"
#include "ResultatsEssai.h"
#include "bases/moteur/EcrivainCommits.h"

namespace korvo::tests {
namespace {

using namespace std::chrono_literals;

// A file in memory whose appends take a while; it fails the appends while `Pannes` counts.
struct TFichierLent {
  std::mutex Verrou;
  std::vector<uint8_t> Octets;
  int Ecritures = 0;
  int Pannes = 0;
  int Reouvertures = 0;
  void Ajouter(const uint8_t* octets, size_t taille, int64_t position) {
    std::this_thread::sleep_for(1ms);
    std::unique_lock verrou(Verrou);
    if (Pannes > 0) {
      --Pannes;
      throw std::runtime_error("EIO");
    }
    if (position != static_cast<int64_t>(Octets.size())) throw std::logic_error("position");
    Octets.insert(Octets.end(), octets, octets + taille);
    ++Ecritures;
  }
};

struct Ecrivain : ::testing::Test {
  TFichierLent fichier;
  std::vector<uint64_t> durables;
  std::vector<std::string> echecs, reprises;
  std::unique_ptr<TEcrivainCommits> Creer() {
    return std::make_unique<TEcrivainCommits>(
        [this](const uint8_t* o, size_t t, int64_t p) { fichier.Ajouter(o, t, p); },
        [this] {
          std::unique_lock verrou(fichier.Verrou);
          ++fichier.Reouvertures;
        },
        [this](uint64_t s) { durables.push_back(s); },
        [this](const std::string& a, const std::string& b) { echecs.push_back(a + "|" + b); },
        [this](const std::string& a) { reprises.push_back(a); });
  }
};

TEST_F(Ecrivain, LesEnregistrementsEnAttentePartagentUneEcritureDansLOrdre) {
  auto ecrivain = Creer();
  int64_t position = 0;
  for (uint8_t i = 1; i <= 100; ++i) {
    EXPECT_EQ(ecrivain->Soumettre(std::vector<uint8_t>(i % 7 + 1, i), position), i);
    position += i % 7 + 1;
  }
  ASSERT_TRUE(ecrivain->Drainer());
  EXPECT_EQ(ecrivain->DernierDurable(), 100u);
  ASSERT_TRUE(AttendreQue([&] { return !durables.empty() && durables.back() == 100u; }, 10s));
  for (size_t i = 1; i < durables.size(); ++i) EXPECT_LT(durables[i - 1], durables[i]);
  {
    std::unique_lock verrou(fichier.Verrou);
    ASSERT_EQ(static_cast<int64_t>(fichier.Octets.size()), position);
    size_t k = 0;
    for (uint8_t i = 1; i <= 100; ++i)
      for (int n = 0; n < i % 7 + 1; ++n) ASSERT_EQ(fichier.Octets[k++], i);
    EXPECT_LT(fichier.Ecritures, 100);
  }
  const TEcrivainCommits::TStatistiques s = ecrivain->Statistiques();
  EXPECT_EQ(s.Commits, 100u);
  EXPECT_GT(s.PlusGrandLot, 1u);
  EXPECT_EQ(s.Octets, static_cast<uint64_t>(position));
  TEcrivainCommits::TStatistiques t;
  t.Commits = 10;
  t.Lots = 4;
  t.PlusGrandLot = 5;
  t.Octets = 1234;
  EXPECT_EQ(t.EnCleValeur(), "commits=10\necritures=4\ncommits_par_ecriture=2.50\nplus_grand_lot=5\noctets=1234\n");
}

TEST_F(Ecrivain, UnLotEnPanneEstReessayeUneFoisApresReouverture) {
  fichier.Pannes = 1;
  auto ecrivain = Creer();
  ecrivain->Soumettre({1, 2, 3}, 0);
  ASSERT_TRUE(ecrivain->Drainer());
  ASSERT_TRUE(AttendreQue([&] { return !durables.empty() && reprises.size() == 1; }, 10s));
  EXPECT_EQ(reprises[0], "EIO");
  EXPECT_TRUE(echecs.empty());
  std::unique_lock verrou(fichier.Verrou);
  EXPECT_EQ(fichier.Reouvertures, 1);
  EXPECT_EQ(fichier.Octets, (std::vector<uint8_t>{1, 2, 3}));
}

TEST_F(Ecrivain, UnLotEnPanneDeuxFoisArreteTout) {
  auto ecrivain = Creer();
  ecrivain->Soumettre({1}, 0);
  ASSERT_TRUE(ecrivain->Drainer());
  {
    std::unique_lock verrou(fichier.Verrou);
    fichier.Pannes = 2;
  }
  ecrivain->Soumettre({2}, 1);
  ecrivain->Soumettre({3}, 2);
  EXPECT_FALSE(ecrivain->Drainer());
  EXPECT_TRUE(ecrivain->EnEchec());
  EXPECT_EQ(ecrivain->TextesEchec(), (std::pair<std::string, std::string>{"EIO", "EIO"}));
  EXPECT_EQ(ecrivain->Soumettre({4}, 3), 0u);
  EXPECT_EQ(ecrivain->DernierDurable(), 1u);
  ASSERT_TRUE(AttendreQue([&] { return echecs.size() == 1; }, 10s));
  EXPECT_EQ(echecs[0], "EIO|EIO");
  std::unique_lock verrou(fichier.Verrou);
  EXPECT_EQ(fichier.Octets, (std::vector<uint8_t>{1}));
}

// The served base: commits handed to the writer while the main loop broadcasts, reads and rewrites the file.
TEST(EcrivainBase, UneBaseServieCommitPendantQueLaBouclePublieLitEtRecrit) {
  TExtensionsServeurEssai extensions;
  TInterlocuteurEssai* reseau = extensions.Reseau.get();
  DossierTemporaire dossier;
  const std::string chemin = (dossier / "Serveur.zek").string();
  {
    TBaseTransEssai base;
    ASSERT_TRUE(SansErreur(base.Creer(chemin)));
    base.SetEstClientServeur(true);
    base.CreerNotifiantReseau(7);
    base.SetCommitGroupe(true);
    for (int32_t t = 0; t < 60; ++t) {
      TRef<ITransactionBase> tr = base.BaseXi->CreerTransaction(false);
      base.Ajouter(base.Un, t);
      tr->Commit();
      if (t % 10 == 5) plateforme::TBoucleEvenements::Principale().TraiterMessagesEnAttente();
      if (t == 30) EXPECT_FALSE(base.ImageServie().empty());
      if (t == 45) EXPECT_TRUE(SansErreur(base.Ecrire()));
    }
    ASSERT_TRUE(AttendreQue([&] { return base.DernierCommitDurable() == 60u; }, 10s));
    EXPECT_EQ(reseau->Envois.size(), 60u);
    base.SetCommitGroupe(false);
  }
  {
    TBaseTransEssai copie;
    ASSERT_TRUE(SansErreur(copie.LireFichier(chemin, GOF_LectureSeule)));
    ASSERT_EQ(copie.Un->Valeurs.size(), 60u);
    for (int32_t t = 0; t < 60; ++t) EXPECT_EQ(copie.Un->Valeurs[static_cast<size_t>(t)], t);
  }
}

}  // namespace
}  // namespace korvo::tests
