// Identifier ciphering of a web session. ChiffrementIdents: 100,000 identifiers over 20 tables in the per-table mode
// (the per-table keys derived once) through TCryptageXml (Sujet); against the same MD5 and RC4 calls written inline
// with EVP on the same identifiers (Reference): per identifier, the MD5 of the check text and the RC4 of its four
// bytes, each fetching its algorithm as the library's helpers do. Counter: identifiers per second.
#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/Cryptographie/Cryptographie.h"
#include "http/clientweb/CryptageXml.h"

namespace {

using namespace korvo;

constexpr int kIdents = 100000;
constexpr int kTables = 20;

std::vector<std::string> Tables() {
  std::vector<std::string> t;
  for (int i = 0; i < kTables; ++i) t.push_back("TTableEssai" + std::to_string(i));
  return t;
}

void Sujet_ChiffrementIdents(benchmark::State& etat) {
  const std::vector<std::string> tables = Tables();
  TCryptageXml session(1, true, true);
  size_t longueur = 0;
  for (auto _ : etat) {
    for (int i = 0; i < kIdents; ++i)
      longueur +=
          session.ChiffrementIdent(static_cast<uint32_t>(i + 1), tables[static_cast<size_t>(i % kTables)]).size();
  }
  benchmark::DoNotOptimize(longueur);
  etat.counters["idents/s"] =
      benchmark::Counter(static_cast<double>(etat.iterations()) * kIdents, benchmark::Counter::kIsRate);
}
BENCHMARK(Sujet_ChiffrementIdents)->Name("Sujet/ChiffrementIdents")->Unit(benchmark::kMillisecond);

void Reference_ChiffrementIdents(benchmark::State& etat) {
  const std::vector<std::string> tables = Tables();
  TSingletonCryptographieMS::ChargerFournisseurHistorique();
  OSSL_LIB_CTX* ctx = TSingletonCryptographieMS::GetContexte();
  const std::string alea = "Zq8PmW2xLk4Rt7Yb";
  const std::string cleSession = "00112233445566778899AABBCCDDEEFF";
  // The per-table keys, derived once: MD5(table + session key digits).
  std::vector<std::array<uint8_t, 16>> cles(kTables);
  for (int t = 0; t < kTables; ++t) {
    const std::string materiau = tables[static_cast<size_t>(t)] + cleSession;
    unsigned int n = 0;
    EVP_MD* md = EVP_MD_fetch(ctx, "MD5", nullptr);
    EVP_Digest(materiau.data(), materiau.size(), cles[static_cast<size_t>(t)].data(), &n, md, nullptr);
    EVP_MD_free(md);
  }
  static const char* const kHexa = "0123456789ABCDEF";
  size_t longueur = 0;
  for (auto _ : etat) {
    for (int i = 0; i < kIdents; ++i) {
      const uint32_t ident = static_cast<uint32_t>(i + 1);
      const std::string& table = tables[static_cast<size_t>(i % kTables)];
      const std::string controle = alea + std::to_string(ident) + table;
      uint8_t empreinte[16];
      unsigned int n = 0;
      EVP_MD* md = EVP_MD_fetch(ctx, "MD5", nullptr);
      EVP_MD_CTX* mdctx = EVP_MD_CTX_new();
      EVP_DigestInit_ex(mdctx, md, nullptr);
      EVP_DigestUpdate(mdctx, controle.data(), controle.size());
      EVP_DigestFinal_ex(mdctx, empreinte, &n);
      EVP_MD_CTX_free(mdctx);
      EVP_MD_free(md);
      const uint8_t clair[4] = {static_cast<uint8_t>(ident), static_cast<uint8_t>(ident >> 8),
                                static_cast<uint8_t>(ident >> 16), static_cast<uint8_t>(ident >> 24)};
      uint8_t chiffre[4 + 16];
      int n1 = 0, n2 = 0;
      EVP_CIPHER* rc4 = EVP_CIPHER_fetch(ctx, "RC4", nullptr);
      EVP_CIPHER_CTX* cctx = EVP_CIPHER_CTX_new();
      EVP_CipherInit_ex2(cctx, rc4, cles[static_cast<size_t>(i % kTables)].data(), nullptr, 1, nullptr);
      EVP_CipherUpdate(cctx, chiffre, &n1, clair, 4);
      EVP_CipherFinal_ex(cctx, chiffre + n1, &n2);
      EVP_CIPHER_CTX_free(cctx);
      EVP_CIPHER_free(rc4);
      std::string texte;
      texte.reserve(12);
      for (int k = 0; k < 2; ++k) {
        texte += kHexa[empreinte[k] >> 4];
        texte += kHexa[empreinte[k] & 15];
      }
      for (int k = 0; k < 4; ++k) {
        texte += kHexa[chiffre[k] >> 4];
        texte += kHexa[chiffre[k] & 15];
      }
      longueur += texte.size();
    }
  }
  benchmark::DoNotOptimize(longueur);
  etat.counters["idents/s"] =
      benchmark::Counter(static_cast<double>(etat.iterations()) * kIdents, benchmark::Counter::kIsRate);
}
BENCHMARK(Reference_ChiffrementIdents)->Name("Reference/ChiffrementIdents")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
