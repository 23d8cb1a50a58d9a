// The iCalendar export of every teacher's timetable of the generated evaluation planning (500 and 2,000 courses) by
// GenererICALTableauRessource into a temporary folder, against a plain loop writing the same calendars (their
// properties and texts collected beforehand from the subject's run) with the calendar library into the same files.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BaseEnCoursEssai.h"
#include "Librairies/LibrairiesKorvo/Fondation.h"
#include "planning/genplanning/GenerateurPlanning.h"
#include "planning/importexport/PlanningImportExport.h"
#include "planning/impression/SupExportICAL.h"
#include "planning/impression/impZK_CibleEtOptionsICAL.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_Ressource.h"
#include "platform/ThreadPrincipal.h"

namespace {

using namespace korvo;
namespace fs = std::filesystem;

struct TPlanning {
  explicit TPlanning(int32_t ACours) : Base(TBaseXiZK::Construire("Banc", TRef<IGestionUtilisateurConnecte>())) {
    GenererPlanning(*Base, TProfilPlanning::Echelle(ACours));
    for (uint32_t n : Base->XiMatiere->Numeros().Items()) {
      TypeMatiere m = *Base->XiMatiere->Contenu(n);
      m.EstPublie = true;
      Base->XiMatiere->Modifier(n, m);
    }
    for (uint32_t n : Base->XiRessource->Numeros().Items())
      if (Base->XiRessource->Contenu(n)->Genre == Professeur) Professeurs.push_back(n);
    Dossier = fs::temp_directory_path() / ("banc-ical-" + std::to_string(::getpid()) + "-" + std::to_string(ACours));
    fs::create_directories(Dossier);
  }
  ~TPlanning() { fs::remove_all(Dossier); }

  std::unique_ptr<TExportIcalZK> Export() {
    auto e = std::make_unique<TExportIcalZK>(TypeDomaine::Intervalle(1, 52), &Options.FRenduEvenement,
                                             &Options.FRenduCours, Dossier.string(), false, true, false, false);
    e->Horloge = [] { return std::time_t{1790856000}; };
    return e;
  }

  std::unique_ptr<TBaseXiZK> Base;
  TOptionsCibleICALZK Options;
  std::vector<uint32_t> Professeurs;
  fs::path Dossier;
};

std::map<int32_t, std::unique_ptr<TPlanning>>& Plannings() {
  static std::map<int32_t, std::unique_ptr<TPlanning>> plannings;
  return plannings;
}

TPlanning& Planning(int32_t ACours) {
  auto& p = Plannings()[ACours];
  if (!p) p = std::make_unique<TPlanning>(ACours);
  return *p;
}

void Sujet_ExportICal(benchmark::State& AEtat) {
  TPlanning& p = Planning(static_cast<int32_t>(AEtat.range(0)));
  // The export works on the base in use.
  tests::TBaseEnCours enCours(*p.Base);
  size_t evenements = 0;
  for (auto _ : AEtat) {
    auto e = p.Export();
    evenements = 0;
    e->ObservateurCalendrier = [&](uint32_t, const TypeCalendrierICal& c) { evenements += c.Evenements.size(); };
    if (!e->GenererICALTableauRessource(p.Professeurs, p.Options.FFiltreCours, false, true))
      AEtat.SkipWithError("export refusé");
  }
  AEtat.counters["evenements"] = static_cast<double>(evenements);
  AEtat.counters["fichiers"] = static_cast<double>(p.Professeurs.size());
}

void Reference_ExportICal(benchmark::State& AEtat) {
  TPlanning& p = Planning(static_cast<int32_t>(AEtat.range(0)));
  tests::TBaseEnCours enCours(*p.Base);
  // The subject's calendars and file names, collected once.
  std::vector<std::pair<fs::path, TypeCalendrierICal>> calendriers;
  {
    auto e = p.Export();
    e->ObservateurCalendrier = [&](uint32_t AM, const TypeCalendrierICal& c) {
      calendriers.emplace_back(p.Dossier / e->NomFichierGenere(AM, " "), c);
    };
    e->GenererICALTableauRessource(p.Professeurs, p.Options.FFiltreCours, false, true);
  }
  size_t evenements = 0;
  for (auto _ : AEtat) {
    evenements = 0;
    for (const auto& [chemin, c] : calendriers) {
      const std::string texte = TexteCalendrierICal(c);
      std::ofstream(chemin, std::ios::binary | std::ios::trunc)
          .write(texte.data(), static_cast<std::streamsize>(texte.size()));
      evenements += c.Evenements.size();
    }
  }
  AEtat.counters["evenements"] = static_cast<double>(evenements);
  AEtat.counters["fichiers"] = static_cast<double>(calendriers.size());
}

BENCHMARK(Sujet_ExportICal)->Name("Sujet/ExportICal")->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(Reference_ExportICal)->Name("Reference/ExportICal")->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace

// The benchmark's thread is the main thread of the planning bases it builds.
int main(int argc, char** argv) {
  korvo::InitialiserFondation();
  korvo::plateforme::EnregistrerThreadPrincipal();
  korvo::InitialiserPlanningImportExport();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  Plannings().clear();
  korvo::FinaliserFondation();
  return 0;
}
