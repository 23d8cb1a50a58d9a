// The course-operation journal: lines written through the journal of a served base (Sujet: its date and time, the
// operation and the user's text, the twelve fields joined and appended to the day's file) against formatting the
// same twelve fields and appending them to a file opened the same way (Reference). Target: within 2x.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>

#include "DossierTemporaire.h"
#include "Librairies/LibrairiesKorvo/Fondation.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_Configuration.h"
#include "planning/stockage/NetBaseZK.h"
#include "serveur/ImplJournalisationOperationCoursZK.h"

namespace {

using namespace korvo;

struct TBancJournal {
  tests::DossierTemporaire Dossier;
  TGestionnaireInvocateursMultiples App;
  std::unique_ptr<TBaseXiZK> Xi{TBaseXiZK::Construire("Essai", TRef<IGestionUtilisateurConnecte>())};
  TProprio<TNetBaseZK> Net{CreerProprio<TNetBaseZK>(Xi.get())};
  std::unique_ptr<TJournalisationOperationCoursZK> Journal;

  TBancJournal() {
    std::ignore = Net->Creer((Dossier.Chemin() / "Lycee.zek").string());
    TRef<ITransactionBase> t = Xi->CreerTransaction(false);
    Xi->ParametresConfiguration->SetConserverTrace(true);
    Xi->ParametresConfiguration->SetJoursConservationJournaux(3);
    t->Commit();
    Journal =
        std::make_unique<TJournalisationOperationCoursZK>(*Xi, TRef<IConsultationEtatModeExclusif>(), App, Net.get());
  }
};

TBancJournal& Banc() {
  static TBancJournal banc;
  return banc;
}

void Sujet_LigneJournal(benchmark::State& etat) {
  TBancJournal& b = Banc();
  for (auto _ : etat) b.Journal->JournaliserOperationGenre("Placement / Déplacement", kJournalSansArticle, 0);
}

void Reference_LigneJournal(benchmark::State& etat) {
  TBancJournal& b = Banc();
  const std::string chemin = (b.Dossier.Chemin() / "reference.txt").string();
  const int fd = ::open(chemin.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  for (auto _ : etat) {
    const TDateTime maintenant = Maintenant();
    int32_t a, m, j, h, mi, s, ms;
    DecoderDate(maintenant, a, m, j);
    DecoderHeure(maintenant, h, mi, s, ms);
    char date[16], heure[16];
    std::snprintf(date, sizeof date, "%02d/%02d/%02d", j, m, a % 100);
    std::snprintf(heure, sizeof heure, "%02d:%02d:%02d", h, mi, s);
    const std::array<std::string, 12> champs{date, heure, "Placement / Déplacement", "", "", "", "", "", "", "",
                                             "",   ""};
    std::string ligne;
    for (size_t i = 0; i < champs.size(); ++i) {
      if (i) ligne += '\t';
      ligne += champs[i];
    }
    ligne += "\r\n";
    benchmark::DoNotOptimize(::write(fd, ligne.data(), ligne.size()));
  }
  ::close(fd);
}

}  // namespace

BENCHMARK(Sujet_LigneJournal)->Name("Sujet/LigneJournal")->Unit(benchmark::kMicrosecond);
BENCHMARK(Reference_LigneJournal)->Name("Reference/LigneJournal")->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
  korvo::InitialiserFondation();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
