// The base file against a plain file of the same size: writing and reading back a base of 1,000,000 articles
// across 10 client-server tables, and writing and reading the same number of bytes as one plain file (with the
// same flush to disk). Memory per article (resident bytes added by reading) is reported as a counter.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/Fondation.h"
#include "MemoireResidente.h"
#include "bases/NetBase.h"
#include "bases/NetXi.h"

namespace {

using namespace korvo;

constexpr int NbTables = 10;
constexpr uint32_t NbArticles = 1'000'000;

struct TArticleBench {
  uint32_t Ident = 0;
  std::string Nom;
  int32_t Valeur = 0;
  double Date = 0;
};
BOOST_DESCRIBE_STRUCT(TArticleBench, (), (Ident, Nom, Valeur, Date))

struct TNetArticleBench {
  uint32_t Ident = 0;
  std::string Nom;
  int32_t Valeur = 0;
  double Date = 0;
};
BOOST_DESCRIBE_STRUCT(TNetArticleBench, (), (Ident, Nom, Valeur, Date))

class TXiBench : public TXiClientServeur<TArticleBench> {
  KORVO_CLASSE(TXiBench, TXiClientServeur<TArticleBench>)
};

class TNetBench : public TNetXiType<TArticleBench, TNetArticleBench> {
  KORVO_CLASSE(TNetBench, TNetXi)
 public:
  using TNetXiType::TNetXiType;

 protected:
  void NetVersArticle(const TNetArticleBench& n, TArticleBench& a, TRef<IResultat>&) override {
    a.Ident = n.Ident, a.Nom = n.Nom, a.Valeur = n.Valeur, a.Date = n.Date;
  }
  void ArticleVersNet(const TArticleBench& a, TNetArticleBench& n, TRef<IResultat>&) override {
    n.Ident = a.Ident, n.Nom = a.Nom, n.Valeur = a.Valeur, n.Date = a.Date;
  }
};

class TBaseBench : public TNetBase {
 public:
  TBaseBench() {
    for (int i = 0; i < NbTables; ++i) {
      Tables.emplace_back(korvo::Creer<TXiBench>());
      InscrireTable<TNetBench>(Tables.back().get(), {}, "TABLE" + std::to_string(i));
    }
  }
  ~TBaseBench() override { LibererNetDonnees(); }
  void Remplir() {
    for (uint32_t i = 0; i < NbArticles; ++i)
      Tables[i % NbTables]->Creer(
          TArticleBench{0, "Article " + std::to_string(i), static_cast<int32_t>(i), 46000.5 + i});
  }
  std::vector<TProprio<TXiBench>> Tables;
};

std::string Dossier() {
  static std::string dossier = [] {
    auto d = std::filesystem::temp_directory_path() / ("bench_bases_" + std::to_string(getpid()));
    std::filesystem::create_directories(d);
    return d.string();
  }();
  return dossier;
}
std::string CheminBase() { return Dossier() + "/Bench.zek"; }
std::string CheminBrut() { return Dossier() + "/Bench.bin"; }

void BM_EcrireBase(benchmark::State& state) {
  TBaseBench base;
  base.Remplir();
  for (auto _ : state)
    if (TRef<IResultat> erreurs = base.Creer(CheminBase())) state.SkipWithError(erreurs->GetTexte().c_str());
  state.counters["octets"] = static_cast<double>(std::filesystem::file_size(CheminBase()));
}

// Reads a whole file into fresh memory, as a plain program would.
void LireFichierBrut(const std::string& chemin) {
  int fd = open(chemin.c_str(), O_RDONLY);
  std::vector<uint8_t> octets(static_cast<size_t>(lseek(fd, 0, SEEK_END)));
  for (size_t fait = 0; fait < octets.size();)
    fait += static_cast<size_t>(pread(fd, octets.data() + fait, octets.size() - fait, static_cast<off_t>(fait)));
  close(fd);
  benchmark::DoNotOptimize(octets.data());
}

// Each iteration also reads the base file as plain bytes, untimed, so that the ratio between the two
// ("fois_fichier_brut") is taken under the same machine load.
void BM_LireBase(benchmark::State& state) {
  if (!std::filesystem::exists(CheminBase())) {
    TBaseBench base;
    base.Remplir();
    if (TRef<IResultat> erreurs = base.Creer(CheminBase())) state.SkipWithError(erreurs->GetTexte().c_str());
  }
  using Horloge = std::chrono::steady_clock;
  double parArticle = 0;
  Horloge::duration base{}, brut{};
  for (auto _ : state) {
    state.PauseTiming();
    const auto debutBrut = Horloge::now();
    LireFichierBrut(CheminBase());
    brut += Horloge::now() - debutBrut;
    const size_t avant = bench::OctetsResidents();
    state.ResumeTiming();
    const auto debut = Horloge::now();
    auto lue = std::make_unique<TBaseBench>();
    if (TRef<IResultat> erreurs = lue->LireFichier(CheminBase(), GOF_LectureSeule))
      state.SkipWithError(erreurs->GetTexte().c_str());
    base += Horloge::now() - debut;
    // Measuring memory and freeing the base are not part of reading it.
    state.PauseTiming();
    parArticle = static_cast<double>(bench::OctetsResidents() - avant) / NbArticles;
    lue.reset();
    state.ResumeTiming();
  }
  state.counters["memoire_par_article"] = parArticle;
  state.counters["fois_fichier_brut"] = std::chrono::duration<double>(base) / std::chrono::duration<double>(brut);
}

// The share of the table engine in a reading: the same articles created in the same tables, no file.
void BM_CreerArticlesSeuls(benchmark::State& state) {
  for (auto _ : state) {
    auto base = std::make_unique<TBaseBench>();
    base->Remplir();
    state.PauseTiming();
    base.reset();
    state.ResumeTiming();
  }
}

// The same number of bytes as one plain file: written and flushed, then read back whole.
void BM_EcrireFichierBrut(benchmark::State& state) {
  const size_t taille = std::filesystem::exists(CheminBase()) ? std::filesystem::file_size(CheminBase()) : 60'000'000;
  std::vector<uint8_t> octets(taille, 0x5A);
  for (auto _ : state) {
    int fd = open(CheminBrut().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    for (size_t fait = 0; fait < octets.size();)
      fait += static_cast<size_t>(write(fd, octets.data() + fait, octets.size() - fait));
    fsync(fd);
    close(fd);
  }
}

void BM_LireFichierBrut(benchmark::State& state) {
  for (auto _ : state) LireFichierBrut(CheminBrut());
}

BENCHMARK(BM_EcrireBase)->Name("Sujet/Ecriture")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_EcrireFichierBrut)->Name("Reference/Ecriture")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LireBase)->Name("Sujet/Lecture")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_CreerArticlesSeuls)->Name("Sujet/Lecture.TablesSansFichier")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LireFichierBrut)->Name("Reference/Lecture")->Unit(benchmark::kMillisecond)->Iterations(3);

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
