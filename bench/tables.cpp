// The table engine against std::vector with std::map and std::multimap doing the same work: one million
// articles created in one transaction with a unique and a non-unique index, point lookups through each index,
// and the rollback of 100,000 modifications. Memory per article is reported as a counter (resident bytes added).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <numeric>
#include <random>
#include <set>
#include <vector>

#include "MemoireResidente.h"
#include "tables/IndexComparaison.h"

namespace {

using korvo::TComparaisonXi;
using korvo::TCustomXi;
using korvo::TIndexComparaison_;

constexpr uint32_t NbArticles = 1'000'000;
constexpr uint32_t NbModifications = 100'000;
constexpr int32_t NbGroupes = 1000;

struct TArticleBench {
  int32_t Code;    // unique key
  int32_t Groupe;  // non-unique key
  int32_t Valeur;
  int32_t Libre;
};

int32_t Signe(int32_t a, int32_t b) { return (a > b) - (a < b); }

struct Donnees {
  std::vector<int32_t> Codes;       // creation order of the unique keys (a random permutation)
  std::vector<int32_t> Groupes;     // group of each created article
  std::vector<int32_t> Recherches;  // lookup order
  Donnees() {
    std::mt19937 alea(42);
    Codes.resize(NbArticles);
    std::iota(Codes.begin(), Codes.end(), 0);
    std::shuffle(Codes.begin(), Codes.end(), alea);
    Groupes.resize(NbArticles);
    for (int32_t& g : Groupes) g = static_cast<int32_t>(alea() % NbGroupes);
    Recherches = Codes;
    std::shuffle(Recherches.begin(), Recherches.end(), alea);
  }
};
const Donnees& D() {
  static const Donnees d;
  return d;
}

struct TableBench {
  std::unique_ptr<TCustomXi<TArticleBench>> Xi = std::make_unique<TCustomXi<TArticleBench>>();
  TIndexComparaison_<TArticleBench>* ParCode = TIndexComparaison_<TArticleBench>::Creer(
      Xi.get(), TComparaisonXi<TArticleBench>::De([](const TArticleBench& a, const TArticleBench& b) {
        return Signe(a.Code, b.Code);
      }),
      true);
  TIndexComparaison_<TArticleBench>* ParGroupe = TIndexComparaison_<TArticleBench>::Creer(
      Xi.get(), TComparaisonXi<TArticleBench>::De([](const TArticleBench& a, const TArticleBench& b) {
        return Signe(a.Groupe, b.Groupe);
      }),
      false);

