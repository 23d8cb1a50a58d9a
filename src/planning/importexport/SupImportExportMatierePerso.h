// The personalised subjects of classes, TDs and options: their export and import, and the resource-subject service
// calls that the teacher import shares.
// Threads: main thread only (the planning base in use).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "CommunProduits/ImportExport/ViewImportExport.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "planning/importexport/SupImportExportTableZK.h"
#include "serialisation/HttpChaine.h"

namespace korvo {

class TChampExportMatieres;
class TChampExportPromotions;
class TChampExportString;
class TChampImportDiplomeZK;
class TChampImportString;

// Refusal code of a personalised-subject line whose class, TD or option is not found.
inline constexpr TypeCodeValidationImportExport CVIE_PromotionIntrouvable = 190;

// The subject related to the resource through the resource service, without personalised subject; the created
// relation is made current. Whether the relation exists afterwards (false when the service raised).
bool AjouterMatiereARessource(uint32_t ARessource, uint32_t AMatiere, TypeGenreRessource AGenre);
// The same with that personalised subject.
bool AjouterMatierePersoARessource(uint32_t ARessource, uint32_t AMatiere, TypeGenreRessource AGenre,
                                   uint32_t AMatierePerso);
// The personalised subject of that subject set on every resource, going on past errors; an empty list calls
// nothing and succeeds. False when the service raised or its result holds an error.
bool ModifierMatierePersoRessources(const std::vector<uint32_t>& ARessources, uint32_t AMatiere, uint32_t AMatierePerso,
                                    bool AUniquement);

// One exported line: a class, TD or option, a subject one of its courses teaches, and their resource-subject
// relation (0 when none).
struct TExpMatPerso {
  uint32_t NumeroRessource = 0;
  uint32_t NumeroMatiere = 0;
  uint32_t NumeroRelResMat = 0;
};

// The text of the wait window while the lines are searched.
KORVO_RS(SupImportExportMatierePerso, RechercheMatieresPerso, "Recherche des matières personnalisées à exporter...");

// One line per class (an automatic run: each class followed by its TDs and options) and subject that one of its
// courses teaches, in the order of the subjects' label and code, with the personalised subject of their relation
// (empty when none). The lines are searched again by every run, under a wait window.
class TExportMatierePerso : public TExportZK {
  KORVO_CLASSE(TExportMatierePerso, TExportZK)
 public:
  TExportMatierePerso() { Construire(); }
  void DeclarerChamps() override;
  void InitialiserExport(TCibleExport& ACible) override;
  bool ProchainTupleExport(TCibleExport& ACible, TCorrespondanceExport& ACorresp) override;
  std::vector<std::string> GetNomRefChampsParNomColonneAffichage(const std::string& ANomAffichage) override;
  static TListeViewImportExportChamps ConstruireListeViewChamps();

  // The lines of the last run.
  const std::vector<TExpMatPerso>& ListeRessources() const { return FListeRessources; }

 private:
  void ChercherLignes();

  std::vector<TExpMatPerso> FListeRessources;
  TChampExportString* FNumero = nullptr;
  TChampExportPromotions* FPromos = nullptr;
  TChampExportMatieres* FMatiere = nullptr;
  TChampExportMatieres* FMatPerso = nullptr;
};

// One personalised subject per line: the class, TD or option by identifier (its name checked) or by designation
// (created when absent), the subject found or created, then the personalised subject, found or created by its label
// alone, set on the resource's relation with the subject (created when absent). A relation that already holds it
// changes nothing. Refusals: 190 (no resource), 150 (no subject). A simulation accepts every line.
class TImportMatierePerso : public TImportZK {
  KORVO_CLASSE(TImportMatierePerso, TImportZK)
 public:
  TImportMatierePerso() { Construire(); }
  void DeclarerChamps() override;
  // Nothing to report after the lines.
  void ValiderEtTransfererImport(const TypeHandlerImportExport&, TCorrespondanceImport&) override {}

 protected:
  bool ValiderLigne(int32_t ANumeroLigne, TCorrespondanceImport& ACorresp,
                    const TypeHandlerImportExport& AHandlerErreur) override;

 private:
  // The class, TD or option of the line, 0 when none; creations counted.
  uint32_t Ressource(const TCorrespondanceImport& ACorresp);
  void AffecterMatierePerso(uint32_t ARessource, uint32_t AMatiere, uint32_t AMatierePerso);

  TChampImportString* FIdMat = nullptr;
  TChampImportString* FNomMat = nullptr;
  TChampImportString* FCodeMat = nullptr;
  TChampImportString* FIdClasse = nullptr;
  TChampImportDiplomeZK* FNomClasse = nullptr;
  TChampImportDiplomeZK* FCodeClasse = nullptr;
  TChampImportString* FMatPerso = nullptr;
};

}  // namespace korvo
