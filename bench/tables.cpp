// The table engine against std::vector with std::map and std::multimap doing the same work, at 1,000 to
// 1,000,000 articles: the articles created in one transaction with a unique and a non-unique index, point lookups
// through each index, and the rollback of modifications of one article in ten. Memory per article is reported as a
// counter (resident bytes added).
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
#include "Tailles.h"
#include "tables/IndexComparaison.h"

namespace {

using korvo::TComparaisonXi;
using korvo::TCustomXi;
using korvo::TIndexComparaison_;

constexpr int32_t NbGroupes = 1000;

struct TArticleBench {
  int32_t Code;    // unique key
  int32_t Groupe;  // non-unique key
  int32_t Valeur;
  int32_t Libre;
};

int32_t Signe(int32_t a, int32_t b) { return (a > b) - (a < b); }

struct Donnees {
  std::vector<int32_t> Codes;    // creation order of the unique keys (a random permutation)
  std::vector<int32_t> Groupes;  // group of each created article
  // Lookup order: keys drawn at random, at least a million of them, so that the sequence never repeats within a
  // pass (a short sequence replayed pass after pass is learnt by the branch predictor, which real lookups are not).
  std::vector<int32_t> Recherches;
  explicit Donnees(uint32_t n) {
    std::mt19937 alea(42);
    Codes.resize(n);
    std::iota(Codes.begin(), Codes.end(), 0);
    std::shuffle(Codes.begin(), Codes.end(), alea);
    Groupes.resize(n);
    for (int32_t& g : Groupes) g = static_cast<int32_t>(alea() % NbGroupes);
    Recherches.resize(std::max<size_t>(n, size_t{1} << 20));
    for (int32_t& c : Recherches) c = Codes[alea() % n];
  }
};
const Donnees& D(uint32_t n) {
  static std::map<uint32_t, std::unique_ptr<Donnees>> jeux;
  auto& d = jeux[n];
  if (!d) d = std::make_unique<Donnees>(n);
  return *d;
}

struct TableBench {
  std::unique_ptr<TCustomXi<TArticleBench>> Xi = std::make_unique<TCustomXi<TArticleBench>>();
  TIndexComparaison_<TArticleBench>* ParCode = TIndexComparaison_<TArticleBench>::Creer(
      Xi.get(),
      TComparaisonXi<TArticleBench>::De(
          [](const TArticleBench& a, const TArticleBench& b) { return Signe(a.Code, b.Code); }, "Code",
          korvo::TCleOrdonnee::De(&TArticleBench::Code, true)),
      true);
  TIndexComparaison_<TArticleBench>* ParGroupe = TIndexComparaison_<TArticleBench>::Creer(
      Xi.get(),
      TComparaisonXi<TArticleBench>::De(
          [](const TArticleBench& a, const TArticleBench& b) { return Signe(a.Groupe, b.Groupe); }, "Groupe",
          korvo::TCleOrdonnee::De(&TArticleBench::Groupe, true)),
      false);

