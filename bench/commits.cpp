// Commits per second of one- and ten-command transactions appended to a base file (Sujet), against a plain write
// and fdatasync of the same bytes at the end of a plain file of the same size (Reference). Both sides run the same
// loop, one after the other at each iteration, so that they meet the same disk; each reports its own time. Bases of
// a thousand, a hundred thousand and a million articles. Counters of the subject: flushes per commit (through the
// file seam), bytes per commit, and the ratio to the plain write within the same iterations ("fois_ecriture_brute"),
// which a busy machine skews less than the ratio of the two runs.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "BaseEssai.h"
#include "CompteurForcages.h"
#include "DossierDisque.h"
#include "Librairies/LibrairiesKorvo/Fondation.h"

namespace {

using namespace korvo;

using bench::TCompteurForcages;

std::string Dossier() {
  static const std::string dossier = bench::DossierSurDisque("bench_commits");
  return dossier;
}

using Horloge = std::chrono::steady_clock;

// range(0): commands per transaction; range(1): articles in the base. `sujet`: which side's time is reported.
void Commits(benchmark::State& state, bool sujet) {
  const int commandes = static_cast<int>(state.range(0));
  const auto articles = static_cast<int32_t>(state.range(1));
  const std::string chemin = Dossier() + "/Commits.zek";
  const std::string cheminBrut = Dossier() + "/Commits.bin";
  tests::TBaseCompteurs base;
  base.Un->Valeurs.resize(static_cast<size_t>(articles));
  for (int32_t i = 0; i < articles; ++i) base.Un->Valeurs[static_cast<size_t>(i)] = i;
  if (TRef<IResultat> erreurs = base.Creer(chemin)) state.SkipWithError(erreurs->GetTexte().c_str());
  // The plain file starts at the base file's size and receives, per commit, the bytes the commit appended.
  const int fd = open(cheminBrut.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  off_t finBrute = static_cast<off_t>(std::filesystem::file_size(chemin));
  if (ftruncate(fd, finBrute) != 0 || fdatasync(fd) != 0) state.SkipWithError("plain file");
  std::vector<uint8_t> brut;
  int32_t valeur = articles;
  int64_t octets = 0;
  Horloge::duration dureeBase{}, dureeBrute{};
  TCompteurForcages compteur;
  for (auto _ : state) {
    const int64_t avant = base.GetFichier()->Taille();
    const auto debut = Horloge::now();
    std::vector<TypeCommandeSerialisee> serialisees;
    for (int c = 0; c < commandes; ++c) {
      tests::TCommandeAjout commande(base.Un, ++valeur);
      if (TRef<IResultat> erreur = base.Un->AppliquerCommande(&commande); erreur && erreur->EstErreur())
        state.SkipWithError("command refused");
      serialisees.push_back(base.CommandesModifications().SerialiserCommande(&commande));
    }
    base.EcrireCommandes(serialisees);
    const auto dureeSujet = Horloge::now() - debut;
    dureeBase += dureeSujet;
    const int64_t ajoutes = base.GetFichier()->Taille() - avant;
    octets += ajoutes;
    brut.assign(static_cast<size_t>(ajoutes), 0x5A);
    const auto debutBrut = Horloge::now();
    if (pwrite(fd, brut.data(), brut.size(), finBrute) != static_cast<ssize_t>(brut.size()) || fdatasync(fd) != 0)
      state.SkipWithError("plain write");
    const auto dureeReference = Horloge::now() - debutBrut;
    dureeBrute += dureeReference;
    finBrute += static_cast<off_t>(brut.size());
    state.SetIterationTime(std::chrono::duration<double>(sujet ? dureeSujet : dureeReference).count());
  }
  close(fd);
  const auto n = static_cast<double>(state.iterations());
  state.SetItemsProcessed(state.iterations());
  if (!sujet) return;
  state.counters["forcages_par_commit"] = static_cast<double>(compteur.Forcages.load()) / n;
  state.counters["octets_par_commit"] = static_cast<double>(octets) / n;
  state.counters["commits_par_s"] = n / std::chrono::duration<double>(dureeBase).count();
  state.counters["ecritures_brutes_par_s"] = n / std::chrono::duration<double>(dureeBrute).count();
  state.counters["fois_ecriture_brute"] =
      std::chrono::duration<double>(dureeBase).count() / std::chrono::duration<double>(dureeBrute).count();
}

void Sujet(benchmark::State& state) { Commits(state, true); }
void Reference(benchmark::State& state) { Commits(state, false); }

BENCHMARK(Sujet)
    ->Name("Sujet/Commits")
    ->ArgNames({"commandes", "articles"})
    ->ArgsProduct({{1, 10}, {1'000, 100'000, 1'000'000}})
    ->Iterations(400)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(Reference)
    ->Name("Reference/Commits")
    ->ArgNames({"commandes", "articles"})
    ->ArgsProduct({{1, 10}, {1'000, 100'000, 1'000'000}})
    ->Iterations(400)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  korvo::InitialiserFondation();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::remove_all(Dossier());
  korvo::FinaliserFondation();
  return 0;
}
