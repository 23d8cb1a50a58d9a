// Delimited text import and export. ImportTexte: a file of six columns (integer, string, real, date, boolean, list)
// read through the text source and the import run into a table that keeps the tuples (Sujet), against the same file
// split on ";" with quotes and converted with from_chars into a vector (Reference). ExportTexte: the same rows
// written through the delimited target (Sujet), against a plain formatted write of the same lines (Reference).
// 10,000 and 100,000 rows. Both sides run with malloc keeping what it is given back (no trimming, no separate mappings
// below 32 MB): otherwise whichever side runs first pays the page faults of a heap still adjusting its thresholds,
// and the other side inherits the warm heap.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "CommunProduits/ImportExport/ChampsDatesListesFamilles.h"
#include "CommunProduits/ImportExport/ImportExportTxt.h"
#include "TasGardant.h"

namespace {

using namespace korvo;

struct TTuple {
  int32_t Entier = 0;
  std::string Chaine;
  double Reel = 0;
  int32_t Jour = 0, Mois = 0, Annee = 0;
  bool Booleen = false;
  std::vector<std::string> Liste;
};

std::string Nom(int64_t i) { return i % 10 == 0 ? "Nom; " + std::to_string(i) : "Nom " + std::to_string(i); }

// The file: a header line, then one line per row, UTF-8 with its mark.
const std::string& Fichier(int64_t ALignes) {
  static std::map<int64_t, std::string> fichiers;
  std::string& f = fichiers[ALignes];
  if (!f.empty()) return f;
  f = "\xEF\xBB\xBF"
      "Entier;Chaine;Reel;Date;Booleen;Liste\r\n";
  char ligne[160];
  for (int64_t i = 0; i < ALignes; ++i) {
    const std::string nom = Nom(i);
    const std::string chaine = nom.find(';') != std::string::npos ? "\"" + nom + "\"" : nom;
    std::snprintf(ligne, sizeof ligne, "%lld;%s;%lld,%02lld;%02lld/%02lld/%04lld;%s;\"a%lld;b;c\"\r\n",
                  static_cast<long long>(i), chaine.c_str(), static_cast<long long>(i % 1000),
                  static_cast<long long>(i % 100), static_cast<long long>(i % 28 + 1),
                  static_cast<long long>(i % 12 + 1), static_cast<long long>(2000 + i % 30), i % 2 ? "O" : "N",
                  static_cast<long long>(i % 7));
    f += ligne;
  }
  return f;
}

class TImportBench : public TImport {
 public:
  TImportBench() { Construire(); }
  void DeclarerChamps() override {
    AjouterChamp(std::make_unique<TChampImportInteger>("ENTIER", false));
    AjouterChamp(std::make_unique<TChampImportString>("CHAINE", false));
    AjouterChamp(std::make_unique<TChampImportDouble>("REEL", false, 1e9, 0));
    AjouterChamp(std::make_unique<TChampImportDate>("DATE", false));
    AjouterChamp(std::make_unique<TChampImportBoolean>("BOOLEEN", false));
    AjouterChamp(std::make_unique<TChampImportListe>("LISTE", false));
  }
  void InitialiserImport(TCorrespondanceImport&) override { Tuples.clear(); }
  void ValiderEtTransfererImport(const TypeHandlerImportExport&, TCorrespondanceImport&) override {}
  bool ValiderTuple(int32_t, TCorrespondanceImport&, const TypeHandlerImportExport&) override {
    TTuple t;
    t.Entier = static_cast<TChampImportInteger*>(GetChamp(0))->Val();
    t.Chaine = static_cast<TChampImportString*>(GetChamp(1))->Val();
    t.Reel = static_cast<TChampImportDouble*>(GetChamp(2))->Val();
    t.Jour = static_cast<int32_t>(static_cast<TChampImportDate*>(GetChamp(3))->Val());
    t.Booleen = static_cast<TChampImportBoolean*>(GetChamp(4))->Val();
    t.Liste = static_cast<TChampImportListe*>(GetChamp(5))->Valeurs();
    Tuples.push_back(std::move(t));
    return true;
  }
  std::vector<TTuple> Tuples;
};

void Sujet_ImportTexte(benchmark::State& state) {
  const std::string& fichier = Fichier(state.range(0));
  for (auto _ : state) {
    TMemoryStream flux(reinterpret_cast<const uint8_t*>(fichier.data()), static_cast<int64_t>(fichier.size()));
    TSourceImportTxt source(flux, u';', 1, nullptr);
    TImportBench import;
    TCorrespondanceImport corresp;
    source.InitialiserCorrespondance(corresp);
    for (int32_t i = 0; i < 6; ++i) corresp.Associer(std::to_string(i + 1), import.GetChamp(i));
    int32_t erreurs = 0;
    const int32_t n = import.LancerImport(source, corresp, [&](auto...) { ++erreurs; });
    if (n != state.range(0) || erreurs != 0) state.SkipWithError("import incomplet");
    benchmark::DoNotOptimize(import.Tuples.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Splits a line on ";" with quotes (doubled quotes inside).
void Decouper(std::string_view ALigne, std::vector<std::string>& AChamps) {
  AChamps.clear();
  size_t i = 0;
  while (true) {
    std::string champ;
    if (i < ALigne.size() && ALigne[i] == '"') {
      ++i;
      while (i < ALigne.size()) {
        if (ALigne[i] == '"') {
          if (i + 1 < ALigne.size() && ALigne[i + 1] == '"') {
            champ += '"';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        champ += ALigne[i++];
      }
    } else {
      const size_t fin = std::min(ALigne.find(';', i), ALigne.size());
      champ.assign(ALigne.substr(i, fin - i));
      i = fin;
    }
    AChamps.push_back(std::move(champ));
    if (i >= ALigne.size()) return;
    ++i;
  }
}

void Reference_ImportTexte(benchmark::State& state) {
  const std::string& fichier = Fichier(state.range(0));
  for (auto _ : state) {
    std::vector<TTuple> tuples;
    std::vector<std::string> champs;
    std::string_view texte(fichier);
    texte.remove_prefix(3);
    bool entete = true;
    while (!texte.empty()) {
      const size_t fin = texte.find("\r\n");
      const std::string_view ligne = texte.substr(0, fin);
      texte.remove_prefix(fin == std::string_view::npos ? texte.size() : fin + 2);
      if (entete) {
        entete = false;
        continue;
      }
      Decouper(ligne, champs);
      TTuple t;
      std::from_chars(champs[0].data(), champs[0].data() + champs[0].size(), t.Entier);
      t.Chaine = champs[1];
      for (char& c : champs[2])
        if (c == ',') c = '.';
      std::from_chars(champs[2].data(), champs[2].data() + champs[2].size(), t.Reel);
      const char* d = champs[3].data();
      std::from_chars(d, d + 2, t.Jour);
      std::from_chars(d + 3, d + 5, t.Mois);
      std::from_chars(d + 6, d + 10, t.Annee);
      t.Booleen = champs[4] == "O";
      std::string_view liste(champs[5]);
      while (true) {
        const size_t p = liste.find(';');
        t.Liste.emplace_back(liste.substr(0, p));
        if (p == std::string_view::npos) break;
        liste.remove_prefix(p + 1);
      }
      tuples.push_back(std::move(t));
    }
    if (static_cast<int64_t>(tuples.size()) != state.range(0)) state.SkipWithError("lecture incomplète");
    benchmark::DoNotOptimize(tuples.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

class TExportBench : public TExport {
 public:
  explicit TExportBench(int64_t ALignes) : Lignes(ALignes) {
    Construire();
    SetNombreTuple(-1);
  }
  void DeclarerChamps() override {
    AjouterChamp(std::make_unique<TChampExportInteger>("ENTIER", "Entier", false));
    AjouterChamp(std::make_unique<TChampExportString>("CHAINE", "Chaine", false));
    AjouterChamp(std::make_unique<TChampExportDouble>("REEL", "Reel", false));
    AjouterChamp(std::make_unique<TChampExportDate>("DATE", "Date", false));
    AjouterChamp(std::make_unique<TChampExportBoolean>("BOOLEEN", "Booleen", false));
    AjouterChamp(std::make_unique<TChampExportString>("LISTE", "Liste", false));
  }
  void InitialiserExport(TCibleExport&) override { Courante = 0; }
  bool ProchainTupleExport(TCibleExport&, TCorrespondanceExport&) override {
    if (Courante >= Lignes) return false;
    const int64_t i = Courante++;
    static_cast<TChampExportInteger*>(GetChamp(0))->SetVal(static_cast<int32_t>(i));
    static_cast<TChampExportString*>(GetChamp(1))->SetVal(Nom(i));
    static_cast<TChampExportDouble*>(GetChamp(2))->SetVal(static_cast<double>(i % 1000) + 0.25);
    static_cast<TChampExportDate*>(GetChamp(3))->SetVal(36526.0 + static_cast<double>(i % 10000));
    static_cast<TChampExportBoolean*>(GetChamp(4))->SetVal(i % 2);
    static_cast<TChampExportString*>(GetChamp(5))->SetVal("a" + std::to_string(i % 7) + ";b;c");
    return true;
  }
  int64_t Lignes;
  int64_t Courante = 0;
};

void Sujet_ExportTexte(benchmark::State& state) {
  for (auto _ : state) {
    TMemoryStream flux;
    TExportBench exp(state.range(0));
    TCorrespondanceExport corresp("Bench");
    for (int32_t i = 0; i < exp.GetNbChamps(); ++i) corresp.AjouterChampAExporter(exp.GetChamp(i));
    TCibleExportTxt cible(flux, TEncodage::UTF8AvecBom(), u';', nullptr);
    cible.SetAvecEntete(true);
    if (exp.LancerExport(cible, corresp, {}, nullptr) != state.range(0)) state.SkipWithError("export incomplet");
    benchmark::DoNotOptimize(flux.Memory());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void Reference_ExportTexte(benchmark::State& state) {
  for (auto _ : state) {
    std::string texte =
        "\xEF\xBB\xBF"
        "Entier;Chaine;Reel;Date;Booleen;Liste\r\n";
    char ligne[160];
    for (int64_t i = 0; i < state.range(0); ++i) {
      const std::string nom = Nom(i);
      const std::string chaine = nom.find(';') != std::string::npos ? "\"" + nom + "\"" : nom;
      const int n =
          std::snprintf(ligne, sizeof ligne, "%lld;%s;%lld,25;%02lld/%02lld/%04lld;%s;\"a%lld;b;c\"\r\n",
                        static_cast<long long>(i), chaine.c_str(), static_cast<long long>(i % 1000),
                        static_cast<long long>(i % 28 + 1), static_cast<long long>(i % 12 + 1),
                        static_cast<long long>(2000 + i % 30), i % 2 ? "OUI" : "NON", static_cast<long long>(i % 7));
      texte.append(ligne, static_cast<size_t>(n));
    }
    benchmark::DoNotOptimize(texte.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(Sujet_ImportTexte)->Name("Sujet/ImportTexte")->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(Reference_ImportTexte)
    ->Name("Reference/ImportTexte")
    ->Arg(10'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Sujet_ExportTexte)->Name("Sujet/ExportTexte")->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(Reference_ExportTexte)->Name("Reference/ExportTexte")->Arg(100'000)->Unit(benchmark::kMillisecond);
int main(int argc, char** argv) { return korvo::bench::LancerBancsTasGardant(argc, argv); }
