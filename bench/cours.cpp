// Courses and their resources created through the planning base's tables (references checked, every index kept)
// against the same records in std::vector with one std::multimap per index and the same reference checks; and
// the time to build an empty planning base. Each course gets three resource relations.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "Librairies/LibrairiesKorvo/Fondation.h"
#include "MemoireResidente.h"
#include "bases/I_GestionUtilisateurConnecte.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_Ponderation.h"
#include "planning/schema/TableZK_RelationCours.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/TableZK_TypologieCours.h"
#include "platform/ThreadPrincipal.h"
#include "tables/IndexComparaison.h"

namespace {

using namespace korvo;

constexpr int32_t RelationsParCours = 3;
constexpr int32_t NbMatieres = 40;
constexpr int32_t NbRessources = 600;

// The record of course i and of its j-th relation, the same for both sides.
TypeCours Cours(int32_t i, int32_t places) {
  TypeCours c;
  c.ParenteCours = CoursSimple;
  c.Etat = i % 3 == 0 ? Pose : APoser;
  c.Place = i % 3 == 0 ? (i * 7) % places : places;
  c.Duree = 2;
  c.DomaineCours = TypeDomaine::Intervalle(1 + i % 10, 30 + i % 20);
  c.DomainePotentiel = c.DomaineCours;
  c.NumeroMatiere = static_cast<uint32_t>(1 + i % NbMatieres);
  c.NumeroPonderation = c.NumeroPonderationT2 = 1;
  c.NumeroTypologie = 1;
  c.Proprietaire = 0;
  c.DerniereModif = static_cast<uint32_t>(i);
  return c;
}
TypeRelationCours Relation(int32_t i, int32_t j, uint32_t cours) {
  TypeRelationCours r;
  r.NumeroCours = cours;
  r.NumeroRessource = static_cast<uint32_t>(1 + (i * RelationsParCours + j * 197) % NbRessources);
  r.Genre = static_cast<TypeGenreRessource>(j % 6);
  r.DomaineRelation = TypeDomaine::Intervalle(1, 52);
  return r;
}

// Places the pending entries of every index of the table, as a first search would.
template <class X>
void PlacerIndex(X* table) {
  using R = decltype(typename X::TArticle{}.Contenu);
  for (auto* hook : table->Hooks())
    if (auto* index = dynamic_cast<TIndexComparaison_<R>*>(hook)) benchmark::DoNotOptimize(index->Nombre());
}

// A planning base with the subjects, weighting, typology and resources that the courses reference.
std::unique_ptr<TBaseXiZK> BasePreparee() {
  auto base = TBaseXiZK::Construire("Banc", TRef<IGestionUtilisateurConnecte>());
  for (int32_t m = 0; m < NbMatieres; ++m) {
    TypeMatiere matiere;
    matiere.Libelle = "M" + std::to_string(m);
    base->XiMatiere->CreerArticle(matiere);
  }
  base->XiPonderation->NumeroPonderationParDefaut = base->XiPonderation->CreerArticle(TypePonderation{0, 1, 1});
  TypeTypologieCours t;
  base->XiTypologieCours->InitialiserArticle(t);
  t.Nom = "Aucun";
  base->XiTypologieCours->NumeroTypologieParDefaut = base->XiTypologieCours->CreerArticle(t);
  for (int32_t r = 0; r < NbRessources; ++r) {
    TypeRessource ressource;
    base->XiRessource->InitialiserArticleDeGenre(ressource, static_cast<TypeGenreRessource>(r % 6));
    ressource.Nom = "R" + std::to_string(r);
    base->XiRessource->CreerArticle(ressource);
  }
  return base;
}

// The baseline: the records in vectors, one multimap per index of the two tables (the identifier index
// included), and the same references checked by a lookup in the referenced numbers.
struct BaseVecteurs {
  template <class... C>
  using Cle = std::multimap<std::tuple<C...>, uint32_t>;
  std::vector<TypeCours> Cours;
  std::vector<TypeRelationCours> Relations;
  std::map<uint32_t, uint32_t> IdentCours, IdentRelations;
  Cle<TypeEtatCours, TypeParenteCours> EtatParente;
  Cle<uint32_t> Matiere, Memo, CoursCopie, Ponderation, PonderationT2, Regroupement, RessourceEchec, Site, Typologie;
  Cle<int32_t> Place;
  Cle<uint32_t> DernierModifiant;
  Cle<TypeParenteCours> Parente;
  Cle<uint32_t, TypeProtectionAcces> ProprietaireProtection;
  Cle<TypeGenreModifiant, uint32_t> Createur, GenreDernierModifiant;
  Cle<uint32_t, uint32_t> RessourceCours;
  Cle<uint32_t, TypeGenreRessource, uint32_t> CoursGenreRessource;
  uint32_t NbMatieresExistantes = NbMatieres, NbRessourcesExistantes = NbRessources;

