// Queries of a loaded planning on the generated planning (evaluation profile at 500, 2,000 and 8,000 courses)
// against the same answers computed by a plain scan of the same records, copied once into vectors (the obvious way
// without the tables' indexes). Each measure asks its query for every subject of the planning (every resource,
// course, class or part, 200 pairs of parts, every multiple room; the sites of every course through its room
// relations) once per iteration; the answers of both sides are
// checked equal before timing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

#include "Librairies/LibrairiesKorvo/Fondation.h"
#include "planning/genplanning/GenerateurPlanning.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/requetes/RequetesCommun.h"
#include "planning/requetes/RequetesCours.h"
#include "planning/requetes/RequetesEleves.h"
#include "planning/requetes/RequetesRessourcesCours.h"
#include "planning/requetes/RequetesSalles.h"
#include "planning/requetes/RequetesSites.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_RelationCours.h"
#include "planning/schema/TableZK_RelationRessourceEleve.h"
#include "planning/schema/TableZK_RelationRessources.h"
#include "planning/schema/TableZK_Ressource.h"
#include "platform/ThreadPrincipal.h"
#include "tables/IndexComparaison.h"

namespace {

using namespace korvo;

const TypeDomaine Semaines10a20 = TypeDomaine::Intervalle(10, 20);

template <class X, class T>
std::vector<T> Copier(X* ATable) {
  std::vector<T> v(1);  // index 0: no article
  auto parcours = ATable->ParcourirTout();
  uint32_t n;
  while (parcours.Suivant(n)) {
    if (v.size() <= n) v.resize(n + 1);
    v[n] = parcours.Article->Contenu;
  }
  return v;
}

// A generated planning and its records copied into vectors indexed by article number.
struct TPlanning {
  explicit TPlanning(int32_t ACours) : Base(TBaseXiZK::Construire("Banc", TRef<IGestionUtilisateurConnecte>())) {
    GenererPlanning(*Base, TProfilPlanning::Echelle(ACours));
    R = RequetesZK(*Base);
    Ressources = Copier<TXiRessource, TypeRessource>(Base->XiRessource);
    Cours = Copier<TXiCours, TypeCours>(Base->XiCours);
    RelationsCours = Copier<TXiRelationCours, TypeRelationCours>(Base->XiRelationCours);
    RelationsEleves = Copier<TXiRelationRessourceEleve, TypeRelationRessourceEleve>(Base->XiRelationRessourceEleve);
    RelationsRessources = Copier<TXiRelationRessources, TypeRelationRessources>(Base->XiRelationRessources);
    for (uint32_t n = 1; n < Ressources.size(); ++n) {
      if (Ressources[n].Ident == 0) continue;
      ToutesRessources.push_back(n);
      if (Ressources[n].Genre == TypeGenreRessource::Classe || Ressources[n].Genre == TD) ClassesEtParties.push_back(n);
      if (Ressources[n].Genre == TD) Parties.push_back(n);
      if (Ressources[n].Genre == Salle && Ressources[n].NombreSalles > 1) Multiples.push_back(n);
    }
    for (uint32_t n = 1; n < Cours.size(); ++n)
      if (Cours[n].Ident != 0) TousCours.push_back(n);
    for (size_t i = 0; i < 200 && !Parties.empty(); ++i)
      Paires.emplace_back(Parties[(i * 7) % Parties.size()],
                          Parties[i % 2 == 0 ? ((i * 7) % Parties.size()) ^ 2u : (i * 13 + 5) % Parties.size()]);
  }
  std::unique_ptr<TBaseXiZK> Base;
  TRequetesZK* R = nullptr;
  std::vector<TypeRessource> Ressources;
  std::vector<TypeCours> Cours;
  std::vector<TypeRelationCours> RelationsCours;
  std::vector<TypeRelationRessourceEleve> RelationsEleves;
  std::vector<TypeRelationRessources> RelationsRessources;
  std::vector<uint32_t> ToutesRessources, TousCours, ClassesEtParties, Parties, Multiples;
  std::vector<std::pair<uint32_t, uint32_t>> Paires;
};

// Built on first use, freed before the foundation ends.
std::map<int64_t, std::unique_ptr<TPlanning>>& Plannings() {
  static std::map<int64_t, std::unique_ptr<TPlanning>> plannings;
  return plannings;
}

TPlanning& Planning(int64_t ACours) {
  auto& p = Plannings()[ACours];
  if (!p) p = std::make_unique<TPlanning>(static_cast<int32_t>(ACours));
  return *p;
}

// ---- The plain scans ----

std::vector<TypeCardinalDomaine> ScanCoursEtDomaines(const TPlanning& P, uint32_t ARessource) {
  std::vector<std::pair<uint32_t, uint32_t>> relations;  // (course, relation)
  for (uint32_t n = 1; n < P.RelationsCours.size(); ++n)
    if (P.RelationsCours[n].Ident != 0 && P.RelationsCours[n].NumeroRessource == ARessource)
      relations.emplace_back(P.RelationsCours[n].NumeroCours, n);
  std::sort(relations.begin(), relations.end());
  std::vector<TypeCardinalDomaine> r;
  for (auto [c, n] : relations) {
    const TypeCours& cours = P.Cours[c];
    const TypeDomaine d = EtatPlace(cours.Etat) ? P.RelationsCours[n].DomaineRelation * cours.DomaineCours
                                                : P.RelationsCours[n].DomaineRelation;
    if (!d.EstVide()) r.push_back({c, d});
  }
  return r;
}

std::vector<uint32_t> ScanRessourcesDeCours(const TPlanning& P, uint32_t ACours) {
  std::vector<uint32_t> r;
  for (const TypeRelationCours& rel : P.RelationsCours)
    if (rel.Ident != 0 && rel.NumeroCours == ACours && !(rel.DomaineRelation * Semaines10a20).EstVide())
      r.push_back(rel.NumeroRessource);
  return EnEnsemble(r);
}

std::vector<uint32_t> ScanElevesDeRessource(const TPlanning& P, uint32_t ARessource) {
  std::vector<uint32_t> r;
  for (const TypeRelationRessourceEleve& rel : P.RelationsEleves)
    if (rel.Ident != 0 && rel.NumeroRessource == ARessource &&
        !P.R->Eleves->DomaineDeDates(rel.DateEntree, rel.DateSortie).EstDisjoint(Semaines10a20))
      r.push_back(rel.NumeroEleve);
  return EnEnsemble(r);
}

std::vector<uint32_t> ScanElevesEnCommun(const TPlanning& P, uint32_t A, uint32_t B) {
  std::vector<const TypeRelationRessourceEleve*> dansA, dansB;
  for (const TypeRelationRessourceEleve& rel : P.RelationsEleves) {
    if (rel.Ident == 0) continue;
    if (rel.NumeroRessource == A) dansA.push_back(&rel);
    if (rel.NumeroRessource == B) dansB.push_back(&rel);
  }
  std::vector<uint32_t> r;
  for (const auto* r1 : dansA)
    for (const auto* r2 : dansB)
      if (r1->NumeroEleve == r2->NumeroEleve &&
          !P.R->Eleves->DomaineDeDates(r1->DateEntree, r1->DateSortie).EstDisjoint(Semaines10a20) &&
          !P.R->Eleves->DomaineDeDates(r2->DateEntree, r2->DateSortie).EstDisjoint(Semaines10a20) &&
          SejoursSeChevauchent(*r1, *r2))
        r.push_back(r1->NumeroEleve);
  return EnEnsemble(r);
}

// Fills AOccupation, kept by the caller between calls, in the query's form: rows handed back keep their memory.
void ScanOccupation(const TPlanning& P, uint32_t ASalle, TypeOccupationSalle& AOccupation) {
  const int32_t places = P.Base->ParametresTemps->NombrePlacesSemaine();
  AOccupation.resize(52);
  for (std::vector<int32_t>& ligne : AOccupation) ligne.clear();
  for (int32_t w : DomaineAnneeComplete.ToDynArray())
    AOccupation[static_cast<size_t>(w - 1)].assign(static_cast<size_t>(places), 0);
  std::vector<uint32_t> salles{ASalle};
  for (const TypeRelationRessources& rel : P.RelationsRessources)
    if (rel.Ident != 0 && rel.GenreRessource1 == Salle && rel.NumeroRessource1 == ASalle &&
        rel.GenreRessource2 == Salle && rel.NumeroRessource2 != ASalle)
      salles.push_back(rel.NumeroRessource2);
  std::sort(salles.begin() + 1, salles.end());
  for (uint32_t salle : salles)
    for (const TypeRelationCours& rel : P.RelationsCours) {
      if (rel.Ident == 0 || rel.NumeroRessource != salle) continue;
      const TypeCours& c = P.Cours[rel.NumeroCours];
      if (!EtatPlace(c.Etat)) continue;
      for (int32_t w : (rel.DomaineRelation * c.DomaineCours).ToDynArray())
        for (int32_t p = std::max(c.Place, 0); p < std::min(c.Place + c.Duree, places); ++p)
          ++AOccupation[static_cast<size_t>(w - 1)][static_cast<size_t>(p)];
    }
}

// The site of each room relation of the course with a site, the weeks within ADomaine widened with those outside the
// course's potential weeks, united per site in the order met.
std::vector<TypeCardinalDomaine> ScanSitesParSalles(const TPlanning& P, uint32_t ACours, const TypeDomaine& ADomaine) {
  std::vector<TypeCardinalDomaine> r;
  auto unir = [&r](uint32_t ASite, const TypeDomaine& ASemaines) {
    for (TypeCardinalDomaine& paire : r)
      if (paire.Numero == ASite) {
        paire.Domaine.AjouterDomaine(ASemaines);
        return;
      }
    r.push_back({ASite, ASemaines});
  };
  const TypeCours& cours = P.Cours[ACours];
  if (cours.NumeroSite != 0) unir(cours.NumeroSite, ADomaine);
  const TypeDomaine horsDomaine = ADomaine - cours.DomainePotentiel;
  std::vector<const TypeRelationCours*> relations;
  for (const TypeRelationCours& rel : P.RelationsCours)
    if (rel.Ident != 0 && rel.NumeroCours == ACours && rel.Genre == Salle) relations.push_back(&rel);
  std::sort(relations.begin(), relations.end(), [](const TypeRelationCours* a, const TypeRelationCours* b) {
    return a->NumeroRessource < b->NumeroRessource;
  });
  for (const TypeRelationCours* rel : relations) {
    const uint32_t site = P.Ressources[rel->NumeroRessource].NumeroSite;
    const TypeDomaine d = rel->DomaineRelation * ADomaine;
    if (site != 0 && !d.EstVide()) unir(site, d + horsDomaine);
  }
  return r;
}

// ---- Subject and reference of each measure ----

template <class Sujet, class Reference, class Liste>
void Verifier(const Liste& AListe, Sujet&& ASujet, Reference&& AReference) {
  for (const auto& x : AListe)
    if (!(ASujet(x) == AReference(x))) throw std::runtime_error("the query and its scan differ");
}

template <class F, class Liste>
void Mesurer(benchmark::State& AEtat, const Liste& AListe, F&& AFaire) {
  for (auto _ : AEtat)
    for (const auto& x : AListe) benchmark::DoNotOptimize(AFaire(x));
  AEtat.SetItemsProcessed(static_cast<int64_t>(AEtat.iterations()) * static_cast<int64_t>(AListe.size()));
}

auto SujetCoursEtDomaines(const TPlanning& P) {
  return [&P](uint32_t r) { return P.R->Cours->ListeCoursEtDomainesDeRessource(r, MasqueTousEtats, true).Items(); };
}
auto SujetRessourcesDeCours(const TPlanning& P) {
  return [&P](uint32_t c) { return P.R->Cours->RessourcesDeCoursSurDomaine(c, Semaines10a20, MasqueTousGenres); };
}
auto SujetElevesDeRessource(const TPlanning& P) {
  return [&P](uint32_t r) { return P.R->Eleves->ElevesDeRessourceSurDomaine(r, Semaines10a20, false); };
}
auto SujetElevesEnCommun(const TPlanning& P) {
  return [&P](std::pair<uint32_t, uint32_t> ab) {
    return P.R->Eleves->ElevesEnCommunSurDomaine(ab.first, ab.second, Semaines10a20);
  };
}
// Both sides of the occupation fill one answer the caller keeps between calls, as a caller asking room after room
// would; the answer handed back is that buffer.
auto SujetOccupation(const TPlanning& P) {
  return [&P, o = TypeOccupationSalle()](uint32_t s) mutable -> const TypeOccupationSalle& {
    P.R->RessourcesCours->OccupationSalleMultiple(s, DomaineAnneeComplete, {}, 1 << 20, 0, o);
    return o;
  };
}
auto ReferenceOccupation(const TPlanning& P) {
  return [&P, o = TypeOccupationSalle()](uint32_t s) mutable -> const TypeOccupationSalle& {
    ScanOccupation(P, s, o);
    return o;
  };
}

auto SujetSitesParSalles(const TPlanning& P) {
  return [&P](uint32_t c) {
    std::vector<TypeCardinalDomaine> sites;
    P.R->Sites->SitesDeCoursParSalles(c, Semaines10a20, true, sites);
    return sites;
  };
}

void Sujet_ListeCoursEtDomainesDeRessource(benchmark::State& e) {
  const TPlanning& P = Planning(e.range(0));
  Verifier(P.ToutesRessources, SujetCoursEtDomaines(P), [&](uint32_t r) { return ScanCoursEtDomaines(P, r); });
  Mesurer(e, P.ToutesRessources, SujetCoursEtDomaines(P));
}
void Reference_ListeCoursEtDomainesDeRessource(benchmark::State& e) {
  const TPlanning& P = Planning(e.range(0));
  Mesurer(e, P.ToutesRessources, [&](uint32_t r) { return ScanCoursEtDomaines(P, r); });
}
void Sujet_RessourcesDeCoursSurDomaine(benchmark::State& e) {
  const TPlanning& P = Planning(e.range(0));
  Verifier(P.TousCours, SujetRessourcesDeCours(P), [&](uint32_t c) { return ScanRessourcesDeCours(P, c); });
  Mesurer(e, P.TousCours, SujetRessourcesDeCours(P));
}
void Reference_RessourcesDeCoursSurDomaine(benchmark::State& e) {
  const TPlanning& P = Planning(e.range(0));
  Mesurer(e, P.TousCours, [&](uint32_t c) { return ScanRessourcesDeCours(P, c); });
}
void Sujet_ElevesDeRessourceSurDomaine(benchmark::State& e) {
  const TPlanning& P = Planning(e.range(0));
  Verifier(P.ClassesEtParties, SujetElevesDeRessource(P), [&](uint32_t r) { return ScanElevesDeRessource(P, r); });
  Mesurer(e, P.ClassesEtParties, SujetElevesDeRessource(P));
}
void Reference_ElevesDeRessourceSurDomaine(benchmark::State& e) {
  const TPlanning& P = Planning(e.range(0));
  Mesurer(e, P.ClassesEtParties, [&](uint32_t r) { return ScanElevesDeRessource(P, r); });
}
void Sujet_ElevesEnCommunSurDomaine(benchmark::State& e) {
  const TPlanning& P = Planning(e.range(0));
  Verifier(P.Paires, SujetElevesEnCommun(P),
           [&](std::pair<uint32_t, uint32_t> ab) { return ScanElevesEnCommun(P, ab.first, ab.second); });
  Mesurer(e, P.Paires, SujetElevesEnCommun(P));
}
void Reference_ElevesEnCommunSurDomaine(benchmark::State& e) {
  const TPlanning& P = Planning(e.range(0));
  Mesurer(e, P.Paires, [&](std::pair<uint32_t, uint32_t> ab) { return ScanElevesEnCommun(P, ab.first, ab.second); });
}
void Sujet_OccupationSalleMultiple(benchmark::State& e) {
  const TPlanning& P = Planning(e.range(0));
  Verifier(P.Multiples, SujetOccupation(P), ReferenceOccupation(P));
  Mesurer(e, P.Multiples, SujetOccupation(P));
}
void Reference_OccupationSalleMultiple(benchmark::State& e) {
  const TPlanning& P = Planning(e.range(0));
  Mesurer(e, P.Multiples, ReferenceOccupation(P));
}

// The part of both sides that is the answer itself: the kept answer's 52 rows emptied and zeroed again, per multiple
// room, nothing counted. The query's ratio to its scan cannot go below this one's.
void Plancher_OccupationSalleMultiple(benchmark::State& e) {
  const TPlanning& P = Planning(e.range(0));
  const auto places = static_cast<size_t>(P.Base->ParametresTemps->NombrePlacesSemaine());
  Mesurer(e, P.Multiples, [&, o = TypeOccupationSalle()](uint32_t) mutable -> const TypeOccupationSalle& {
    o.resize(52);
    for (std::vector<int32_t>& ligne : o) ligne.clear();
    for (std::vector<int32_t>& ligne : o) ligne.assign(places, 0);
    return o;
  });
}

void Sujet_SitesDeCoursParSalles(benchmark::State& e) {
  const TPlanning& P = Planning(e.range(0));
  Verifier(P.TousCours, SujetSitesParSalles(P), [&](uint32_t c) { return ScanSitesParSalles(P, c, Semaines10a20); });
  Mesurer(e, P.TousCours, SujetSitesParSalles(P));
}
void Reference_SitesDeCoursParSalles(benchmark::State& e) {
  const TPlanning& P = Planning(e.range(0));
  Mesurer(e, P.TousCours, [&](uint32_t c) { return ScanSitesParSalles(P, c, Semaines10a20); });
}

void Tailles(benchmark::internal::Benchmark* b) {
  for (int64_t n : {500, 2'000, 8'000}) b->Arg(n);
  b->ArgName("cours")->Repetitions(3)->DisplayAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
}

#define KORVO_MESURE(nom)                                      \
  BENCHMARK(Sujet_##nom)->Name("Sujet/" #nom)->Apply(Tailles); \
  BENCHMARK(Reference_##nom)->Name("Reference/" #nom)->Apply(Tailles);

KORVO_MESURE(ListeCoursEtDomainesDeRessource)
KORVO_MESURE(RessourcesDeCoursSurDomaine)
KORVO_MESURE(ElevesDeRessourceSurDomaine)
KORVO_MESURE(ElevesEnCommunSurDomaine)
KORVO_MESURE(OccupationSalleMultiple)
BENCHMARK(Plancher_OccupationSalleMultiple)->Name("Plancher/OccupationSalleMultiple")->Apply(Tailles);
KORVO_MESURE(SitesDeCoursParSalles)

}  // namespace

// The benchmark's thread is the main thread of the planning bases it builds.
int main(int argc, char** argv) {
  korvo::InitialiserFondation();
  korvo::plateforme::EnregistrerThreadPrincipal();
  korvo::InitialiserRequetesPlanning();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  Plannings().clear();
  korvo::FinaliserFondation();
  return 0;
}
