// The generated planning stored at scales 1, 10 and 60 (2,000, 20,000 and 120,000 courses, every other count in
// proportion, students with their memberships, guardians, absences and grades: about 18,000, 180,000 and a million
// articles): loading its file against reading the same bytes into fresh memory, also with every index built at the
// end (a load leaves the non-unique ones for their first use); saving it (its bytes written durably) against writing
// the same bytes as a new file with the same flushes and rename; building an empty stored planning base against
// building its memory base alone; filling the course table and reading each of its indexes once, as a load does and
// entry by entry, against copying the same records into a vector. Loading also reports resident bytes per article.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "FichiersBruts.h"
#include "Librairies/LibrairiesKorvo/Fondation.h"
#include "MemoireResidente.h"
#include "planning/genplanning/GenerateurPlanning.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/stockage/NetBaseZK.h"
#include "platform/ThreadPrincipal.h"

namespace {

using namespace korvo;

constexpr int32_t kCoursEchelle1 = 2000;

// The scales measured, each three times (the ratio table takes the medians).
constexpr int64_t kEchelles[] = {1, 10, 60};
void Repetitions(benchmark::internal::Benchmark* b) {
  b->Repetitions(3)->DisplayAggregatesOnly(true)->Unit(benchmark::kMillisecond)->UseRealTime();
}

struct TPlanningStocke {
  TPlanningStocke() : Xi(TBaseXiZK::Construire("Bench", TRef<IGestionUtilisateurConnecte>())), Net(Xi.get()) {}
  std::unique_ptr<TBaseXiZK> Xi;
  TNetBaseZK Net;
};

std::string Dossier() {
  static std::string dossier = [] {
    auto d = std::filesystem::temp_directory_path() / ("bench_planning_" + std::to_string(getpid()));
    std::filesystem::create_directories(d);
    return d.string();
  }();
  return dossier;
}

uint32_t NombreArticles(TBaseXiZK& base) {
  uint32_t n = 0;
  for (int32_t i = 0; i < base.NombreTables(); ++i) n += base.GetTableFromIndex(i)->Xi().Nombre();
  return n;
}

// The planning of a scale (its default rows, then the generated planning) and its file, made once per scale.
struct TFixture {
  std::unique_ptr<TPlanningStocke> Planning;
  std::string Fichier;
  uint32_t Articles = 0;
  // Whether writing or reading it reported errors (rows whose tables are not stored yet lose their references).
  bool ErreursEcriture = false;
  bool ErreursLecture = false;
};
// The benchmarks run scale by scale: a new scale's fixture first frees the others, so that neither a
// reference nor a subject is measured beside a larger planning than its own.
TFixture& Fixture(int32_t echelle, benchmark::State& etat) {
  static std::map<int32_t, TFixture> fixtures;
  if (!fixtures[echelle].Planning) std::erase_if(fixtures, [echelle](const auto& e) { return e.first != echelle; });
  TFixture& f = fixtures[echelle];
  if (!f.Planning) {
    f.Planning = std::make_unique<TPlanningStocke>();
    f.Planning->Xi->CreerArticlesInitiaux(nullptr, false);
    GenererPlanning(*f.Planning->Xi, TProfilPlanning::Echelle(kCoursEchelle1 * echelle));
    f.Articles = NombreArticles(*f.Planning->Xi);
    f.Fichier = Dossier() + "/Planning" + std::to_string(echelle) + ".zek";
    std::filesystem::remove(f.Fichier);
    f.ErreursEcriture = f.Planning->Net.Creer(f.Fichier) != nullptr;
    f.Planning->Net.Fermer();
  }
  return f;
}

// With indexConstruits, the indexes that a load leaves for their first use are built within the measure.
void Chargement(benchmark::State& etat, bool indexConstruits) {
  TFixture& f = Fixture(static_cast<int32_t>(etat.range(0)), etat);
  double ajoutes = 0;
  for (auto _ : etat) {
    etat.PauseTiming();
    const size_t avant = bench::OctetsResidents();
    auto lu = std::make_unique<TPlanningStocke>();
    etat.ResumeTiming();
    const bool erreurs = lu->Net.LireFichier(f.Fichier, GOF_LectureSeule) != nullptr;
    if (indexConstruits)
      for (int32_t i = 0; i < lu->Xi->NombreTables(); ++i) lu->Xi->GetTableFromIndex(i)->Xi().ConstruireIndexDifferes();
    etat.PauseTiming();
    f.ErreursLecture = f.ErreursLecture || erreurs;
    ajoutes = static_cast<double>(bench::OctetsResidents() - avant);
    lu.reset();
    etat.ResumeTiming();
  }
  etat.counters["articles"] = f.Articles;
  etat.counters["octets_par_article"] = ajoutes / f.Articles;
  etat.counters["octets_fichier"] = static_cast<double>(std::filesystem::file_size(f.Fichier));
  etat.counters["erreurs_ecriture"] = f.ErreursEcriture;
  etat.counters["erreurs_lecture"] = f.ErreursLecture;
  etat.SetItemsProcessed(etat.iterations() * f.Articles);
}
void Sujet_Chargement(benchmark::State& etat) { Chargement(etat, false); }
void Sujet_ChargementIndexConstruits(benchmark::State& etat) { Chargement(etat, true); }

void Reference_Chargement(benchmark::State& etat) {
  TFixture& f = Fixture(static_cast<int32_t>(etat.range(0)), etat);
  for (auto _ : etat) {
    const auto [octets, taille] = bench::LireDansZone(f.Fichier);
    benchmark::DoNotOptimize(octets);
    benchmark::ClobberMemory();
    etat.PauseTiming();
    LibererZone(octets, taille);
    etat.ResumeTiming();
  }
  etat.SetItemsProcessed(etat.iterations() * f.Articles);
}

void Sujet_Enregistrement(benchmark::State& etat) {
  TFixture& f = Fixture(static_cast<int32_t>(etat.range(0)), etat);
  const std::string chemin = Dossier() + "/Enregistre.zek";
  for (auto _ : etat) {
    etat.PauseTiming();
    f.Planning->Net.Fermer();
    std::filesystem::remove(chemin);
    etat.ResumeTiming();
    benchmark::DoNotOptimize(f.Planning->Net.Creer(chemin));
  }
  f.Planning->Net.Fermer();
  etat.SetItemsProcessed(etat.iterations() * f.Articles);
}

void Reference_Enregistrement(benchmark::State& etat) {
  TFixture& f = Fixture(static_cast<int32_t>(etat.range(0)), etat);
  const auto [octets, taille] = bench::LireDansZone(f.Fichier);
  const std::string chemin = Dossier() + "/Brut.bin";
  for (auto _ : etat) {
    etat.PauseTiming();
    std::filesystem::remove(chemin);
    etat.ResumeTiming();
    bench::EcrireNouveauFichier(Dossier(), chemin, octets, taille);
  }
  LibererZone(octets, taille);
  etat.SetItemsProcessed(etat.iterations() * f.Articles);
}

void Sujet_BaseVide(benchmark::State& etat) {
  for (auto _ : etat) {
    auto p = std::make_unique<TPlanningStocke>();
    benchmark::DoNotOptimize(p.get());
    etat.PauseTiming();
    p.reset();
    etat.ResumeTiming();
  }
}

void Reference_BaseVide(benchmark::State& etat) {
  for (auto _ : etat) {
    std::unique_ptr<TBaseXiZK> xi(TBaseXiZK::Construire("Bench", TRef<IGestionUtilisateurConnecte>()));
    benchmark::DoNotOptimize(xi.get());
    etat.PauseTiming();
    xi.reset();
    etat.ResumeTiming();
  }
}

// The loaded courses' records, in number order.
std::vector<TypeCours> Cours(TFixture& f) {
  std::vector<TypeCours> cours;
  for (uint32_t n : *f.Planning->Xi->XiCours) cours.push_back(*f.Planning->Xi->XiCours->Contenu(n));
  return cours;
}

// The course table filled, then every index of it read once (built or merged). As a load: the count announced
// first, the non-unique indexes built at their first read; entry by entry (annonce false): each creation enters
// every index, the non-unique ones through their pending sets.
void IndexCours(benchmark::State& etat, bool annonce) {
  TFixture& f = Fixture(static_cast<int32_t>(etat.range(0)), etat);
  const std::vector<TypeCours> cours = Cours(f);
  for (auto _ : etat) {
    etat.PauseTiming();
    auto p = std::make_unique<TPlanningStocke>();
    etat.ResumeTiming();
    if (annonce) p->Xi->XiCours->Reserver(static_cast<uint32_t>(cours.size()));
    for (const TypeCours& c : cours) p->Xi->XiCours->CreerArticleLocal(c);
    for (auto* h : p->Xi->XiCours->Hooks())
      if (auto* index = dynamic_cast<TIndexComparaison_<TypeCours>*>(h)) benchmark::DoNotOptimize(index->Nombre());
    etat.PauseTiming();
    p.reset();
    etat.ResumeTiming();
  }
  etat.counters["cours"] = static_cast<double>(cours.size());
  etat.SetItemsProcessed(etat.iterations() * static_cast<int64_t>(cours.size()));
}
void Sujet_IndexCours(benchmark::State& etat) { IndexCours(etat, true); }
void Sujet_IndexCoursEntreeParEntree(benchmark::State& etat) { IndexCours(etat, false); }

void Reference_IndexCours(benchmark::State& etat) {
  TFixture& f = Fixture(static_cast<int32_t>(etat.range(0)), etat);
  const std::vector<TypeCours> cours = Cours(f);
  for (auto _ : etat) {
    std::vector<TypeCours> copie;
    for (const TypeCours& c : cours) copie.push_back(c);
    benchmark::DoNotOptimize(copie.data());
  }
  etat.SetItemsProcessed(etat.iterations() * static_cast<int64_t>(cours.size()));
}

}  // namespace

