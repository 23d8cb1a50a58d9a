// Group commit against the synchronous commit: N clients in this process, each committing a one-command
// transaction and sending its next one once the previous is durable (as a client waits for its answer), the main
// loop running their orders while the commit writer flushes; with no delay, or 2 ms added to each flush. Sujet: group
// commit on; Reference: the synchronous commit (one append and one flush per commit, before the next order runs).
// Counters: commits per second, flushes per commit and commits per flush (through the file seam), the writer's largest
// batch. Data on the build tree's disk (a temporary folder may be in memory, where a flush costs nothing).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "BaseTransEssai.h"
#include "CompteurForcages.h"
#include "DossierDisque.h"
#include "Librairies/LibrairiesKorvo/Fondation.h"
#include "platform/BoucleEvenements.h"

namespace {

using namespace korvo;

constexpr int kCommitsParIteration = 256;

std::string Dossier() {
  static const std::string dossier = bench::DossierSurDisque("bench_commits_groupes");
  return dossier;
}

// range(0): clients; range(1): milliseconds added to each flush.
void Commits(benchmark::State& state, bool groupe) {
  const int clients = static_cast<int>(state.range(0));
  const std::string chemin = Dossier() + (groupe ? "/Groupe.zek" : "/Synchrone.zek");
  std::filesystem::remove(chemin);
  tests::TBaseTransEssai base;
  if (TRef<IResultat> erreurs = base.Creer(chemin)) state.SkipWithError(erreurs->GetTexte().c_str());
  base.SetEstClientServeur(true);
  base.SetCommitGroupe(groupe);
  auto& boucle = plateforme::TBoucleEvenements::Principale();
  // Per client, the commit its next order waits for (0: none).
  std::vector<uint64_t> attend(static_cast<size_t>(clients), 0);
  int32_t valeur = 0;
  bench::TCompteurForcages compteur;
  compteur.Retard = std::chrono::milliseconds(state.range(1));
  int64_t commits = 0;
  for (auto _ : state) {
    for (int faits = 0; faits < kCommitsParIteration;) {
      for (uint64_t& a : attend) {
        if (a > base.DernierCommitDurable() || faits == kCommitsParIteration) continue;
        TRef<ITransactionBase> t = base.BaseXi->CreerTransaction(false);
        base.Ajouter(base.Un, ++valeur);
        t->Commit();
        a = base.DernierCommit();
        ++faits;
      }
      // Every client waits: the loop's next message is the writer's durable number.
      if (groupe && base.DernierCommitDurable() < base.DernierCommit()) boucle.AttendreUnMessage();
    }
    commits += kCommitsParIteration;
  }
  if (groupe) base.DrainerCommits();
  const double forcages = static_cast<double>(compteur.Forcages.load());
  state.SetItemsProcessed(commits);
  state.counters["commits_par_s"] = benchmark::Counter(static_cast<double>(commits), benchmark::Counter::kIsRate);
  state.counters["forcages_par_commit"] = forcages / static_cast<double>(commits);
  state.counters["commits_par_forcage"] = static_cast<double>(commits) / forcages;
  state.counters["plus_grand_lot"] = static_cast<double>(base.StatistiquesCommits().PlusGrandLot);
  base.SetCommitGroupe(false);
}

}  // namespace

int main(int argc, char** argv) {
  korvo::InitialiserFondation();
  for (const auto& [nom, groupe] : {std::pair{"Sujet/CommitsGroupes", true}, {"Reference/CommitsGroupes", false}})
    benchmark::RegisterBenchmark(nom, [groupe = groupe](benchmark::State& state) { Commits(state, groupe); })
        ->ArgNames({"clients", "retard_ms"})
        ->ArgsProduct({{1, 8, 50, 200}, {0, 2}})
        ->Iterations(4)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::remove_all(Dossier());
  korvo::FinaliserFondation();
  return 0;
}
