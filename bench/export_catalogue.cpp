// The course table of a generated planning exported through the planning base's catalogue, 10,000 and 100,000 rows.
// ExportCatalogue: the table chosen by the catalogue view as the automatic export does, its target made by the target
// view (delimited text, tab, UTF-8, no header, one row per occurrence), seven fields (line number, date, day, start and
// end hours, subject name and code) written into a memory stream (Sujet), against a plain loop over the same courses
// and weeks formatting the same values from the same tables and display routines (a course's own once per course)
// into one buffer written once into a memory stream (Reference). The planning's profile is scaled to the row count (its
// courses' weeks counted once on a small planning); the two outputs are compared once before timing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BaseEnCoursEssai.h"
#include "CommunProduits/ImportExport/ChampsDatesListesFamilles.h"
#include "Librairies/LibrairiesKorvo/Flux.h"
#include "Librairies/LibrairiesKorvo/Fondation.h"
#include "planning/genplanning/GenerateurPlanning.h"
#include "planning/importexport/PlanningImportExport.h"
#include "planning/importexport/SupImportExportBaseZK.h"
#include "planning/importexport/SupImportExportCours.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_LibelleHeure.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_Matiere.h"
#include "platform/ThreadPrincipal.h"
#include "serialisation/Valeurs/SupJour.h"

namespace {

using namespace korvo;

// The courses the export lists (not a parent course, some week in 1 to 52), in number order.
std::vector<uint32_t> CoursExportes(const TBaseXiZK& ABase) {
  std::vector<uint32_t> numeros = ABase.XiCours->Numeros().Items();
  std::sort(numeros.begin(), numeros.end());
  std::vector<uint32_t> cours;
  for (uint32_t n : numeros) {
    const TypeCours* c = ABase.XiCours->Contenu(n);
    if (c && c->ParenteCours != CoursPere && !(SemainesCoursExport(*c) * TypeDomaine::Intervalle(1, 52)).EstVide())
      cours.push_back(n);
  }
  return cours;
}

int64_t Lignes(const TBaseXiZK& ABase) {
  int64_t lignes = 0;
  for (uint32_t n : CoursExportes(ABase))
    lignes += (SemainesCoursExport(*ABase.XiCours->Contenu(n)) * TypeDomaine::Intervalle(1, 52)).NombreSemaines();
  return lignes;
}

std::unique_ptr<TBaseXiZK> Generer(int32_t ACours) {
  auto base = TBaseXiZK::Construire("Banc", TRef<IGestionUtilisateurConnecte>());
  GenererPlanning(*base, TProfilPlanning::Echelle(ACours));
  return base;
}

struct TPlanning {
  explicit TPlanning(int64_t ALignes) {
    // The rows per course of the profile, from a small planning of it.
    const int32_t essai = 300;
    const double parCours = static_cast<double>(Lignes(*Generer(essai))) / essai;
    Base = Generer(std::max<int32_t>(150, static_cast<int32_t>(static_cast<double>(ALignes) / parCours)));
    NombreLignes = Lignes(*Base);
    EnCours = std::make_unique<tests::TBaseEnCours>(*Base);
    TContexteCatalogueZK contexte;
    Vue = std::make_unique<TViewExportBaseZK>(true, contexte);
    if (!Vue->SetTableActivePourExportAutomatique(teaCours)) std::abort();
    TViewImportExportTable& vue = *Vue->ViewTable();
    vue.SetChoixTous(false);
    for (const char* nom : {"NUMERO", "DTDEBUT", "JOUR", "HRDEBUT", "HRFIN", "NOM_MAT", "Code_MAT"})
      vue.SetExportChampParNom(Vue->Table()->GetPathChampParNomRef(nom));
    Cible.SetFormatExport(TypeCibleExport::tceTexteAvecSeparateur);
    Cible.SetSeparateur(u'\t');
    Cible.SetAvecEntete(false);
    Cible.SetEncodage(TEF_Utf8);
    Cible.OptionsFormatZK().DetailParSeance = true;
  }

