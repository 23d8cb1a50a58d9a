// The curricula and modules table's export and import: the tree curriculum -> module -> subject, one line per node
// numbered "c.m.s", with the weekly quota of each subject per course typology (one column per typology but the
// default one) and the labels of the mandatory choice groups.
// Threads: main thread only (the planning base in use).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CommunProduits/ImportExport/ViewImportExport.h"
#include "planning/importexport/SupImportExportTableZK.h"
#include "planning/schema/Type_GenresReferences.h"

namespace korvo {

class TChampExportDureeZK;
class TChampExportMatieres;
class TChampExportString;
class TChampImportDureeZK;
class TChampImportEnumere;
class TChampImportString;

// The NATURE texts: a choice-group label line, a mandatory and an optional membership.
inline constexpr const char* kNatureLibelleAuChoix = "Obligatoire à choix";
inline constexpr const char* kNatureObligatoire = "Obligatoire";
inline constexpr const char* kNatureAuChoix = "AuChoix";
inline constexpr const char* kNatureAuChoixEspace = "Au choix";

// The column name of a course typology: "TYPE_" and its name without "~".
std::string NomColonneTypologie(const std::string& ANomTypologie);

// Each curriculum (label and code order) with the memberships of its linked modules, then its own; then the modules
// written under no curriculum, a module without memberships once on its own. A label node precedes the first
// labelled membership of a module or curriculum; its NATURE is the label line's text, so that the line reads back
// as a label.
class TExportCursusEtModules : public TExportZK {
  KORVO_CLASSE(TExportCursusEtModules, TExportZK)
 public:
  // One node of the flattened tree; 0 for none.
  struct TCursusModuleApport {
    TCursusModuleApport(uint32_t ANumCursus, uint32_t ANumMatiere, uint32_t ANumLibelle, uint32_t ANumModule)
        : NumCursus(ANumCursus), NumModule(ANumModule), NumLibelle(ANumLibelle), NumMatiere(ANumMatiere) {}
    uint32_t NumCursus = 0;
    uint32_t NumModule = 0;
    uint32_t NumLibelle = 0;  // a choice-group label
    uint32_t NumMatiere = 0;  // a subject membership
  };

  TExportCursusEtModules() { Construire(); }
  void DeclarerChamps() override;
  void InitialiserExport(TCibleExport& ACible) override;
  bool ProchainTupleExport(TCibleExport& ACible, TCorrespondanceExport& ACorresp) override;
  // Frees the nodes.
  void FinaliserExport() override;
  std::vector<std::string> GetNomRefChampsParNomColonneAffichage(const std::string& ANomAffichage) override;
  // The nine rows, one per typology column of the base in use, the subject root rewritten by its field kind.
  static TListeViewImportExportChamps ConstruireListeViewChamps();

 private:
  // The memberships of a curriculum or a module as nodes; whether there was one.
  bool AjouterApports(uint32_t ACursus, uint32_t AModule, uint32_t AElement, TypeGenreApport AGenre);

  std::vector<TCursusModuleApport> FListeTriplet;
  int32_t FCptCursus = 1;
  int32_t FCptModule = 1;
  int32_t FCptApport = 1;
  std::vector<uint32_t> FListeModuleDejaTraite;

  TChampExportString* FNumero = nullptr;
  TChampExportString* FCurCode = nullptr;
  TChampExportString* FCurNom = nullptr;
  TChampExportString* FModCode = nullptr;
  TChampExportString* FModNom = nullptr;
  TChampExportString* FNature = nullptr;
  TChampExportMatieres* FMatiere = nullptr;
  struct TColonneTypologie {
    uint32_t NumeroTypologie = 0;
    TChampExportDureeZK* Duree = nullptr;
  };
  std::vector<TColonneTypologie> FDurees;
};

// One node per line: the subject, module and curriculum found or created, the module linked to the curriculum, a
// label line remembered as the choice group of the optional memberships that follow, the subject's membership
// found or created with the quota of each filled typology column. A line whose subject, module, curriculum or link
// can be neither found nor created is refused. A simulation accepts every line.
class TImportCursusEtModules : public TImportZK {
  KORVO_CLASSE(TImportCursusEtModules, TImportZK)
 public:
  struct DureeParTypologie {
    uint32_t NumeroTypologie = 0;
    TChampImportDureeZK* Duree = nullptr;
  };

  TImportCursusEtModules() { Construire(); }
  void DeclarerChamps() override;
  void InitialiserImport(TCorrespondanceImport& ACorresp) override;
  void ValiderEtTransfererImport(const TypeHandlerImportExport&, TCorrespondanceImport&) override {}

 protected:
  bool ValiderLigne(int32_t ANumeroLigne, TCorrespondanceImport& ACorresp,
                    const TypeHandlerImportExport& AHandlerErreur) override;

 private:
  TChampImportString* FCursusNom = nullptr;
  TChampImportString* FCursusCode = nullptr;
  TChampImportString* FModuleNom = nullptr;
  TChampImportString* FModuleCode = nullptr;
  TChampImportString* FMatiereNom = nullptr;
  TChampImportString* FMatiereCode = nullptr;
  TChampImportString* FMatiereId = nullptr;
  TChampImportEnumere* FNature = nullptr;
  std::vector<DureeParTypologie> FDuree;
  uint32_t FNumLib = 0;  // the choice-group label met last in the run
};

}  // namespace korvo
