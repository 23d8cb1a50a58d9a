// The binary formatter writing and reading 1,000,000 mixed records (an integer, a double, a short text) against
// a plain memcpy into a byte buffer producing the same bytes.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "serialisation/BinaryFormatter.h"

namespace {

constexpr size_t kNombre = 1'000'000;

struct TEnregistrement {
  int32_t Entier;
  double Reel;
  std::string Texte;
};

const std::vector<TEnregistrement>& Enregistrements() {
  static const std::vector<TEnregistrement> enregistrements = [] {
    std::mt19937 gen(42);
    std::vector<TEnregistrement> v(kNombre);
    for (TEnregistrement& e : v) {
      e.Entier = static_cast<int32_t>(gen());
      e.Reel = static_cast<double>(gen()) / 7.0;
      e.Texte.assign(gen() % 16, static_cast<char>('a' + gen() % 26));
    }
    return v;
  }();
  return enregistrements;
}

int64_t TailleTotale() {
  int64_t total = 0;
  for (const TEnregistrement& e : Enregistrements()) total += 4 + 8 + 4 + static_cast<int64_t>(e.Texte.size());
  return total;
}

// ---- Baseline: memcpy into a growing buffer, and back ----

template <class T>
void Ajouter(std::vector<uint8_t>& tampon, size_t& position, const T& valeur) {
  if (position + sizeof(T) > tampon.size()) tampon.resize(tampon.size() * 2 + sizeof(T));
  std::memcpy(tampon.data() + position, &valeur, sizeof(T));
  position += sizeof(T);
}

std::vector<uint8_t> EcrireMemcpy(size_t& taille) {
  std::vector<uint8_t> tampon(256);
  size_t position = 0;
  for (const TEnregistrement& e : Enregistrements()) {
    Ajouter(tampon, position, e.Entier);
    Ajouter(tampon, position, e.Reel);
    Ajouter(tampon, position, static_cast<int32_t>(e.Texte.size()));
    if (position + e.Texte.size() > tampon.size()) tampon.resize(tampon.size() * 2 + e.Texte.size());
    std::memcpy(tampon.data() + position, e.Texte.data(), e.Texte.size());
    position += e.Texte.size();
  }
  taille = position;
  return tampon;
}

void BaselineEcriture(benchmark::State& etat) {
  for (auto _ : etat) {
    size_t taille;
    std::vector<uint8_t> tampon = EcrireMemcpy(taille);
    benchmark::DoNotOptimize(tampon.data());
  }
  etat.SetBytesProcessed(etat.iterations() * TailleTotale());
  etat.SetItemsProcessed(etat.iterations() * static_cast<int64_t>(kNombre));
}

void BaselineLecture(benchmark::State& etat) {
  size_t taille;
  const std::vector<uint8_t> tampon = EcrireMemcpy(taille);
  for (auto _ : etat) {
    size_t position = 0;
    int64_t somme = 0;
    std::string texte;
    for (size_t i = 0; i < kNombre; ++i) {
      int32_t entier, longueur;
      double reel;
      if (position + 16 > taille) break;
      std::memcpy(&entier, tampon.data() + position, 4);
      std::memcpy(&reel, tampon.data() + position + 4, 8);
      std::memcpy(&longueur, tampon.data() + position + 12, 4);
      position += 16;
      if (longueur < 0 || position + static_cast<size_t>(longueur) > taille) break;
      texte.assign(reinterpret_cast<const char*>(tampon.data() + position), static_cast<size_t>(longueur));
      position += static_cast<size_t>(longueur);
      somme += entier + static_cast<int64_t>(reel) + static_cast<int64_t>(texte.size());
    }
    benchmark::DoNotOptimize(somme);
  }
  etat.SetBytesProcessed(etat.iterations() * TailleTotale());
  etat.SetItemsProcessed(etat.iterations() * static_cast<int64_t>(kNombre));
}

// ---- The binary formatter over a memory stream ----

void EcrireFormateur(korvo::TMemoryStream& flux) {
  korvo::TBinaryFormatter f(nullptr, false, &flux);
  for (const TEnregistrement& e : Enregistrements()) {
    f.EcrireInteger(e.Entier);
    f.EcrireDouble(e.Reel);
    f.EcrireString(e.Texte);
  }
}

void FormateurEcriture(benchmark::State& etat) {
  for (auto _ : etat) {
    korvo::TMemoryStream flux;
    EcrireFormateur(flux);
    benchmark::DoNotOptimize(flux.Memory());
  }
  etat.SetBytesProcessed(etat.iterations() * TailleTotale());
  etat.SetItemsProcessed(etat.iterations() * static_cast<int64_t>(kNombre));
}

void FormateurLecture(benchmark::State& etat) {
  korvo::TMemoryStream flux;
  EcrireFormateur(flux);
  for (auto _ : etat) {
    flux.SetPosition(0);
    korvo::TBinaryFormatter f(nullptr, false, &flux);
    int64_t somme = 0;
    std::string texte;
    for (size_t i = 0; i < kNombre; ++i) {
      int32_t entier;
      double reel;
      f.LireInteger(entier);
      f.LireDouble(reel);
      f.LireString(texte);
      somme += entier + static_cast<int64_t>(reel) + static_cast<int64_t>(texte.size());
    }
    benchmark::DoNotOptimize(somme);
  }
  etat.SetBytesProcessed(etat.iterations() * TailleTotale());
  etat.SetItemsProcessed(etat.iterations() * static_cast<int64_t>(kNombre));
}

BENCHMARK(BaselineEcriture)->Name("Reference/Ecriture")->Unit(benchmark::kMillisecond);
BENCHMARK(FormateurEcriture)->Name("Sujet/Ecriture")->Unit(benchmark::kMillisecond);
BENCHMARK(BaselineLecture)->Name("Reference/Lecture")->Unit(benchmark::kMillisecond);
BENCHMARK(FormateurLecture)->Name("Sujet/Lecture")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
