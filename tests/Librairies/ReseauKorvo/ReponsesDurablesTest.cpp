// Answers held until durable: the answer of an order executed after a commit not yet on disk waits for it, read-only
// answers included; answers leave in execution order; a failed batch turns the held answers into exceptions.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <map>
#include <thread>
#include <tuple>

#include "AttenteBoucle.h"
#include "BaseTransEssai.h"
#include "DossierTemporaire.h"
#include "Librairies/ReseauKorvo/CanalOrdres.h"
#include "Librairies/ReseauKorvo/OrdresEssai.h"
#include "bases/I_SuiviCommitsDurables.h"
#include "platform/BoucleEvenements.h"
#include "platform/SystemeFichiers.h"

namespace korvo::tests {
namespace {

class TSuiviEssai : public ISuiviCommitsDurables {
 public:
  uint64_t DernierCommit() const override { return Dernier; }
  uint64_t DernierCommitDurable() const override { return Durable; }
  bool CommitsEnEchec() const override { return Echec; }
  uint64_t AbonnerDurabilite(TRappel rappel) override {
    Abonnes.emplace(++FNumero, std::move(rappel));
    return FNumero;
  }
  void DesabonnerDurabilite(uint64_t abonnement) override { Abonnes.erase(abonnement); }
  void Rendre(uint64_t durable) {
    Durable = durable;
    Dire(false);
  }
  void Echouer() {
    Echec = true;
    Dire(true);
  }
  uint64_t Dernier = 0, Durable = 0;
  bool Echec = false;
  std::map<uint64_t, TRappel> Abonnes;

 private:
  void Dire(bool echec) {
    auto copie = Abonnes;
    for (auto& [n, rappel] : copie) rappel(Durable, echec);
  }
  uint64_t FNumero = 0;
};

struct ReponsesDurables : ::testing::Test {
  using TEmis = std::tuple<uint32_t, uint32_t, TypeGenreEnregistrement>;  // connection, request, kind
  ReponsesDurables() {
    InitialiserOrdresEssai();
    canal.SetExecution([this](uint32_t, const std::function<void()>& executer) {
      executer();
      if (CommitSuivant) ++suivi.Dernier;
    });
    canal.AjouterSuiviCommits(&suivi);
  }
  ~ReponsesDurables() override { canal.RetirerSuiviCommits(&suivi); }
  // A request from the connection, run by the loop; `commit`: its execution commits.
  void Demander(uint32_t ident, uint32_t id, bool commit) {
    auto ordre = TProprio<TPremierOrdre>(Creer<TPremierOrdre>());
    ordre->Valeur = static_cast<int32_t>(id);
    canal.Recevoir(ident, {OT_Ordre, GEN_Requete, id, 0}, TCanalOrdres::EcrireRequete(*ordre));
    CommitSuivant = commit;
    plateforme::TBoucleEvenements::Principale().TraiterMessagesEnAttente();
    CommitSuivant = false;
  }

