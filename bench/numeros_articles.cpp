// Article numbers as service parameters: an array of numbers written and read through TSerialisateurNumeroArticle
// (each number crosses as its article's identifier, looked up in the table of the base named by the formatter's
// context) against the same array through the plain Cardinal array serialiser, at 1,000, 100,000 and
// 1,000,000 numbers, the same containers, formatter and stream in both.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <vector>

#include "Librairies/LibrairiesKorvo/Encodage.h"
#include "Librairies/LibrairiesKorvo/Flux.h"
#include "TablesEssai.h"
#include "bases/Bases.h"
#include "bases/ContexteSerialisationNetBase.h"
#include "bases/SerialisateurNumeroArticle.h"
#include "serialisation/BinaryFormatter.h"

namespace {

using namespace korvo;

// A table of n classes (one in ten deleted, so numbers are not identifiers) and n of its numbers in random order.
struct TJeu {
  explicit TJeu(size_t n) {
    InitialiserBases();
    std::vector<uint32_t> tous;
    for (size_t i = 0; i < n + n / 10; ++i) tous.push_back(Base.Classes->Creer(tests::TClasseEcole{0, "C"}));
    for (size_t i = 0; i < tous.size(); i += 10) Base.Classes->Supprimer(tous[i]);
    for (uint32_t numero : *Base.Classes) Numeros.push_back(numero);
    Numeros.resize(n);
    std::shuffle(Numeros.begin(), Numeros.end(), std::mt19937(42));
    Contexte = TRef<IContexteSerialisation>(CreerRef<TContexteSerialisationNetBase>(&Base));
  }
  tests::TBaseEcole Base;
  std::vector<uint32_t> Numeros;
  TRef<IContexteSerialisation> Contexte;
};

TJeu& Jeu(size_t n) {
  static std::map<size_t, std::unique_ptr<TJeu>> jeux;
  auto& jeu = jeux[n];
  if (!jeu) jeu = std::make_unique<TJeu>(n);
  return *jeu;
}

// An array of Cardinals whose elements use `elements`.
TRef<ISerialisateurParametre> Tableau(TRef<ISerialisateurParametre> elements) {
  auto* tableau = Creer<TSerialisateurParametreTableauDynamique>(InfoType<std::vector<uint32_t>>()).release();
  TRef<ISerialisateurParametre> ref(tableau);
  tableau->SetSerialisateurElements(std::move(elements));
  return ref;
}

// Writes the numbers, then reads them back, through the array serialiser.
void AllerRetour(benchmark::State& etat, TRef<ISerialisateurParametre> tableau) {
  TJeu& jeu = Jeu(static_cast<size_t>(etat.range(0)));
  TConteneurParametre* ecrit = tableau->CreerConteneur("Numeros");
  TConteneurParametre* lu = tableau->CreerConteneur("Numeros");
  *static_cast<std::vector<uint32_t>*>(ecrit->FAdresseValeur) = jeu.Numeros;
  TMemoryStream flux;
  TBinaryFormatter f(&TEncodage::UTF8(), false, &flux);
  f.SetContexteSerialisation(jeu.Contexte.get());
  for (auto _ : etat) {
    flux.SetPosition(0);
    tableau->ConteneurVersFormateur(ecrit, &f, false);
    flux.SetPosition(0);
    tableau->FormateurVersConteneur(lu, &f, false);
    benchmark::DoNotOptimize(lu->FAdresseValeur);
  }
  if (static_cast<std::vector<uint32_t>*>(lu->FAdresseValeur)->size() != jeu.Numeros.size())
    etat.SkipWithError("lecture incomplète");
  etat.SetItemsProcessed(etat.iterations() * etat.range(0));
  tableau->DetruireConteneur(ecrit, true);
  tableau->DetruireConteneur(lu, true);
}

void Sujet_NumerosArticles(benchmark::State& etat) {
  TJeu& jeu = Jeu(static_cast<size_t>(etat.range(0)));
  AllerRetour(etat,
              Tableau(TRef<ISerialisateurParametre>(CreerRef<TSerialisateurNumeroArticle>(jeu.Base.Classes.get()))));
}

void Reference_Cardinaux(benchmark::State& etat) {
  AllerRetour(etat, Tableau(TRef<ISerialisateurParametre>(CreerRef<TSerialisateurParametreCardinal>())));
}

BENCHMARK(Sujet_NumerosArticles)
    ->Name("Sujet/AllerRetourNumeros")
    ->Arg(1'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(Reference_Cardinaux)
    ->Name("Reference/AllerRetourNumeros")
    ->Arg(1'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
