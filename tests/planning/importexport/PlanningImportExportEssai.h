// A served planning base (PlanningServiEssai) for the import/export tests, made the base in use.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "BaseEnCoursEssai.h"
#include "BaseServicesEssai.h"
#include "CommunProduits/ImportExport/ImportAvecRapport.h"
#include "CommunProduits/ImportExport/ImportExport.h"
#include "CommunProduits/ImportExport/ImportExportTxt.h"
#include "DroitsProfilEssai.h"
#include "Librairies/LibrairiesKorvo/Flux.h"
#include "PlanningServiEssai.h"
#include "planning/genplanning/ConstructeurPlanning.h"
#include "planning/genplanning/GenerateurPlanning.h"
#include "planning/importexport/PlanningImportExport.h"
#include "planning/importexport/SupImportExportOptionsZK.h"
#include "planning/schema/BaseXiZK.h"

namespace korvo::tests {

class PlanningServi : public PlanningServiEssai {
 protected:
  PlanningServi() { Initialiser(); }
  explicit PlanningServi(const TProfilPlanning& AProfil) : PlanningServiEssai(AProfil) { Initialiser(); }
  ~PlanningServi() override { EnCours.reset(); }

  // The work in one transaction of the base, as an imported line runs.
  template <class F>
  auto Ligne(F&& AAppel) {
    decltype(AAppel()) resultat{};
    AppelEnTransaction(*Xi, [&] { resultat = AAppel(); });
    return resultat;
  }

  std::unique_ptr<TBaseEnCours> EnCours;

 private:
  void Initialiser() {
    InitialiserPlanningImportExport();
    EnCours = std::make_unique<TBaseEnCours>(*Xi);
  }
};

// Each exported tuple as the fields' texts, by field name (resource sub-columns by their own names).
class TCibleEssai : public TCibleExport {
 public:
  void InitialiserCible(TCorrespondanceExport& ACorresp) override { ACorresp.InitialiserArbre(Options); }
  void ExporterTuple(TCorrespondanceExport& ACorresp) override {
    std::map<std::string, std::string> tuple;
    ACorresp.InitialiserParcoursArbre();
    TChampExport* champ = nullptr;
    std::string valeur;
    while (ACorresp.GetNextDonneeExport(Options.TypeFormat, champ, valeur)) tuple[champ->Nom()] = valeur;
    ACorresp.FinaliserParcoursArbre();
    Tuples.push_back(std::move(tuple));
  }
  TOptionsFormatImportExport& GetOptionsFormat() override { return Options; }

  TOptionsFormatExportZK Options;
  std::vector<std::map<std::string, std::string>> Tuples;
};

// The outcome of a text file imported into the served planning.
struct TResultatImport {
  int32_t Acceptees = 0;
  std::vector<std::string> Erreurs;
  // The codes the error handler received, in order.
  std::vector<TypeCodeValidationImportExport> Codes;
  std::string Rapport;
};

// A TAB-separated text imported by that importer: the columns are the fields named, one value per column.
inline TResultatImport ImporterTexte(TImportAvecRapport& AImport, const std::vector<std::string>& AChamps,
                                     const std::vector<std::vector<std::string>>& ALignes, bool ASimulation = false,
                                     bool AAutoCorrection = false) {
  std::string texte;
  for (const auto& ligne : ALignes) {
    for (size_t i = 0; i < ligne.size(); ++i) texte += (i ? "\t" : "") + ligne[i];
    texte += "\r\n";
  }
  TMemoryStream flux;
  flux.WriteBuffer(texte.data(), static_cast<int64_t>(texte.size()));
  flux.SetPosition(0);
  TOptionsFormatImportZK options;
  TSourceImportTxt source(flux, u'\t', 0, &options, &TEncodage::UTF8());
  AImport.SetEnSimulation(ASimulation);
  TCorrespondanceImport corresp(AAutoCorrection);
  for (size_t i = 0; i < AChamps.size(); ++i) {
    TChampImportExport* champ = AImport.ChercherChampParNomRef(AChamps[i]);
    EXPECT_NE(champ, nullptr) << AChamps[i];
    corresp.Associer(std::to_string(i + 1), champ);
  }
  TResultatImport r;
  r.Acceptees = AImport.LancerImport(source, corresp,
                                     [&](TypeCodeValidationImportExport ACode, TObjet*, EExceptionImportExport* AErreur,
                                         int32_t, const std::vector<std::string>&) {
                                       r.Codes.push_back(ACode);
                                       if (AErreur) r.Erreurs.push_back(AErreur->what());
                                     });
  r.Rapport = AImport.RecupererRapportFinal();
  return r;
}

// The report's counts as they stand: (creations, modifications) by entity.
using TComptesRapport = std::map<std::string, std::pair<int32_t, int32_t>>;
inline TComptesRapport Comptes(const TImportAvecRapport& AImport) {
  TComptesRapport comptes;
  for (const auto& [entite, e] : AImport.EtatRapport()) comptes[entite] = {e.FNbCreation, e.FNbModification};
  return comptes;
}
// An entity's counts, (0, 0) when it was not counted.
inline std::pair<int32_t, int32_t> CompteDe(const TComptesRapport& AComptes, const std::string& AEntite) {
  const auto it = AComptes.find(AEntite);
  return it == AComptes.end() ? std::pair<int32_t, int32_t>{0, 0} : it->second;
}

// Every field and sub-field of the exporter (but those named in ASauf) exported to that target; its tuples.
inline std::vector<std::map<std::string, std::string>> ExporterTout(TExport& AExport, TCibleEssai& ACible,
                                                                    const std::set<std::string>& ASauf = {}) {
  TCorrespondanceExport corresp;
  std::function<void(TChampImportExport*)> ajouter = [&](TChampImportExport* AChamp) {
    if (ASauf.count(AChamp->Nom())) return;
    if (auto* champ = dynamic_cast<TChampExport*>(AChamp)) corresp.AjouterChampAExporter(champ);
    for (TChampImportExport* sous : AChamp->GetListeSousChamps()) ajouter(sous);
  };
  for (int32_t i = 0; i < AExport.GetNbChamps(); ++i) ajouter(AExport.GetChamp(i));
  AExport.LancerExport(ACible, corresp, {}, nullptr);
  return ACible.Tuples;
}

// The exported tuples as import lines: one column per (import field, export column) pair.
inline std::vector<std::vector<std::string>> LignesDe(
    const std::vector<std::map<std::string, std::string>>& ATuples,
    const std::vector<std::pair<std::string, std::string>>& AColonnes) {
  std::vector<std::vector<std::string>> lignes;
  for (const auto& t : ATuples) {
    std::vector<std::string> ligne;
    for (const auto& [champ, colonne] : AColonnes) ligne.push_back(t.count(colonne) ? t.at(colonne) : std::string());
    lignes.push_back(ligne);
  }
  return lignes;
}

// The import fields of such pairs.
inline std::vector<std::string> Champs(const std::vector<std::pair<std::string, std::string>>& AColonnes) {
  std::vector<std::string> champs;
  for (const auto& c : AColonnes) champs.push_back(c.first);
  return champs;
}

}  // namespace korvo::tests