  TSuiviEssai suivi;
  std::vector<TEmis> emis;
  bool CommitSuivant = false;
  TCanalOrdres canal{SO_VersServeur,
                     [this](uint32_t ident, const TypeEnteteEnregistrement& e, std::span<const uint8_t>) {
                       emis.emplace_back(ident, e.IdRequete, e.Genre);
                       return true;
                     },
                     [](uint32_t, const std::string&, bool) {}};
};

TEST_F(ReponsesDurables, SansCommitEnAttenteLaReponsePartAussitot) {
  Demander(1, 1, false);
  EXPECT_EQ(emis, (std::vector<TEmis>{{1, 1, GEN_Reponse}}));
  // A synchronous commit is durable before its answer is made: nothing waits.
  canal.SetExecution([this](uint32_t, const std::function<void()>& executer) {
    executer();
    suivi.Durable = ++suivi.Dernier;
  });
  Demander(1, 2, false);
  Demander(2, 3, false);
  EXPECT_EQ(emis, (std::vector<TEmis>{{1, 1, GEN_Reponse}, {1, 2, GEN_Reponse}, {2, 3, GEN_Reponse}}));
}

TEST_F(ReponsesDurables, LesReponsesAttendentLeCommitQuiLesPrecedeEtPartentDansLOrdre) {
  Demander(1, 1, true);   // commit 1
  Demander(2, 7, false);  // another client's read, executed during the flush
  Demander(1, 2, true);   // commit 2
  Demander(3, 9, false);
  EXPECT_TRUE(emis.empty());
  EXPECT_EQ(canal.ReponsesRetenues(), 4u);
  suivi.Rendre(1);
  EXPECT_EQ(emis, (std::vector<TEmis>{{1, 1, GEN_Reponse}, {2, 7, GEN_Reponse}}));
  suivi.Rendre(2);
  EXPECT_EQ(emis,
            (std::vector<TEmis>{{1, 1, GEN_Reponse}, {2, 7, GEN_Reponse}, {1, 2, GEN_Reponse}, {3, 9, GEN_Reponse}}));
  // Nothing pending: the next answer leaves at once.
  Demander(2, 8, false);
  EXPECT_EQ(emis.back(), (TEmis{2, 8, GEN_Reponse}));
}

TEST_F(ReponsesDurables, UnLotEnEchecNeDonneAucunSucces) {
  Demander(1, 1, true);
  Demander(2, 2, false);
  suivi.Echouer();
  EXPECT_EQ(emis, (std::vector<TEmis>{{1, 1, GEN_Exception}, {2, 2, GEN_Exception}}));
  // Executed afterwards on memory the file will never hold: an exception too.
  Demander(3, 3, false);
  EXPECT_EQ(emis.back(), (TEmis{3, 3, GEN_Exception}));
}

TEST_F(ReponsesDurables, RetirerLaBaseLibereCeQuiLAttendait) {
  Demander(1, 1, true);
  EXPECT_TRUE(emis.empty());
  canal.RetirerSuiviCommits(&suivi);
  EXPECT_EQ(emis, (std::vector<TEmis>{{1, 1, GEN_Reponse}}));
  EXPECT_TRUE(suivi.Abonnes.empty());
  canal.AjouterSuiviCommits(&suivi);
}

// A served base in group commit: each client gets the broadcast of its own commit before the answer of its call,
// and a read executed while that commit is being flushed is answered after it.
TEST(ReponsesDurablesBase, LaDiffusionDuCommitPrecedeLaReponse) {
  InitialiserOrdresEssai();
  TExtensionsServeurEssai extensions;
  TInterlocuteurEssai* reseau = extensions.Reseau.get();
  DossierTemporaire dossier;
  {
    TBaseTransEssai base;
    ASSERT_FALSE(base.Creer((dossier / "Serveur.zek").string()));
    base.SetEstClientServeur(true);
    base.CreerNotifiantReseau(7);
    base.SetCommitGroupe(true);
    // Per answer: its request, and the broadcasts sent before it.
    std::vector<std::pair<uint32_t, size_t>> reponses;
    TCanalOrdres canal(
        SO_VersServeur,
        [&](uint32_t, const TypeEnteteEnregistrement& e, std::span<const uint8_t>) {
          reponses.emplace_back(e.IdRequete, reseau->Envois.size());
          return true;
        },
        [](uint32_t, const std::string&, bool) {});
    canal.SetExecution([&](uint32_t, const std::function<void()>& executer) {
      executer();
      TRef<ITransactionBase> t = base.BaseXi->CreerTransaction(false);
      base.Ajouter(base.Un, 1);
      t->Commit();
    });
    canal.AjouterSuiviCommits(&base);
    for (uint32_t id = 1; id <= 20; ++id) {
      auto ordre = TProprio<TPremierOrdre>(Creer<TPremierOrdre>());
      canal.Recevoir(id % 4, {OT_Ordre, GEN_Requete, id, 0}, TCanalOrdres::EcrireRequete(*ordre));
    }
    ASSERT_TRUE(AttendreQue([&] { return reponses.size() == 20; }, std::chrono::seconds(10)));
    for (uint32_t id = 1; id <= 20; ++id) {
      EXPECT_EQ(reponses[id - 1].first, id);   // in execution order
      EXPECT_GE(reponses[id - 1].second, id);  // after the broadcast of its own commit
    }
    canal.RetirerSuiviCommits(&base);
  }
}

// The system's calls, each file flush taking 200 ms more; when each flush ended.
class TForcageLent : public plateforme::ISystemeFichiers {
 public:
  TForcageLent() : FPrecedent(plateforme::DefinirSystemeFichiers(this)) {}
  ~TForcageLent() override { plateforme::DefinirSystemeFichiers(FPrecedent); }
  int Ouvrir(const std::string& chemin, int drapeaux, mode_t mode) override {
    return Reel().Ouvrir(chemin, drapeaux, mode);
  }
  ssize_t Ecrire(int fd, const void* octets, size_t taille, off_t position) override {
    return Reel().Ecrire(fd, octets, taille, position);
  }
  int Forcer(int fd, bool complet) override {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const int r = Reel().Forcer(fd, complet);
    FinDernier = std::chrono::steady_clock::now().time_since_epoch().count();
    return r;
  }
  int Tronquer(int fd, off_t taille) override { return Reel().Tronquer(fd, taille); }
  int Renommer(const std::string& source, const std::string& cible) override { return Reel().Renommer(source, cible); }
  int ForcerDossier(const std::string& dossier) override { return Reel().ForcerDossier(dossier); }
  std::atomic<int64_t> FinDernier{0};

