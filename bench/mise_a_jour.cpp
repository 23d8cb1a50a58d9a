// The check of a downloaded update package (its SHA-256 and the Ed25519 signature of that digest, as the update
// does before handing the package over) against the file read and hashed by one EVP loop, at 20 MB and 200 MB. The
// file is read from the page cache after a first pass, for both.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "CommunProduits/InfosDynamiques/VerificationPaquet.h"
#include "DossierDisque.h"

namespace {

struct TPaquet {
  std::string Fichier, ClePem;
  std::vector<uint8_t> Signature;
};

const TPaquet& Paquet(int64_t mo) {
  static std::map<int64_t, TPaquet> paquets;
  auto it = paquets.find(mo);
  if (it != paquets.end()) return it->second;
  TPaquet p;
  p.Fichier = korvo::bench::DossierSurDisque("bench_mise_a_jour") + "/paquet_" + std::to_string(mo) + ".deb";
  {
    std::mt19937_64 alea(7);
    std::vector<uint64_t> bloc(1 << 17);
    std::ofstream f(p.Fichier, std::ios::binary);
    for (int64_t i = 0; i < mo; ++i) {
      for (auto& v : bloc) v = alea();
      f.write(reinterpret_cast<const char*>(bloc.data()), static_cast<std::streamsize>(bloc.size() * 8));
    }
  }
  EVP_PKEY* cle = nullptr;
  EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr);
  EVP_PKEY_keygen_init(ctx);
  EVP_PKEY_keygen(ctx, &cle);
  EVP_PKEY_CTX_free(ctx);
  BIO* bio = BIO_new(BIO_s_mem());
  PEM_write_bio_PUBKEY(bio, cle);
  char* donnees = nullptr;
  const long n = BIO_get_mem_data(bio, &donnees);
  p.ClePem.assign(donnees, static_cast<size_t>(n));
  BIO_free(bio);
  const std::string message = korvo::MessageSignePaquet(korvo::EmpreintePaquet(p.Fichier));
  EVP_MD_CTX* md = EVP_MD_CTX_new();
  EVP_DigestSignInit(md, nullptr, nullptr, nullptr, cle);
  p.Signature.resize(64);
  size_t taille = p.Signature.size();
  EVP_DigestSign(md, p.Signature.data(), &taille, reinterpret_cast<const unsigned char*>(message.data()),
                 message.size());
  EVP_MD_CTX_free(md);
  EVP_PKEY_free(cle);
  return paquets.emplace(mo, std::move(p)).first->second;
}

void Sujet_VerificationPaquet(benchmark::State& state) {
  const TPaquet& p = Paquet(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(korvo::VerifierPaquet(p.Fichier, p.Signature, p.ClePem));
  state.SetBytesProcessed(state.iterations() * state.range(0) * (int64_t{1} << 20));
}

void Reference_VerificationPaquet(benchmark::State& state) {
  const TPaquet& p = Paquet(state.range(0));
  std::vector<unsigned char> bloc(size_t{1} << 20);
  for (auto _ : state) {
    const int fd = ::open(p.Fichier.c_str(), O_RDONLY | O_CLOEXEC);
    EVP_MD_CTX* md = EVP_MD_CTX_new();
    EVP_DigestInit_ex(md, EVP_sha256(), nullptr);
    for (ssize_t n; (n = ::read(fd, bloc.data(), bloc.size())) > 0;)
      EVP_DigestUpdate(md, bloc.data(), static_cast<size_t>(n));
    unsigned char empreinte[32];
    unsigned int taille = 0;
    EVP_DigestFinal_ex(md, empreinte, &taille);
    EVP_MD_CTX_free(md);
    ::close(fd);
    benchmark::DoNotOptimize(empreinte);
  }
  state.SetBytesProcessed(state.iterations() * state.range(0) * (int64_t{1} << 20));
}

}  // namespace

BENCHMARK(Sujet_VerificationPaquet)
    ->Name("Sujet/VerificationPaquet")
    ->Arg(20)
    ->Arg(200)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->DisplayAggregatesOnly(true);
BENCHMARK(Reference_VerificationPaquet)
    ->Name("Reference/VerificationPaquet")
    ->Arg(20)
    ->Arg(200)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->DisplayAggregatesOnly(true);

BENCHMARK_MAIN();