  static void Exiger(bool AExiste) {
    if (!AExiste) throw std::runtime_error("référence invalide");
  }
  uint32_t CreerCours(TypeCours c) {
    Exiger(c.NumeroMatiere >= 1 && c.NumeroMatiere <= NbMatieresExistantes);
    Exiger(c.NumeroPonderation == 1 && c.NumeroPonderationT2 == 1 && c.NumeroTypologie == 1);
    Exiger(c.NumeroCoursCopie <= Cours.size());
    const auto n = static_cast<uint32_t>(Cours.size() + 1);
    c.Ident = n;
    Cours.push_back(c);
    IdentCours.emplace(c.Ident, n);
    EtatParente.emplace(std::tuple(c.Etat, c.ParenteCours), n);
    Matiere.emplace(std::tuple(c.NumeroMatiere), n);
    Place.emplace(std::tuple(c.Place), n);
    DernierModifiant.emplace(std::tuple(c.DernierModifiant), n);
    Parente.emplace(std::tuple(c.ParenteCours), n);
    ProprietaireProtection.emplace(std::tuple(c.Proprietaire, c.Protection), n);
    Memo.emplace(std::tuple(c.NumeroMemo), n);
    Createur.emplace(std::tuple(c.GenreCreateur, c.Createur), n);
    GenreDernierModifiant.emplace(std::tuple(c.GenreDernierModifiant, c.DernierModifiant), n);
    CoursCopie.emplace(std::tuple(c.NumeroCoursCopie), n);
    Ponderation.emplace(std::tuple(c.NumeroPonderation), n);
    PonderationT2.emplace(std::tuple(c.NumeroPonderationT2), n);
    Regroupement.emplace(std::tuple(c.NumeroRegroupement), n);
    RessourceEchec.emplace(std::tuple(c.NumeroRessourceEchec), n);
    Site.emplace(std::tuple(c.NumeroSite), n);
    Typologie.emplace(std::tuple(c.NumeroTypologie), n);
    return n;
  }
  uint32_t CreerRelation(TypeRelationCours r) {
    Exiger(r.NumeroCours >= 1 && r.NumeroCours <= Cours.size());
    Exiger(r.NumeroRessource >= 1 && r.NumeroRessource <= NbRessourcesExistantes);
    const auto n = static_cast<uint32_t>(Relations.size() + 1);
    r.Ident = n;
    Relations.push_back(r);
    IdentRelations.emplace(r.Ident, n);
    RessourceCours.emplace(std::tuple(r.NumeroRessource, r.NumeroCours), n);
    CoursGenreRessource.emplace(std::tuple(r.NumeroCours, r.Genre, r.NumeroRessource), n);
    return n;
  }
};

void Tables_CreerCoursEtRelations(benchmark::State& etat) {
  const auto nbCours = static_cast<int32_t>(etat.range(0));
  for (auto _ : etat) {
    etat.PauseTiming();
    auto base = BasePreparee();
    const int32_t places = base->ParametresTemps->GetPlacesParSemaine();
    const size_t avant = bench::OctetsResidents();
    etat.ResumeTiming();
    for (int32_t i = 0; i < nbCours; ++i) {
      const uint32_t c = base->XiCours->CreerArticle(Cours(i, places));
      for (int32_t j = 0; j < RelationsParCours; ++j) base->XiRelationCours->CreerArticle(Relation(i, j, c));
    }
    // Every index places its pending entries, as the multimaps of the reference did at once.
    PlacerIndex(base->XiCours);
    PlacerIndex(base->XiRelationCours);
    etat.PauseTiming();
    etat.counters["octets_par_cours"] = static_cast<double>(bench::OctetsResidents() - avant) / nbCours;
    base.reset();
    etat.ResumeTiming();
  }
  etat.SetItemsProcessed(static_cast<int64_t>(etat.iterations()) * nbCours * (1 + RelationsParCours));
}

void Vecteurs_CreerCoursEtRelations(benchmark::State& etat) {
  const auto nbCours = static_cast<int32_t>(etat.range(0));
  const int32_t places = BasePreparee()->ParametresTemps->GetPlacesParSemaine();
  for (auto _ : etat) {
    etat.PauseTiming();
    auto base = std::make_unique<BaseVecteurs>();
    const size_t avant = bench::OctetsResidents();
    etat.ResumeTiming();
    for (int32_t i = 0; i < nbCours; ++i) {
      const uint32_t c = base->CreerCours(Cours(i, places));
      for (int32_t j = 0; j < RelationsParCours; ++j) base->CreerRelation(Relation(i, j, c));
    }
    benchmark::DoNotOptimize(base->Parente.count(std::tuple(CoursSimple)));
    etat.PauseTiming();
    etat.counters["octets_par_cours"] = static_cast<double>(bench::OctetsResidents() - avant) / nbCours;
    base.reset();
    etat.ResumeTiming();
  }
  etat.SetItemsProcessed(static_cast<int64_t>(etat.iterations()) * nbCours * (1 + RelationsParCours));
}

void Base_ConstruireVide(benchmark::State& etat) {
  for (auto _ : etat) {
    auto base = TBaseXiZK::Construire("Vide", TRef<IGestionUtilisateurConnecte>());
    benchmark::DoNotOptimize(base.get());
  }
}

BENCHMARK(Tables_CreerCoursEtRelations)
    ->Name("Sujet/CreerCoursEtRelations")
    ->Arg(2'000)
    ->Arg(20'000)
    ->Arg(200'000)
    ->ArgName("cours")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Vecteurs_CreerCoursEtRelations)
    ->Name("Reference/CreerCoursEtRelations")
    ->Arg(2'000)
    ->Arg(20'000)
    ->Arg(200'000)
    ->ArgName("cours")
    ->Unit(benchmark::kMillisecond);
// No reference side: the time to build an empty planning base, reported alone.
BENCHMARK(Base_ConstruireVide)->Name("ConstruireBaseVide")->Unit(benchmark::kMillisecond);

}  // namespace

// The benchmark's thread is the main thread of the planning bases it builds.
int main(int argc, char** argv) {
  korvo::InitialiserFondation();
  korvo::plateforme::EnregistrerThreadPrincipal();
  korvo::InitialiserSchemaPlanning();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  korvo::FinaliserFondation();
  return 0;
}