 private:
  static plateforme::ISystemeFichiers& Reel() { return plateforme::SystemeFichiersReel(); }
  plateforme::ISystemeFichiers* FPrecedent;
};

// With a 200 ms flush, a commit's answer and the answer to another client's read executed during that flush both
// leave after the flush ends.
TEST(ReponsesDurablesBase, AvecUneEcritureLenteLesReponsesAttendentLaFinDeLEcriture) {
  InitialiserOrdresEssai();
  TExtensionsServeurEssai extensions;
  DossierTemporaire dossier;
  TForcageLent lent;  // outlives the base's writer thread
  TBaseTransEssai base;
  ASSERT_FALSE(base.Creer((dossier / "Serveur.zek").string()));
  base.SetEstClientServeur(true);
  base.CreerNotifiantReseau(7);
  base.SetCommitGroupe(true);
  std::vector<std::pair<uint32_t, int64_t>> reponses;  // request, when it left
  TCanalOrdres canal(
      SO_VersServeur,
      [&](uint32_t, const TypeEnteteEnregistrement& e, std::span<const uint8_t>) {
        reponses.emplace_back(e.IdRequete, std::chrono::steady_clock::now().time_since_epoch().count());
        return true;
      },
      [](uint32_t, const std::string&, bool) {});
  canal.SetExecution([&](uint32_t ident, const std::function<void()>& executer) {
    executer();
    if (ident != 1) return;  // connection 1 commits, connection 2 reads
    TRef<ITransactionBase> t = base.BaseXi->CreerTransaction(false);
    base.Ajouter(base.Un, 1);
    t->Commit();
  });
  canal.AjouterSuiviCommits(&base);
  auto ordre = TProprio<TPremierOrdre>(Creer<TPremierOrdre>());
  canal.Recevoir(1, {OT_Ordre, GEN_Requete, 1, 0}, TCanalOrdres::EcrireRequete(*ordre));
  canal.Recevoir(2, {OT_Ordre, GEN_Requete, 2, 0}, TCanalOrdres::EcrireRequete(*ordre));
  plateforme::TBoucleEvenements::Principale().TraiterMessagesEnAttente();  // both executed, the flush running
  EXPECT_TRUE(reponses.empty());
  ASSERT_TRUE(AttendreQue([&] { return reponses.size() == 2; }, std::chrono::seconds(10)));
  const int64_t fin = lent.FinDernier.load();
  EXPECT_EQ(reponses[0].first, 1u);
  EXPECT_EQ(reponses[1].first, 2u);
  for (const auto& [id, quand] : reponses) EXPECT_GE(quand, fin) << id;
  canal.RetirerSuiviCommits(&base);
  base.SetCommitGroupe(false);
}

}  // namespace
}  // namespace korvo::tests
