// Group commit: the records of outermost commits appended by the writer thread in shared flushes, broadcast and
// told durable in commit order once on disk; a failed batch and its retry; full writes waiting for the writer;
// power losses and a killed process during the load, after which each transaction is whole or absent.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

#include "AttenteBoucle.h"
#include "BaseTransEssai.h"
#include "DossierTemporaire.h"
#include "InjecteursFichiers.h"
#include "ResultatsEssai.h"

namespace korvo::tests {
namespace {

using namespace std::chrono_literals;

// Passes every call to the system; file flushes wait while held, and fail (EIO) while `Pannes` counts; writes fail
// after writing all their bytes while `EcrituresNiees` counts; truncations fail while `PannesTronquer` counts.
class TForcagesCommandes : public plateforme::ISystemeFichiers {
 public:
  TForcagesCommandes() : FPrecedent(plateforme::DefinirSystemeFichiers(this)) {}
  ~TForcagesCommandes() override {
    Relacher();
    plateforme::DefinirSystemeFichiers(FPrecedent);
  }
  void Retenir() {
    std::unique_lock verrou(FVerrou);
    FRetenu = true;
  }
  void Relacher() {
    {
      std::unique_lock verrou(FVerrou);
      FRetenu = false;
    }
    FReveil.notify_all();
  }
  // True once a flush waits.
  bool Attend() {
    std::unique_lock verrou(FVerrou);
    return FAttente;
  }
  std::atomic<int> Forcages{0};
  std::atomic<int> Pannes{0};
  std::atomic<int> EcrituresNiees{0};
  std::atomic<int> PannesTronquer{0};

  int Ouvrir(const std::string& chemin, int drapeaux, mode_t mode) override {
    return Reel().Ouvrir(chemin, drapeaux, mode);
  }
  ssize_t Ecrire(int fd, const void* octets, size_t taille, off_t position) override {
    const ssize_t n = Reel().Ecrire(fd, octets, taille, position);
    if (EcrituresNiees > 0) {
      --EcrituresNiees;
      errno = EIO;
      return -1;
    }
    return n;
  }
  int Forcer(int fd, bool complet) override {
    {
      std::unique_lock verrou(FVerrou);
      FAttente = FRetenu;
      FReveil.wait(verrou, [this] { return !FRetenu; });
      FAttente = false;
    }
    ++Forcages;
    if (Pannes > 0) {
      --Pannes;
      errno = EIO;
      return -1;
    }
    return Reel().Forcer(fd, complet);
  }
  int Tronquer(int fd, off_t taille) override {
    if (PannesTronquer > 0) {
      --PannesTronquer;
      errno = EIO;
      return -1;
    }
    return Reel().Tronquer(fd, taille);
  }
  int Renommer(const std::string& source, const std::string& cible) override { return Reel().Renommer(source, cible); }
  int ForcerDossier(const std::string& dossier) override { return Reel().ForcerDossier(dossier); }

 private:
  static plateforme::ISystemeFichiers& Reel() { return plateforme::SystemeFichiersReel(); }
  std::mutex FVerrou;
  std::condition_variable FReveil;
  bool FRetenu = false;
  bool FAttente = false;
  plateforme::ISystemeFichiers* FPrecedent;
};

class CommitGroupe : public ::testing::Test {
 protected:
  CommitGroupe() {
    base = std::make_unique<TBaseTransEssai>();
    EXPECT_TRUE(SansErreur(base->Creer(chemin)));
    base->SetEstClientServeur(true);
    base->CreerNotifiantReseau(7);
    base->SetCommitGroupe(true);
    abonnement = base->AbonnerDurabilite([this](uint64_t durable, bool echec) {
      Durables.push_back(durable);
      // The broadcasts of what is durable have left before the subscribers hear of it.
      EnvoisAuDurable.push_back(reseau->Envois.size());
      Echec = Echec || echec;
    });
  }
  ~CommitGroupe() override { base.reset(); }
  // One outermost commit of the values, each in UN.
  void Commit(std::initializer_list<int32_t> valeurs) {
    TRef<ITransactionBase> t = base->BaseXi->CreerTransaction(false);
    for (int32_t v : valeurs) base->Ajouter(base->Un, v);
    t->Commit();
  }
  std::vector<int32_t> Relire() {
    TBaseTransEssai copie;
    EXPECT_TRUE(SansErreur(copie.LireFichier(chemin, GOF_LectureSeule)));
    return copie.Un->Valeurs;
  }
  bool AttendreDurable(uint64_t commit) {
    return AttendreQue([&] { return base->DernierCommitDurable() >= commit || base->CommitsEnEchec(); }, 10s);
  }

