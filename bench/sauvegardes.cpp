// One backup of a served planning base (Sujet: the backup task's object writing "<stem>01.sauv" over the previous
// one: the base's image built from memory, written through a temporary file flushed and renamed, the folder flushed,
// the last backup recorded in the settings) against the same image bytes written as a new file with the same flushes
// and rename (Reference). The generated planning at scales 1, 10 and 60 (2,000, 20,000 and 120,000 courses: about
// 18,000, 180,000 and a million articles), on a real disk beside the build; each scale five times, the reference
// and the subject in turn. KORVO_BENCH_MORCEAUX_APRES_DONNEES=1 in the environment hands the image over after whole
// data items only (as the backup did before it handed pieces over within a table), for a comparison in one run.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CommunProduits/ArchivagesEtSauvegardes/SauvegardeBaseCP.h"
#include "DossierDisque.h"
#include "FichiersBruts.h"
#include "Librairies/LibrairiesKorvo/Fondation.h"
#include "bases/moteur/EcritureParMorceaux.h"
#include "planning/entites/ProxiesServicesLocauxZK.h"
#include "planning/genplanning/GenerateurPlanning.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/schema/ParametresZK_Sauvegarde.h"
#include "planning/stockage/NetBaseZK.h"
#include "platform/ThreadPrincipal.h"

namespace {

using namespace korvo;

constexpr int32_t kCoursEchelle1 = 2000;
constexpr int64_t kEchelles[] = {1, 10, 60};

std::string Dossier() {
  static const std::string dossier = bench::DossierSurDisque("bench_sauvegardes");
  return dossier;
}

// The planning of a scale saved as its base file, its local services, its backup task and backup (file 01 of the
// folder "sauv"); its image bytes for the reference.
struct TFixture {
  explicit TFixture(int32_t echelle) : Xi(TBaseXiZK::Construire("Bench", TRef<IGestionUtilisateurConnecte>())) {
    Net = std::make_unique<TNetBaseZK>(Xi.get());
    Xi->CreerArticlesInitiaux(nullptr, false);
    GenererPlanning(*Xi, TProfilPlanning::Echelle(kCoursEchelle1 * echelle));
    for (int32_t i = 0; i < Xi->NombreTables(); ++i) Articles += Xi->GetTableFromIndex(i)->Xi().Nombre();
    const std::string base = Dossier() + "/Planning" + std::to_string(echelle) + ".zek";
    std::filesystem::remove(base);
    ErreursEcriture = Net->Creer(base) != nullptr;
    Net->EntrerEtat(ENB_Chargee);
    Liste = std::make_unique<TProxiesServicesLocauxZK>(Xi.get(), Net.get());
    TSetupBaseXi::SetListeProxies(Xi.get(), Liste.get());
    Net->SetListeProxies(Liste.get());
    TypeParametresSauvegarde p;
    p.SauvegardeActive = true;
    p.FrequenceSauvegarde = 24;
    p.RepertoireSauvegarde = Dossier() + "/sauv";
    Xi->ParametresSauvegarde->RemplacerValeurs(p);
    Tache = Creer<TTacheSauvegardeCP>(nullptr, Net.get(), Xi.get(), Xi->ParametresSauvegarde);
    Sauvegarde = Creer<TSauvegardeBaseCP>(Tache.get());
    TRef<IResultat> erreurs;
    Image = Net->EcrireDansOctets(erreurs);
  }
  ~TFixture() {
    Sauvegarde.reset();
    Tache.reset();
    Net->SetListeProxies(nullptr);
    TSetupBaseXi::SetListeProxies(Xi.get(), nullptr);
    Liste->Vider();
    Net->Fermer();
  }
  std::unique_ptr<TBaseXiZK> Xi;
  std::unique_ptr<TNetBaseZK> Net;
  std::unique_ptr<TProxiesServicesLocauxZK> Liste;
  TProprio<TTacheSauvegardeCP> Tache;
  TProprio<TSauvegardeBaseCP> Sauvegarde;
  std::vector<uint8_t> Image;
  uint32_t Articles = 0;
  bool ErreursEcriture = false;
};

std::map<int32_t, std::unique_ptr<TFixture>>& Fixtures() {
  static std::map<int32_t, std::unique_ptr<TFixture>> fixtures;
  return fixtures;
}

// One scale at a time: a new scale's fixture frees the others.
TFixture& Fixture(int32_t echelle) {
  auto& fixtures = Fixtures();
  if (!fixtures[echelle]) {
    std::erase_if(fixtures, [echelle](const auto& e) { return e.first != echelle; });
    fixtures[echelle] = std::make_unique<TFixture>(echelle);
  }
  return *fixtures[echelle];
}

void Sujet_Sauvegarde(benchmark::State& etat) {
  TFixture& f = Fixture(static_cast<int32_t>(etat.range(0)));
  bool echec = false;
  for (auto _ : etat) {
    f.Tache->SetCompteur(1);
    TRef<IErreur> erreur;
    f.Sauvegarde->Sauvegarder(erreur);
    echec = echec || erreur || f.Tache->GetEchec();
  }
  if (echec) etat.SkipWithError("backup failed");
  etat.counters["articles"] = f.Articles;
  etat.counters["octets_fichier"] = static_cast<double>(std::filesystem::file_size(f.Sauvegarde->GetChemin()));
  etat.counters["erreurs_ecriture"] = f.ErreursEcriture;
  etat.SetItemsProcessed(etat.iterations() * f.Articles);
}

void Reference_Sauvegarde(benchmark::State& etat) {
  TFixture& f = Fixture(static_cast<int32_t>(etat.range(0)));
  std::filesystem::create_directories(Dossier() + "/brut");
  const std::string chemin = Dossier() + "/brut/Planning01.sauv";
  for (auto _ : etat) bench::EcrireNouveauFichier(Dossier() + "/brut", chemin, f.Image.data(), f.Image.size());
  etat.counters["articles"] = f.Articles;
  etat.SetItemsProcessed(etat.iterations() * f.Articles);
}

}  // namespace

int main(int argc, char** argv) {
  korvo::InitialiserFondation();
  korvo::plateforme::EnregistrerThreadPrincipal();
  korvo::InitialiserRequetesPlanning();
  if (const char* v = std::getenv("KORVO_BENCH_MORCEAUX_APRES_DONNEES"); v && *v == '1')
    korvo::DefinirTailleMorceauxDansTable(SIZE_MAX);
  // Scale by scale, each reference before its subject.
  for (int64_t echelle : kEchelles) {
    benchmark::RegisterBenchmark("Reference/Sauvegarde", Reference_Sauvegarde)
        ->Arg(echelle)
        ->Repetitions(5)
        ->DisplayAggregatesOnly(true)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("Sujet/Sauvegarde", Sujet_Sauvegarde)
        ->Arg(echelle)
        ->Repetitions(5)
        ->DisplayAggregatesOnly(true)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  Fixtures().clear();
  std::filesystem::remove_all(Dossier());
  korvo::FinaliserFondation();
  return 0;
}
