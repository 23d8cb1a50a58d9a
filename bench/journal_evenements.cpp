// The HTML event journal's cost per event (category check, file lock and the check that the path still names the
// open file, formatting with escaping, append) against formatting the same line (date and time of the moment,
// escaping of accented text and markup) and appending it, unlocked, to a file kept open: what any journal pays.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalEvenementsHTML.h"

namespace {

std::string Dossier(const char* nom) {
  const auto dossier = std::filesystem::temp_directory_path() / ("korvo_bench_" + std::to_string(getpid())) / nom;
  std::filesystem::remove_all(dossier);
  std::filesystem::create_directories(dossier);
  return dossier.string();
}

// The benchmark's folders go with the program.
struct TNettoyage {
  ~TNettoyage() {
    std::error_code erreur;
    std::filesystem::remove_all(std::filesystem::temp_directory_path() / ("korvo_bench_" + std::to_string(getpid())),
                                erreur);
  }
} gNettoyage;

const std::string Infos = "Ouverture de la base \"Lycée\" par l'utilisateur <admin>";

void JournalEvenement(benchmark::State& etat) {
  korvo::TRef<korvo::TJournalEvenementsHTML> journal(
      korvo::CreerRef<korvo::TJournalEvenementsHTML>(Dossier("journal"), "JournalEvenements"));
  journal->DeclarerCategorie("Base", "Base", "", 2, true, 1, 1);
  journal->SetTailleMax(INT64_MAX);
  for (auto _ : etat) journal->EcrireEvenement("Base", "Informations", Infos, "détail", 1);
}
BENCHMARK(JournalEvenement)->Name("Sujet/EcrireEvenement");

void AjoutBrut(benchmark::State& etat) {
  const std::string chemin = Dossier("brut") + "/brut.log";
  const int fd = ::open(chemin.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  const int32_t processus = static_cast<int32_t>(getpid());
  for (auto _ : etat) {
    const double instant = korvo::Maintenant().Valeur();
    const std::string ligne =
        korvo::LigneEvenement(processus, "Base", "Informations", Infos, "détail", korvo::TexteDateJournal(instant),
                              korvo::TexteHeureJournal(instant));
    benchmark::DoNotOptimize(::write(fd, ligne.data(), ligne.size()));
  }
  ::close(fd);
}
BENCHMARK(AjoutBrut)->Name("Reference/EcrireEvenement");

}  // namespace

BENCHMARK_MAIN();