  std::unique_ptr<TBaseXiZK> Base;
  int64_t NombreLignes = 0;
  std::unique_ptr<tests::TBaseEnCours> EnCours;
  std::unique_ptr<TViewExportBaseZK> Vue;
  TViewExportCibleZK Cible;
};

std::map<int64_t, std::unique_ptr<TPlanning>>& Plannings() {
  static std::map<int64_t, std::unique_ptr<TPlanning>> plannings;
  return plannings;
}

TPlanning& Planning(int64_t ALignes) {
  auto& p = Plannings()[ALignes];
  if (!p) p = std::make_unique<TPlanning>(ALignes);
  return *p;
}

std::unique_ptr<TMemoryStream> Sujet(TPlanning& AP) {
  auto flux = std::make_unique<TMemoryStream>();
  {
    std::unique_ptr<TCibleExport> cible = AP.Cible.InitCibleExport(*flux, *AP.Vue->ViewTable(), false);
    std::unique_ptr<TCorrespondanceExport> correspondance = AP.Vue->CreerCorrespondanceExport();
    AP.Vue->ExportTableCourante()->LancerExport(*cible, *correspondance, {}, nullptr);
  }
  return flux;
}

// The hour label with every blank turned into "0", as the export shows it.
void Horaire(std::string& ATexte, const TBaseXiZK& ABase, TypePositionPlage APosition, int32_t APlace) {
  const size_t debut = ATexte.size();
  ATexte += ABase.ParametresLibelleHeure->GetHoraire(APosition, APlace);
  std::replace(ATexte.begin() + static_cast<std::ptrdiff_t>(debut), ATexte.end(), ' ', '0');
}

std::unique_ptr<TMemoryStream> Reference(const TPlanning& AP) {
  const TBaseXiZK& b = *AP.Base;
  const TParametresTemps& temps = *b.ParametresTemps;
  const TDateTime premiere = temps.GetPremiereDate();
  const int32_t placesParJour = temps.GetPlacesParJour();
  const int32_t placesParSemaine = temps.GetPlacesParSemaine();
  const int32_t premierJour = temps.GetJoursOuvres().RecupererLePremierJourOuvre();
  // The UTF-8 byte-order mark the text target writes first.
  std::string texte = "\xEF\xBB\xBF";
  texte.reserve(static_cast<size_t>(AP.NombreLignes) * 64);
  char numero[32];
  std::string suite;
  int32_t indice = 0;
  for (uint32_t n : CoursExportes(b)) {
    ++indice;
    const TypeCours& c = *b.XiCours->Contenu(n);
    const TypeMatiere* m = c.NumeroMatiere ? b.XiMatiere->Contenu(c.NumeroMatiere) : nullptr;
    const bool place = placesParJour > 0 && c.Place >= 0 && c.Place < placesParSemaine;
    const int32_t jour =
        place ? temps.GetJoursOuvres().IJourDansLaGrilleEnIJourZK(c.Place / placesParJour) : premierJour;
    // What follows the date is the course's own: formatted once, written at each of its weeks.
    suite.clear();
    if (place) {
      suite += TJourZK::JourToStr(jour, true, false, true);
      suite += '\t';
      Horaire(suite, b, H_Debut, c.Place % placesParJour);
      suite += '\t';
      Horaire(suite, b, H_Fin, c.Place % placesParJour + c.Duree - 1);
    } else {
      suite += "\t\t";
    }
    // The subject's sub-fields in their field's order: its name, then its code.
    suite += '\t';
    if (m) suite += m->Libelle;
    suite += '\t';
    if (m) suite += m->CodeMatiere;
    suite += "\r\n";
    int32_t seance = 0;
    for (int32_t semaine : (SemainesCoursExport(c) * TypeDomaine::Intervalle(1, 52)).ToDynArray()) {
      std::snprintf(numero, sizeof numero, "%d.%02d\t", indice, ++seance);
      texte += numero;
      texte += DateEnTexte(TJourZK::DateDuJourZKEtDeLaSemaineNumero(premiere, jour, semaine));
      texte += '\t';
      texte += suite;
    }
  }
  auto flux = std::make_unique<TMemoryStream>();
  flux->WriteBuffer(texte.data(), static_cast<int64_t>(texte.size()));
  return flux;
}

std::string Octets(TMemoryStream& AFlux) {
  return std::string(reinterpret_cast<const char*>(AFlux.Memory()), static_cast<size_t>(AFlux.GetSize()));
}

void Verifier(TPlanning& AP) {
  static std::map<int64_t, bool> verifies;
  if (verifies[AP.NombreLignes]) return;
  const std::string sujet = Octets(*Sujet(AP)), reference = Octets(*Reference(AP));
  if (sujet != reference) {
    size_t i = 0;
    while (i < sujet.size() && i < reference.size() && sujet[i] == reference[i]) ++i;
    const size_t debut = i > 80 ? i - 80 : 0;
    std::fprintf(stderr, "export_catalogue: the two outputs differ at byte %zu of %zu/%zu\nsujet: %s\nreference: %s\n",
                 i, sujet.size(), reference.size(), sujet.substr(debut, 160).c_str(),
                 reference.substr(debut, 160).c_str());
    std::abort();
  }
  verifies[AP.NombreLignes] = true;
}

void Sujet_ExportCatalogue(benchmark::State& AEtat) {
  TPlanning& p = Planning(AEtat.range(0));
  Verifier(p);
  for (auto _ : AEtat) benchmark::DoNotOptimize(Sujet(p));
  AEtat.counters["lignes"] = static_cast<double>(p.NombreLignes);
  AEtat.SetItemsProcessed(AEtat.iterations() * p.NombreLignes);
}

void Reference_ExportCatalogue(benchmark::State& AEtat) {
  TPlanning& p = Planning(AEtat.range(0));
  Verifier(p);
  for (auto _ : AEtat) benchmark::DoNotOptimize(Reference(p));
  AEtat.counters["lignes"] = static_cast<double>(p.NombreLignes);
  AEtat.SetItemsProcessed(AEtat.iterations() * p.NombreLignes);
}

BENCHMARK(Sujet_ExportCatalogue)
    ->Name("Sujet/ExportCatalogue")
    ->Arg(10'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Reference_ExportCatalogue)
    ->Name("Reference/ExportCatalogue")
    ->Arg(10'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond);

}  // namespace

// The benchmark's thread is the main thread of the planning bases it builds.
int main(int argc, char** argv) {
  korvo::InitialiserFondation();
  korvo::plateforme::EnregistrerThreadPrincipal();
  korvo::InitialiserPlanningImportExport();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  Plannings().clear();
  korvo::FinaliserFondation();
  return 0;
}