  void Remplir() {
    const Donnees& d = D();
    Xi->InitTrans();
    for (uint32_t i = 0; i < NbArticles; ++i) Xi->Creer({d.Codes[i], d.Groupes[i], static_cast<int32_t>(i), 0});
    Xi->Commit();
    benchmark::DoNotOptimize(ParGroupe->Nombre());  // places the pending entries
  }
};

struct Base {
  std::vector<TArticleBench> Articles;
  std::map<int32_t, uint32_t> ParCode;
  std::multimap<int32_t, uint32_t> ParGroupe;
  void Remplir() {
    const Donnees& d = D();
    for (uint32_t i = 0; i < NbArticles; ++i) {
      Articles.push_back({d.Codes[i], d.Groupes[i], static_cast<int32_t>(i), 0});
      ParCode.emplace(d.Codes[i], i + 1);
      ParGroupe.emplace(d.Groupes[i], i + 1);
    }
  }
};

void Xi_Creation(benchmark::State& etat) {
  D();
  for (auto _ : etat) {
    etat.PauseTiming();
    const size_t avant = korvo::bench::OctetsResidents();
    etat.ResumeTiming();
    auto t = std::make_unique<TableBench>();
    t->Remplir();
    etat.PauseTiming();
    etat.counters["octets_par_article"] = static_cast<double>(korvo::bench::OctetsResidents() - avant) / NbArticles;
    t.reset();
    etat.ResumeTiming();
  }
}
void Base_Creation(benchmark::State& etat) {
  D();
  for (auto _ : etat) {
    etat.PauseTiming();
    const size_t avant = korvo::bench::OctetsResidents();
    etat.ResumeTiming();
    auto b = std::make_unique<Base>();
    b->Remplir();
    etat.PauseTiming();
    etat.counters["octets_par_article"] = static_cast<double>(korvo::bench::OctetsResidents() - avant) / NbArticles;
    b.reset();
    etat.ResumeTiming();
  }
}

TableBench& TablePleine() {
  static TableBench* t = [] {
    auto* x = new TableBench;
    x->Remplir();
    return x;
  }();
  return *t;
}
Base& BasePleine() {
  static Base* b = [] {
    auto* x = new Base;
    x->Remplir();
    return x;
  }();
  return *b;
}

// One lookup per search key; the numbers found are summed so that no lookup is optimised away.
template <class F>
void MesurerRecherches(benchmark::State& etat, F&& chercher) {
  const auto& cles = D().Recherches;
  for (auto _ : etat) {
    uint64_t somme = 0;
    for (int32_t c : cles) somme += chercher(c);
    benchmark::DoNotOptimize(somme);
  }
  etat.SetItemsProcessed(static_cast<int64_t>(etat.iterations()) * NbArticles);
}

void Xi_RechercheUnique(benchmark::State& etat) {
  TableBench& t = TablePleine();
  TArticleBench cle{};
  MesurerRecherches(etat, [&](int32_t c) {
    cle.Code = c;
    return t.ParCode->PremierNumeroDeCle(cle);
  });
}
void Base_RechercheUnique(benchmark::State& etat) {
  Base& b = BasePleine();
  MesurerRecherches(etat, [&](int32_t c) {
    auto it = b.ParCode.find(c);
    return it == b.ParCode.end() ? 0 : it->second;
  });
}

// The first article of a group, for groups taken in a random order.
void Xi_RechercheNonUnique(benchmark::State& etat) {
  TableBench& t = TablePleine();
  TArticleBench cle{};
  MesurerRecherches(etat, [&](int32_t c) {
    cle.Groupe = c % NbGroupes;
    return t.ParGroupe->PremierNumeroDeCle(cle);
  });
}
void Base_RechercheNonUnique(benchmark::State& etat) {
  Base& b = BasePleine();
  MesurerRecherches(etat, [&](int32_t c) {
    auto it = b.ParGroupe.find(c % NbGroupes);
    return it == b.ParGroupe.end() ? 0 : it->second;
  });
}

// 100,000 modifications (group and value) in one transaction, then its rollback.
void Xi_Rollback100000Modifications(benchmark::State& etat) {
  TableBench& t = TablePleine();
  for (auto _ : etat) {
    t.Xi->InitTrans();
    for (uint32_t n = 1; n <= NbModifications; ++n) {
      TArticleBench a = *t.Xi->Contenu(n * 7);
      a.Groupe = (a.Groupe + 1) % NbGroupes;
      ++a.Valeur;
      t.Xi->Modifier(n * 7, a);
    }
    benchmark::DoNotOptimize(t.ParGroupe->Nombre());
    t.Xi->Rollback();
  }
  etat.SetItemsProcessed(static_cast<int64_t>(etat.iterations()) * NbModifications);
}
// The same modifications undone by a baseline that journals a copy of each record; its group index is a
// std::set of (group, number), so that an entry is found without a walk through its group.
void Base_Rollback100000Modifications(benchmark::State& etat) {
  static std::vector<TArticleBench> articles = BasePleine().Articles;
  static std::set<std::pair<int32_t, uint32_t>> parGroupe = [] {
    std::set<std::pair<int32_t, uint32_t>> s;
    for (uint32_t i = 0; i < articles.size(); ++i) s.emplace(articles[i].Groupe, i + 1);
    return s;
  }();
  for (auto _ : etat) {
    std::vector<std::pair<uint32_t, TArticleBench>> journal;
    for (uint32_t n = 1; n <= NbModifications; ++n) {
      TArticleBench& a = articles[n * 7 - 1];
      journal.emplace_back(n * 7, a);
      parGroupe.erase({a.Groupe, n * 7});
      a.Groupe = (a.Groupe + 1) % NbGroupes;
      ++a.Valeur;
      parGroupe.emplace(a.Groupe, n * 7);
    }
    for (auto r = journal.rbegin(); r != journal.rend(); ++r) {
      TArticleBench& a = articles[r->first - 1];
      parGroupe.erase({a.Groupe, r->first});
      a = r->second;
      parGroupe.emplace(a.Groupe, r->first);
    }
  }
  etat.SetItemsProcessed(static_cast<int64_t>(etat.iterations()) * NbModifications);
}

}  // namespace

BENCHMARK(Xi_Creation)->Name("Sujet/Creation")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Base_Creation)->Name("Reference/Creation")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Xi_RechercheUnique)->Name("Sujet/RechercheUnique")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Base_RechercheUnique)->Name("Reference/RechercheUnique")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Xi_RechercheNonUnique)->Name("Sujet/RechercheNonUnique")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Base_RechercheNonUnique)->Name("Reference/RechercheNonUnique")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Xi_Rollback100000Modifications)
    ->Name("Sujet/Rollback100000Modifications")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(Base_Rollback100000Modifications)
    ->Name("Reference/Rollback100000Modifications")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

BENCHMARK_MAIN();
