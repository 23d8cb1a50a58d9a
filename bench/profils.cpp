// The user base: finding a user by login (NumeroDeLogin, case and accents ignored, over a hash hint checked
// against the article) against a std::unordered_map of the clear logins; reading a ".profils" of that many users
// against reading its bytes; one password verification (scrypt N = 2^15, r = 8, p = 1) against the same derivation
// called straight. Sizes from 1,000 to 100,000 users.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "Librairies/LibrairiesKorvo/Fondation.h"
#include "MemoireResidente.h"
#include "bases/Bases.h"
#include "bases/Utilisateurs/InstanciateurBaseUTI.h"

namespace {

using namespace korvo;

// The stored base goes before its in-memory base.
struct TBaseBench {
  TBaseBench() {
    std::unique_ptr<TBaseXi> baseXi;
    TProprio<TNetBase> netBase;
    TRef<TInstanciateurBaseUTIZKClient>(CreerRef<TInstanciateurBaseUTIZKClient>(kGenreBaseUTIMaitre))
        ->CreerObjetsBase(0, baseXi, netBase);
    Xi.reset(static_cast<TBaseXiUTI*>(baseXi.release()));
    Net.reset(static_cast<TNetBaseUTI*>(netBase.release()));
  }
  ~TBaseBench() {
    Net.reset();
    Xi.reset();
  }
  std::unique_ptr<TBaseXiUTI> Xi;
  TProprio<TNetBaseUTI> Net;
};

std::string Login(int64_t i) { return "utilisateur." + std::to_string(i); }

const TypeMotDePasseChiffre& Verificateur() {
  static const TypeMotDePasseChiffre v = [] {
    TypeMotDePasseChiffre m;
    m.AffecterVerificateur("Motdepasse-1");
    return m;
  }();
  return v;
}

void Remplir(TBaseBench& base, int64_t nombre) {
  TXiUtilisateur* table = base.Xi->Utilisateurs();
  table->Reserver(static_cast<uint32_t>(nombre));
  for (int64_t i = 0; i < nombre; ++i) {
    TypeUtilisateur u;
    u.Nom = "Nom " + std::to_string(i);
    u.Prenom = "Prénom";
    u.LoginUtilisateur = TypeLoginChiffre::De(Login(i));
    u.MotDePasse = Verificateur();
    u.Email = Login(i) + "@exemple.fr";
    table->Creer(u);
  }
}

// The logins asked, in a random order, the same for both.
std::vector<int64_t> Tirage(int64_t nombre) {
  std::mt19937_64 alea(42);
  std::vector<int64_t> indices(4096);
  for (int64_t& i : indices) i = static_cast<int64_t>(alea() % static_cast<uint64_t>(nombre));
  return indices;
}

void Sujet_NumeroDeLogin(benchmark::State& state) {
  TBaseBench base;
  Remplir(base, state.range(0));
  std::vector<TypeLoginChiffre> demandes;
  for (int64_t i : Tirage(state.range(0))) demandes.push_back(TypeLoginChiffre::De(Login(i)));
  TXiUtilisateur* table = base.Xi->Utilisateurs();
  size_t k = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(table->NumeroDeLogin(demandes[k]));
    k = (k + 1) % demandes.size();
  }
}

void Reference_UnorderedMapLogins(benchmark::State& state) {
  std::unordered_map<std::string, uint32_t> logins;
  for (int64_t i = 0; i < state.range(0); ++i) logins.emplace(Login(i), static_cast<uint32_t>(i + 1));
  std::vector<std::string> demandes;
  for (int64_t i : Tirage(state.range(0))) demandes.push_back(Login(i));
  size_t k = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(logins.find(demandes[k]));
    k = (k + 1) % demandes.size();
  }
}

std::string Dossier() {
  static std::string dossier = [] {
    auto d = std::filesystem::temp_directory_path() / ("bench_profils_" + std::to_string(getpid()));
    std::filesystem::create_directories(d);
    return d.string();
  }();
  return dossier;
}
std::string Chemin(int64_t nombre) { return Dossier() + "/Base" + std::to_string(nombre) + ".profils"; }