  DossierTemporaire dossier;
  std::string chemin = (dossier / "Serveur.zek").string();
  TExtensionsServeurEssai extensions;
  TJournauxEssai* journaux = extensions.Journaux.get();
  TInterlocuteurEssai* reseau = extensions.Reseau.get();
  std::unique_ptr<TBaseTransEssai> base;
  uint64_t abonnement = 0;
  std::vector<uint64_t> Durables;
  std::vector<size_t> EnvoisAuDurable;
  bool Echec = false;
};

TEST_F(CommitGroupe, LesCommitsEnAttentePartagentUneEcritureEtSontDiffusesDansLOrdreUneFoisDurables) {
  TForcagesCommandes forcages;
  forcages.Retenir();
  Commit({1});
  ASSERT_TRUE(AttendreQue([&] { return forcages.Attend(); }, 10s));  // the first batch waits in its flush
  for (int32_t v = 2; v <= 10; ++v) Commit({v});
  EXPECT_EQ(base->DernierCommit(), 10u);
  EXPECT_EQ(base->DernierCommitDurable(), 0u);
  EXPECT_TRUE(reseau->Envois.empty());  // nobody hears of a commit before it is on disk
  forcages.Relacher();
  ASSERT_TRUE(AttendreDurable(10));
  EXPECT_EQ(reseau->Envois.size(), 10u);
  EXPECT_EQ(forcages.Forcages.load(), 2);
  const TEcrivainCommits::TStatistiques s = base->StatistiquesCommits();
  EXPECT_EQ(s.Commits, 10u);
  EXPECT_EQ(s.Lots, 2u);
  EXPECT_EQ(s.PlusGrandLot, 9u);
  ASSERT_FALSE(Durables.empty());
  EXPECT_EQ(Durables.back(), 10u);
  for (size_t i = 0; i < Durables.size(); ++i) EXPECT_EQ(EnvoisAuDurable[i], Durables[i]);
  EXPECT_EQ(Relire(), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST_F(CommitGroupe, SansCommitGroupeLeCommitEstDurableEtDiffuseAuRetour) {
  base->SetCommitGroupe(false);
  TForcagesCommandes forcages;
  Commit({1, 2});
  Commit({3});
  EXPECT_EQ(base->DernierCommit(), 2u);
  EXPECT_EQ(base->DernierCommitDurable(), 2u);
  EXPECT_EQ(reseau->Envois.size(), 2u);
  EXPECT_EQ(forcages.Forcages.load(), 2);
  EXPECT_EQ(base->StatistiquesCommits().Lots, 0u);
  EXPECT_EQ(Relire(), (std::vector<int32_t>{1, 2, 3}));
}

TEST_F(CommitGroupe, UneEcritureCompleteAttendLEcrivainEtDiffuseCeQuIlARenduDurable) {
  TForcagesCommandes forcages;
  forcages.Retenir();
  Commit({1});
  Commit({2});
  std::thread relache([&] {
    std::this_thread::sleep_for(50ms);
    forcages.Relacher();
  });
  EXPECT_TRUE(SansErreur(base->Ecrire()));
  relache.join();
  EXPECT_EQ(base->DernierCommitDurable(), 2u);
  EXPECT_EQ(reseau->Envois.size(), 2u);
  EXPECT_EQ(Relire(), (std::vector<int32_t>{1, 2}));
}

TEST_F(CommitGroupe, UnLotEnPanneUneFoisEstReessayeApresReouverture) {
  Commit({1});
  ASSERT_TRUE(AttendreDurable(1));
  TForcagesCommandes forcages;
  forcages.Pannes = 1;
  Commit({2, 3});
  ASSERT_TRUE(AttendreDurable(2));
  EXPECT_FALSE(base->CommitsEnEchec());
  EXPECT_EQ(reseau->Envois.size(), 2u);
  EXPECT_TRUE(AttendreQue([&] { return journaux->Evenements.size() == 1; }, 5s));  // the first failure
  EXPECT_EQ(Relire(), (std::vector<int32_t>{1, 2, 3}));
}

// A batch whose append fails after its retry: no success, nothing broadcast, no full write of the memory over the
// file, which holds exactly the commits told durable; one journal line; the failure callback.
TEST_F(CommitGroupe, UnLotEnPanneDeuxFoisArreteLesCommitsSansToucherAuFichier) {
  std::string arret;
  base->SetSurEchecCommits([&](const std::string& texte) { arret = texte; });
  Commit({1});
  ASSERT_TRUE(AttendreDurable(1));
  const auto taille = std::filesystem::file_size(chemin);
  const size_t envois = reseau->Envois.size();
  journaux->Evenements.clear();
  {
    TForcagesCommandes forcages;
    forcages.Retenir();
    forcages.Pannes = 1000;  // every flush from now on, the cut-back's included
    Commit({2});
    ASSERT_TRUE(AttendreQue([&] { return forcages.Attend(); }, 10s));
    Commit({3, 4});  // held behind the failing batch
    forcages.Relacher();
    ASSERT_TRUE(AttendreQue([&] { return base->CommitsEnEchec() && !arret.empty(); }, 10s));
  }
  EXPECT_EQ(base->DernierCommitDurable(), 1u);
  EXPECT_TRUE(Echec);
  EXPECT_EQ(reseau->Envois.size(), envois);
  EXPECT_EQ(journaux->Evenements.size(), 1u);
  EXPECT_NE(arret.find("arrêt du service"), std::string::npos);
  EXPECT_NE(arret.find("refusé d'écrire"), std::string::npos);  // the system's refusal, named
  EXPECT_THROW(Commit({5}), EExceptionArretServeurNecessaire);
  EXPECT_THROW((void)base->Ecrire(), EExceptionEcritureFichier);
  EXPECT_EQ(std::filesystem::file_size(chemin), taille);
  EXPECT_EQ(Relire(), (std::vector<int32_t>{1}));
}

// A batch written whole, yet failed (the system said no after writing it) and never cut back by its append: the
// writer cuts it away before giving up, so that the reopened file holds exactly the acknowledged commits.
TEST_F(CommitGroupe, UnLotEchoueQueLAjoutNaPasRetireEstCoupeAvantLAbandon) {
  Commit({1});
  ASSERT_TRUE(AttendreDurable(1));
  {
    TForcagesCommandes forcages;
    forcages.EcrituresNiees = 1;  // the first attempt
    forcages.PannesTronquer = 3;  // its cut-back, then the retry's cut of the tail and its own cut-back
    Commit({2});
    ASSERT_TRUE(AttendreQue([&] { return base->CommitsEnEchec(); }, 10s));
    EXPECT_EQ(forcages.PannesTronquer.load(), 0);
  }
  EXPECT_EQ(reseau->Envois.size(), 1u);
  EXPECT_EQ(Relire(), (std::vector<int32_t>{1}));
}

// A power loss at every call of a group-commit load: the file read back holds whole transactions only, in commit
// order, at least those told durable before the loss.
TEST_F(CommitGroupe, ApresUneCoupureDeCourantChaqueTransactionEstEntiereOuAbsente) {
  base.reset();
  for (int coupure = 1; coupure <= 12; ++coupure) {
    SCOPED_TRACE(coupure);
    std::filesystem::remove(chemin);
    uint64_t durable = 0;
    {
      TCoupureCourant courant(static_cast<uint64_t>(coupure));
      {
        TBaseTransEssai serveur;
        EXPECT_TRUE(SansErreur(serveur.Creer(chemin)));
        serveur.SetEstClientServeur(true);
        serveur.CreerNotifiantReseau(7);
        serveur.SetCommitGroupe(true);
        courant.Armer(coupure);
        for (int32_t t = 0; t < 8 && !serveur.CommitsEnEchec(); ++t) {
          TRef<ITransactionBase> tr = serveur.BaseXi->CreerTransaction(false);
          for (int32_t k = 0; k < 3; ++k) serveur.Ajouter(serveur.Un, t * 3 + k);
          try {
            tr->Commit();
          } catch (const EExceptionArretServeurNecessaire&) {
          }
          if (t % 3 == 2) serveur.DrainerCommits();
        }
        serveur.DrainerCommits();
        durable = serveur.DernierCommitDurable();
        serveur.SetCommitGroupe(false);
      }
      courant.Appliquer();
    }
    const std::vector<int32_t> lu = Relire();
    ASSERT_EQ(lu.size() % 3, 0u);
    EXPECT_GE(lu.size(), durable * 3);
    for (size_t i = 0; i < lu.size(); ++i) EXPECT_EQ(lu[i], static_cast<int32_t>(i));
  }
}

// A process killed at random moments of a group-commit load: every commit it was told durable is in the file,
// then at most what was in flight; each transaction whole.
TEST_F(CommitGroupe, UnProcessusTueEnPleineChargeGardeChaqueCommitAnnonceDurable) {
  base.reset();
  for (int tour = 0; tour < 3; ++tour) {
    SCOPED_TRACE(tour);
    std::filesystem::remove(chemin);
    int tube[2];
    ASSERT_EQ(pipe(tube), 0);
    const pid_t enfant = fork();
    ASSERT_GE(enfant, 0);
    if (enfant == 0) {
      close(tube[0]);
      TBaseTransEssai serveur;
      if (serveur.Creer(chemin)) _exit(2);
      serveur.SetEstClientServeur(true);
      serveur.CreerNotifiantReseau(7);
      serveur.SetCommitGroupe(true);
      uint32_t annonce = 0;
      serveur.AbonnerDurabilite([&](uint64_t durable, bool) {
        annonce = static_cast<uint32_t>(durable);
        (void)!write(tube[1], &annonce, sizeof annonce);
      });
      for (int32_t t = 0;; ++t) {
        TRef<ITransactionBase> tr = serveur.BaseXi->CreerTransaction(false);
        for (int32_t k = 0; k < 3; ++k) serveur.Ajouter(serveur.Un, t * 3 + k);
        tr->Commit();
        if (t % 4 == 3) plateforme::TBoucleEvenements::Principale().TraiterMessagesEnAttente();
      }
    }
    close(tube[1]);
    uint32_t annonce = 0, lu = 0;
    const auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(60 + 40 * tour);
    while (std::chrono::steady_clock::now() < fin && read(tube[0], &lu, sizeof lu) == sizeof lu) annonce = lu;
    kill(enfant, SIGKILL);
    while (read(tube[0], &lu, sizeof lu) == sizeof lu) annonce = lu;
    close(tube[0]);
    int statut = 0;
    waitpid(enfant, &statut, 0);
    const std::vector<int32_t> valeurs = Relire();
    ASSERT_EQ(valeurs.size() % 3, 0u);
    EXPECT_GE(valeurs.size(), static_cast<size_t>(annonce) * 3);
    for (size_t i = 0; i < valeurs.size(); ++i) ASSERT_EQ(valeurs[i], static_cast<int32_t>(i));
  }
}

}  // namespace
}  // namespace korvo::tests