int main(int argc, char** argv) {
  korvo::InitialiserFondation();
  korvo::plateforme::EnregistrerThreadPrincipal();
  korvo::InitialiserRequetesPlanning();
  // Scale by scale, each reference before its subject. The benchmarks without a scale come first, before any
  // fixture is built.
  benchmark::RegisterBenchmark("Sujet/BaseVide", Sujet_BaseVide)->Unit(benchmark::kMillisecond)->UseRealTime();
  benchmark::RegisterBenchmark("Reference/BaseVide", Reference_BaseVide)->Unit(benchmark::kMillisecond)->UseRealTime();
  using TFonction = void (*)(benchmark::State&);
  const std::pair<const char*, TFonction> parEchelle[] = {
      {"Reference/Chargement", Reference_Chargement},
      {"Sujet/Chargement", Sujet_Chargement},
      {"Sujet/Chargement.IndexConstruits", Sujet_ChargementIndexConstruits},
      {"Reference/Enregistrement", Reference_Enregistrement},
      {"Sujet/Enregistrement", Sujet_Enregistrement},
      {"Reference/IndexCours", Reference_IndexCours},
      {"Sujet/IndexCours", Sujet_IndexCours},
      {"Sujet/IndexCours.EntreeParEntree", Sujet_IndexCoursEntreeParEntree},
  };
  for (int64_t echelle : kEchelles)
    for (const auto& [nom, fonction] : parEchelle)
      benchmark::RegisterBenchmark(nom, fonction)->Arg(echelle)->Apply(Repetitions);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::remove_all(Dossier());
  korvo::FinaliserFondation();
  return 0;
}