void LireFichierBrut(const std::string& chemin) {
  int fd = open(chemin.c_str(), O_RDONLY);
  std::vector<uint8_t> octets(static_cast<size_t>(lseek(fd, 0, SEEK_END)));
  for (size_t fait = 0; fait < octets.size();)
    fait += static_cast<size_t>(pread(fd, octets.data() + fait, octets.size() - fait, static_cast<off_t>(fait)));
  close(fd);
  benchmark::DoNotOptimize(octets.data());
}

// Reading the file into a fresh base, against Reference/LireProfils, which reads its bytes. No plain read inside this
// loop: right after a base is freed, a large allocation pays for the freed heap, which would flatter the ratio.
void Sujet_LireProfils(benchmark::State& state) {
  const std::string chemin = Chemin(state.range(0));
  if (!std::filesystem::exists(chemin)) {
    TBaseBench base;
    Remplir(base, state.range(0));
    if (TRef<IResultat> erreurs = base.Net->Creer(chemin)) state.SkipWithError(erreurs->GetTexte().c_str());
  }
  double parUtilisateur = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const size_t avant = bench::OctetsResidents();
    state.ResumeTiming();
    auto base = std::make_unique<TBaseBench>();
    if (TRef<IResultat> erreurs = base->Net->LireFichier(chemin, GOF_LectureSeule))
      state.SkipWithError(erreurs->GetTexte().c_str());
    state.PauseTiming();
    parUtilisateur = static_cast<double>(bench::OctetsResidents() - avant) / static_cast<double>(state.range(0));
    base.reset();
    state.ResumeTiming();
  }
  state.counters["octets"] = static_cast<double>(std::filesystem::file_size(chemin));
  state.counters["memoire_par_utilisateur"] = parUtilisateur;
}

void Reference_LireOctetsProfils(benchmark::State& state) {
  const std::string chemin = Chemin(state.range(0));
  for (auto _ : state) LireFichierBrut(chemin);
}

void Sujet_VerificationMotDePasse(benchmark::State& state) {
  const TypeMotDePasseChiffre& v = Verificateur();
  for (auto _ : state) benchmark::DoNotOptimize(v.Verifier("Motdepasse-1"));
}

// The same derivation called straight, with the verifier's salt and costs, and its result compared.
void Reference_ScryptDirect(benchmark::State& state) {
  const std::vector<uint8_t>& octets = Verificateur().FValeurChiffree;
  const std::string_view clair = "Motdepasse-1";
  uint8_t derivee[32];
  for (auto _ : state) {
    EVP_PBE_scrypt(clair.data(), clair.size(), octets.data() + 1, kTailleSelVerificateur, kScryptN, kScryptR, kScryptP,
                   uint64_t{64} << 20, derivee, sizeof derivee);
    benchmark::DoNotOptimize(CRYPTO_memcmp(derivee, octets.data() + 1 + kTailleSelVerificateur, sizeof derivee));
  }
}

}  // namespace

BENCHMARK(Sujet_NumeroDeLogin)->Name("Sujet/NumeroDeLogin")->Arg(1000)->Arg(10000)->Arg(100000);
BENCHMARK(Reference_UnorderedMapLogins)->Name("Reference/NumeroDeLogin")->Arg(1000)->Arg(10000)->Arg(100000);
BENCHMARK(Sujet_LireProfils)
    ->Name("Sujet/LireProfils")
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK(Reference_LireOctetsProfils)
    ->Name("Reference/LireProfils")
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Sujet_VerificationMotDePasse)
    ->Name("Sujet/VerificationMotDePasse")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK(Reference_ScryptDirect)
    ->Name("Reference/VerificationMotDePasse")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

int main(int argc, char** argv) {
  korvo::InitialiserFondation();
  korvo::InitialiserBases();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::remove_all(Dossier());
  korvo::FinaliserFondation();
  return 0;
}