  void Remplir(uint32_t n) {
    const Donnees& d = D(n);
    Xi->InitTrans();
    for (uint32_t i = 0; i < n; ++i) Xi->Creer({d.Codes[i], d.Groupes[i], static_cast<int32_t>(i), 0});
    Xi->Commit();
    benchmark::DoNotOptimize(ParGroupe->Nombre());  // places the pending entries
  }
};

struct Base {
  std::vector<TArticleBench> Articles;
  std::map<int32_t, uint32_t> ParCode;
  std::multimap<int32_t, uint32_t> ParGroupe;
  void Remplir(uint32_t n) {
    const Donnees& d = D(n);
    for (uint32_t i = 0; i < n; ++i) {
      Articles.push_back({d.Codes[i], d.Groupes[i], static_cast<int32_t>(i), 0});
      ParCode.emplace(d.Codes[i], i + 1);
      ParGroupe.emplace(d.Groupes[i], i + 1);
    }
  }
};

template <class S>
void MesurerCreation(benchmark::State& etat) {
  const auto n = static_cast<uint32_t>(etat.range(0));
  D(n);
  {
    const size_t avant = korvo::bench::OctetsResidents();
    auto s = std::make_unique<S>();
    s->Remplir(n);
    etat.counters["octets_par_article"] = static_cast<double>(korvo::bench::OctetsResidents() - avant) / n;
  }
  for (auto _ : etat) {
    auto s = std::make_unique<S>();
    s->Remplir(n);
    // Freeing is not part of creating.
    etat.PauseTiming();
    s.reset();
    etat.ResumeTiming();
  }
  etat.SetItemsProcessed(static_cast<int64_t>(etat.iterations()) * n);
}
void Sujet_Creation(benchmark::State& etat) { MesurerCreation<TableBench>(etat); }
void Reference_Creation(benchmark::State& etat) { MesurerCreation<Base>(etat); }

template <class S>
S& Plein(uint32_t n) {
  static std::map<uint32_t, std::unique_ptr<S>> pleins;
  auto& s = pleins[n];
  if (!s) {
    s = std::make_unique<S>();
    s->Remplir(n);
  }
  return *s;
}

// One lookup per search key; the numbers found are summed so that no lookup is optimised away.
template <class F>
void MesurerRecherches(benchmark::State& etat, F&& chercher) {
  const auto& cles = D(static_cast<uint32_t>(etat.range(0))).Recherches;
  for (auto _ : etat) {
    uint64_t somme = 0;
    for (int32_t c : cles) somme += chercher(c);
    benchmark::DoNotOptimize(somme);
  }
  etat.SetItemsProcessed(static_cast<int64_t>(etat.iterations()) * static_cast<int64_t>(cles.size()));
}

void Sujet_RechercheUnique(benchmark::State& etat) {
  TableBench& t = Plein<TableBench>(static_cast<uint32_t>(etat.range(0)));
  TArticleBench cle{};
  MesurerRecherches(etat, [&](int32_t c) {
    cle.Code = c;
    return t.ParCode->PremierNumeroDeCle(cle);
  });
}
void Reference_RechercheUnique(benchmark::State& etat) {
  Base& b = Plein<Base>(static_cast<uint32_t>(etat.range(0)));
  MesurerRecherches(etat, [&](int32_t c) {
    auto it = b.ParCode.find(c);
    return it == b.ParCode.end() ? 0 : it->second;
  });
}

// The first article of a group, for groups taken in a random order.
void Sujet_RechercheNonUnique(benchmark::State& etat) {
  TableBench& t = Plein<TableBench>(static_cast<uint32_t>(etat.range(0)));
  TArticleBench cle{};
  MesurerRecherches(etat, [&](int32_t c) {
    cle.Groupe = c % NbGroupes;
    return t.ParGroupe->PremierNumeroDeCle(cle);
  });
}
void Reference_RechercheNonUnique(benchmark::State& etat) {
  Base& b = Plein<Base>(static_cast<uint32_t>(etat.range(0)));
  MesurerRecherches(etat, [&](int32_t c) {
    auto it = b.ParGroupe.find(c % NbGroupes);
    return it == b.ParGroupe.end() ? 0 : it->second;
  });
}

// Numbers of one article in ten, spread over the table (7 has no common factor with the sizes).
uint32_t NumeroModifie(uint32_t k, uint32_t n) { return static_cast<uint32_t>((uint64_t{k} * 7) % n) + 1; }

// Modifications (group and value) of one article in ten in one transaction, then its rollback.
void Sujet_Rollback(benchmark::State& etat) {
  const auto n = static_cast<uint32_t>(etat.range(0));
  TableBench& t = Plein<TableBench>(n);
  for (auto _ : etat) {
    t.Xi->InitTrans();
    for (uint32_t k = 0; k < n / 10; ++k) {
      const uint32_t numero = NumeroModifie(k, n);
      TArticleBench a = *t.Xi->Contenu(numero);
      a.Groupe = (a.Groupe + 1) % NbGroupes;
      ++a.Valeur;
      t.Xi->Modifier(numero, a);
    }
    benchmark::DoNotOptimize(t.ParGroupe->Nombre());
    t.Xi->Rollback();
  }
  etat.SetItemsProcessed(static_cast<int64_t>(etat.iterations()) * (n / 10));
}
// The same modifications undone by a baseline that journals a copy of each record; its group index is a
// std::set of (group, number), so that an entry is found without a walk through its group.
struct BaseRollback {
  std::vector<TArticleBench> Articles;
  std::set<std::pair<int32_t, uint32_t>> ParGroupe;
  void Remplir(uint32_t n) {
    Articles = Plein<Base>(n).Articles;
    for (uint32_t i = 0; i < Articles.size(); ++i) ParGroupe.emplace(Articles[i].Groupe, i + 1);
  }
};
void Reference_Rollback(benchmark::State& etat) {
  const auto n = static_cast<uint32_t>(etat.range(0));
  BaseRollback& b = Plein<BaseRollback>(n);
  for (auto _ : etat) {
    std::vector<std::pair<uint32_t, TArticleBench>> journal;
    for (uint32_t k = 0; k < n / 10; ++k) {
      const uint32_t numero = NumeroModifie(k, n);
      TArticleBench& a = b.Articles[numero - 1];
      journal.emplace_back(numero, a);
      b.ParGroupe.erase({a.Groupe, numero});
      a.Groupe = (a.Groupe + 1) % NbGroupes;
      ++a.Valeur;
      b.ParGroupe.emplace(a.Groupe, numero);
    }
    for (auto r = journal.rbegin(); r != journal.rend(); ++r) {
      TArticleBench& a = b.Articles[r->first - 1];
      b.ParGroupe.erase({a.Groupe, r->first});
      a = r->second;
      b.ParGroupe.emplace(a.Groupe, r->first);
    }
  }
  etat.SetItemsProcessed(static_cast<int64_t>(etat.iterations()) * (n / 10));
}

}  // namespace

BENCHMARK(Sujet_Creation)->Name("Sujet/Creation")->Apply(korvo::bench::Tailles);
BENCHMARK(Reference_Creation)->Name("Reference/Creation")->Apply(korvo::bench::Tailles);
BENCHMARK(Sujet_RechercheUnique)->Name("Sujet/RechercheUnique")->Apply(korvo::bench::Tailles);
BENCHMARK(Reference_RechercheUnique)->Name("Reference/RechercheUnique")->Apply(korvo::bench::Tailles);
BENCHMARK(Sujet_RechercheNonUnique)->Name("Sujet/RechercheNonUnique")->Apply(korvo::bench::Tailles);
BENCHMARK(Reference_RechercheNonUnique)->Name("Reference/RechercheNonUnique")->Apply(korvo::bench::Tailles);
BENCHMARK(Sujet_Rollback)->Name("Sujet/Rollback")->Apply(korvo::bench::Tailles);
BENCHMARK(Reference_Rollback)->Name("Reference/Rollback")->Apply(korvo::bench::Tailles);

BENCHMARK_MAIN();
