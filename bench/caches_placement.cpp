// The placement engine's per-base caches on the generated planning (evaluation profile at 500, 2,000 and 8,000
// courses): whether two classes or parts are linked, and the weeks with students in common on two days, answered by
// a warm cache against the same answers computed the obvious way (a scan of the part-links rows and the student
// queries; the student queries week by week) in the same run, checked equal before timing; and the full
// computations of the links and of the head counts, with the memory their tables hold.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Librairies/LibrairiesKorvo/Fondation.h"
#include "MemoireResidente.h"
#include "planning/evaluation/CacheElevesEnCommun.h"
#include "planning/evaluation/CacheLiens.h"
#include "planning/genplanning/GenerateurPlanning.h"
#include "planning/requetes/EffectifCalcule.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/requetes/RequetesClasses.h"
#include "planning/requetes/RequetesEleves.h"
#include "planning/requetes/RequetesRessources.h"
#include "planning/schema/ParametresZK_Configuration.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_LiensPartie.h"
#include "planning/schema/TableZK_RelationRessourceEleve.h"
#include "planning/schema/TableZK_Ressource.h"
#include "platform/ThreadPrincipal.h"

namespace {

using namespace korvo;

struct TQuestion {
  uint32_t A, B;
  TypeJourZK J1, J2;
};

// A generated planning (students also link classes), its served caches and the questions asked: 400 pairs of
// classes and parts, about half of them with a student in common.
struct TPlanning {
  explicit TPlanning(int32_t ACours) : Base(TBaseXiZK::Construire("Banc", TRef<IGestionUtilisateurConnecte>())) {
    GenererPlanning(*Base, TProfilPlanning::Echelle(ACours));
    Base->ParametresConfiguration->SetGestionParEleves(true);
    Base->ParametresConfiguration->SetLienSelonElevesAutresClasses(true);
    R = RequetesZK(*Base);
    Liens = TCacheLiens::Creer(nullptr, *Base, nullptr);
    ElevesEnCommun = TCacheElevesEnCommun::Creer(nullptr, *Base, nullptr);
    std::vector<uint32_t> parties;
    for (uint32_t n : *Base->XiRessource)
      if (const auto g = Base->XiRessource->GetGenre(n); g == TypeGenreRessource::Classe || g == TD)
        parties.push_back(n);
    for (uint32_t n : *Base->XiLiensPartie) Lignes.push_back(*Base->XiLiensPartie->Contenu(n));
    const size_t n = parties.size();
    for (size_t i = 0; Questions.size() < 400 && i < 4 * n; ++i) {
      const uint32_t a = parties[(i * 7) % n];
      // Even questions: a resource sharing a student with a (its class or a part of it), odd ones: any other.
      uint32_t b = parties[(i * 13 + 5) % n];
      if (i % 2 == 0) {
        const std::vector<uint32_t> eleves = Base->XiRelationRessourceEleve->EnsembleElevesDeRessource(a);
        if (eleves.empty()) continue;
        const std::vector<uint32_t> siennes =
            Base->XiRelationRessourceEleve->ListeRessourcesDeEleve(eleves[i % eleves.size()], 12);
        if (siennes.size() < 2) continue;
        b = siennes[i % siennes.size()] == a ? siennes[(i + 1) % siennes.size()] : siennes[i % siennes.size()];
      }
      if (a == b) continue;
      Questions.push_back({a, b, static_cast<TypeJourZK>(1 + i % 5), static_cast<TypeJourZK>(1 + (i / 5) % 5)});
    }
    Liens->ActualiserTout();
  }
  std::unique_ptr<TBaseXiZK> Base;
  TRequetesZK* R = nullptr;
  TCacheLiens* Liens = nullptr;
  TCacheElevesEnCommun* ElevesEnCommun = nullptr;
  std::vector<TypeLiensPartie> Lignes;
  std::vector<TQuestion> Questions;
};

std::map<int64_t, std::unique_ptr<TPlanning>>& Plannings() {
  static std::map<int64_t, std::unique_ptr<TPlanning>> plannings;
  return plannings;
}

TPlanning& Planning(int64_t ACours) {
  auto& p = Plannings()[ACours];
  if (!p) p = std::make_unique<TPlanning>(static_cast<int32_t>(ACours));
  return *p;
}

// ---- The obvious way ----

bool LieesEvident(const TPlanning& P, uint32_t A, uint32_t B) {
  const TRequetesRessources& ressources = *P.R->Ressources;
  const bool gestion = P.Base->ParametresConfiguration->GetGestionParEleves();
  for (const TypeLiensPartie& l : P.Lignes)
    if (((l.NumeroRessource1 == A && l.NumeroRessource2 == B) ||
         (l.NumeroRessource1 == B && l.NumeroRessource2 == A)) &&
        (gestion || ressources.RessourceMere(A) == ressources.RessourceMere(B)))
      return true;
  const auto genre = [&](uint32_t r) { return P.Base->XiRessource->GetGenre(r); };
  const auto classeOuPartie = [&](uint32_t r) { return genre(r) == TypeGenreRessource::Classe || genre(r) == TD; };
  if (!gestion || !classeOuPartie(A) || !classeOuPartie(B)) return false;
  if (ressources.RessourceMere(A) == B || ressources.RessourceMere(B) == A) return false;
  const uint32_t classe = genre(A) == TypeGenreRessource::Classe ? A : ressources.RessourceMere(A);
  const std::vector<uint32_t> parties = P.R->Classes->PartiesDeClasse(classe);
  if (std::find(parties.begin(), parties.end(), B) != parties.end()) {
    if (!P.Base->XiRessource->Contenu(classe)->LiensSelonEleves) return false;
  } else if (!P.Base->ParametresConfiguration->GetLienSelonElevesAutresClasses()) {
    return false;
  }
  return P.R->Eleves->ExisteEleveEnCommun(std::min(A, B), std::max(A, B), 0);
}

TypeDomaine SemainesEvident(const TPlanning& P, const TQuestion& Q) {
  const std::vector<uint32_t> eleves = P.R->Eleves->ElevesEnCommun(Q.A, Q.B);
  const TDateTime premiere = P.Base->ParametresTemps->GetPremiereDate();
  TypeDomaine d;
  if (eleves.empty()) return d;
  for (int32_t w = 1; w <= NombreSemainesAnnee; ++w) {
    const TDateTime d1 = TJourZK::DateDuJourZKEtDeLaSemaineNumero(premiere, Q.J1, w);
    const TDateTime d2 = TJourZK::DateDuJourZKEtDeLaSemaineNumero(premiere, Q.J2, w);
    for (uint32_t e : eleves)
      if (P.R->Eleves->EleveDansRessourceALaDate(e, Q.A, d1) && P.R->Eleves->EleveDansRessourceALaDate(e, Q.B, d2)) {
        d.AjouterSemaine(w);
        break;
      }
  }
  return d;
}

// ---- Measures ----

template <class F>
void Mesurer(benchmark::State& AEtat, const TPlanning& P, F&& AFaire) {
  for (auto _ : AEtat)
    for (const TQuestion& q : P.Questions) benchmark::DoNotOptimize(AFaire(q));
  AEtat.SetItemsProcessed(static_cast<int64_t>(AEtat.iterations()) * static_cast<int64_t>(P.Questions.size()));
}

void Sujet_LesRessourcesSuivantesSontLiees(benchmark::State& e) {
  TPlanning& P = Planning(e.range(0));
  int64_t liees = 0;
  for (const TQuestion& q : P.Questions) {
    const bool r = P.Liens->LesRessourcesSuivantesSontLiees(q.A, q.B);
    if (r != LieesEvident(P, q.A, q.B)) throw std::runtime_error("the cache and the scan differ");
    liees += r;
  }
  e.counters["liees"] = static_cast<double>(liees);
  Mesurer(e, P, [&](const TQuestion& q) { return P.Liens->LesRessourcesSuivantesSontLiees(q.A, q.B); });
}
void Reference_LesRessourcesSuivantesSontLiees(benchmark::State& e) {
  const TPlanning& P = Planning(e.range(0));
  Mesurer(e, P, [&](const TQuestion& q) { return LieesEvident(P, q.A, q.B); });
}

void Sujet_GetDomaineAvecEtudiantsEnCommun(benchmark::State& e) {
  TPlanning& P = Planning(e.range(0));
  int64_t avecSemaines = 0;
  for (const TQuestion& q : P.Questions) {
    const TypeDomaine d = P.ElevesEnCommun->GetDomaineAvecEtudiantsEnCommun(q.A, q.J1, q.B, q.J2);
    if (d != SemainesEvident(P, q)) throw std::runtime_error("the cache and the student queries differ");
    avecSemaines += !d.EstVide();
  }
  e.counters["avec_semaines"] = static_cast<double>(avecSemaines);
  Mesurer(e, P,
          [&](const TQuestion& q) { return P.ElevesEnCommun->GetDomaineAvecEtudiantsEnCommun(q.A, q.J1, q.B, q.J2); });
}
void Reference_GetDomaineAvecEtudiantsEnCommun(benchmark::State& e) {
  const TPlanning& P = Planning(e.range(0));
  Mesurer(e, P, [&](const TQuestion& q) { return SemainesEvident(P, q); });
}

// Full computations, with the bytes their tables hold once built (resident memory after less before).
void Calcul_LiensComplets(benchmark::State& e) {
  TPlanning& P = Planning(e.range(0));
  size_t octets = 0;
  for (auto _ : e) {
    e.PauseTiming();
    std::unique_ptr<TXiLiensCalcules> liens;
    const size_t avant = bench::OctetsResidents();
    e.ResumeTiming();
    liens.reset(Creer<TXiLiensCalcules>(*P.Base).release());
    liens->RecalculerTout();
    e.PauseTiming();
    octets = bench::OctetsResidents() - std::min(avant, bench::OctetsResidents());
    e.counters["liens"] = static_cast<double>(liens->Nombre());
    liens.reset();
    e.ResumeTiming();
  }
  e.counters["octets"] = static_cast<double>(octets);
}
void Calcul_EffectifsComplets(benchmark::State& e) {
  TPlanning& P = Planning(e.range(0));
  const std::vector<uint32_t> relations = P.Base->XiRelationRessourceEleve->Numeros().Items();
  size_t octets = 0;
  for (auto _ : e) {
    e.PauseTiming();
    std::unique_ptr<TXiEffectifCalcule> effectifs;
    const size_t avant = bench::OctetsResidents();
    e.ResumeTiming();
    effectifs.reset(Creer<TXiEffectifCalcule>(*P.Base).release());
    effectifs->RecalculerTout(relations);
    e.PauseTiming();
    octets = bench::OctetsResidents() - std::min(avant, bench::OctetsResidents());
    e.counters["periodes"] = static_cast<double>(effectifs->Nombre());
    effectifs.reset();
    e.ResumeTiming();
  }
  e.counters["octets"] = static_cast<double>(octets);
}

void Tailles(benchmark::internal::Benchmark* b) {
  for (int64_t n : {500, 2'000, 8'000}) b->Arg(n);
  b->ArgName("cours")->Repetitions(3)->DisplayAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
}

#define KORVO_MESURE(nom)                                      \
  BENCHMARK(Sujet_##nom)->Name("Sujet/" #nom)->Apply(Tailles); \
  BENCHMARK(Reference_##nom)->Name("Reference/" #nom)->Apply(Tailles);

KORVO_MESURE(LesRessourcesSuivantesSontLiees)
KORVO_MESURE(GetDomaineAvecEtudiantsEnCommun)
BENCHMARK(Calcul_LiensComplets)->Name("Calcul/LiensComplets")->Apply(Tailles);
BENCHMARK(Calcul_EffectifsComplets)->Name("Calcul/EffectifsComplets")->Apply(Tailles);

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
