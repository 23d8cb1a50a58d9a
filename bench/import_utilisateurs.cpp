// The user import. Import: a ";"-separated text of new users (civility, name, first name, login) read through the
// text source and imported by the user import table into a fresh user base with its local services, each row
// looked up by name and login and then created (Sujet), against the same users created by direct calls of the user
// service (creation, potential-administrator flag, civility) from the same rows already split (Reference).
// 1,000 and 10,000 rows; a fresh base for every run, made outside the timing.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BaseUTIEssai.h"
#include "CommunProduits/ImportExport/ImportExportTxt.h"
#include "DossierTemporaire.h"
#include "Librairies/LibrairiesKorvo/Encodage.h"
#include "Librairies/LibrairiesKorvo/Flux.h"
#include "ServeurGraphique/ImportUtilisateurs/SupImportUtilisateurs.h"
#include "planning/importexport/SupImportExportOptionsZK.h"

namespace {

using namespace korvo;
using namespace korvo::tests;

struct TLigne {
  std::string Civ, Nom, Prenom, Login;
};

const std::vector<TLigne>& Lignes(int64_t N) {
  static std::map<int64_t, std::vector<TLigne>> lignes;
  std::vector<TLigne>& l = lignes[N];
  if (!l.empty()) return l;
  for (int64_t i = 0; i < N; ++i)
    l.push_back({i % 2 ? "M." : "Mme", "Nom" + std::to_string(i), "Prenom" + std::to_string(i % 97),
                 "login" + std::to_string(i)});
  return l;
}

const std::string& Texte(int64_t N) {
  static std::map<int64_t, std::string> textes;
  std::string& t = textes[N];
  if (!t.empty()) return t;
  for (const TLigne& l : Lignes(N)) t += l.Civ + ";" + l.Nom + ";" + l.Prenom + ";" + l.Login + "\r\n";
  return t;
}

struct TBase {
  DossierTemporaire Dossier;
  TCleInstallationEssai Cle{Dossier.Chemin()};
  TBaseUTIEssai Base;
  TBase() { Base->CreerArticlesInitiaux(false); }
};

void Sujet(benchmark::State& state) {
  const int64_t n = state.range(0);
  const std::string& texte = Texte(n);
  for (auto _ : state) {
    state.PauseTiming();
    auto base = std::make_unique<TBase>();
    TImportUtilisateurs table(base->Base.Xi.get());
    table.Construire();
    TCorrespondanceImport corresp;
    const char* champs[] = {"Civ", "Nom", "Prenom", "Login"};
    for (int i = 0; i < 4; ++i) corresp.Associer(std::to_string(i + 1), table.ChercherChampParNomRef(champs[i]));
    TMemoryStream flux;
    flux.WriteBuffer(texte.data(), static_cast<int64_t>(texte.size()));
    flux.SetPosition(0);
    TOptionsFormatImportZK options;
    state.ResumeTiming();
    TSourceImportTxt source(flux, u';', 0, &options, &TEncodage::UTF8());
    const int32_t acceptees = table.LancerImport(source, corresp, {});
    state.PauseTiming();
    if (acceptees != n) state.SkipWithError("lignes refusées");
    base.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * n);
}

void Reference(benchmark::State& state) {
  const int64_t n = state.range(0);
  const std::vector<TLigne>& lignes = Lignes(n);
  for (auto _ : state) {
    state.PauseTiming();
    auto base = std::make_unique<TBase>();
    TRef<IServiceUtilisateur> service = base->Base.Service<IServiceUtilisateur>();
    state.ResumeTiming();
    for (const TLigne& l : lignes) {
      uint32_t numero = 0;
      service->Creer("", l.Nom, l.Prenom, TypeLoginChiffre::De(l.Login), GU_Standard, numero);
      service->ModifierAdminPotentiel(numero, false);
      service->ModifierCivilite(numero, l.Civ);
    }
    state.PauseTiming();
    base.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * n);
}

void Tailles(benchmark::internal::Benchmark* b) {
  for (int64_t n : {1'000, 10'000}) b->Arg(n);
  b->Repetitions(3)->DisplayAggregatesOnly(true)->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK(Reference)->Name("Reference/Import")->Apply(Tailles);
BENCHMARK(Sujet)->Name("Sujet/Import")->Apply(Tailles);

BENCHMARK_MAIN();
