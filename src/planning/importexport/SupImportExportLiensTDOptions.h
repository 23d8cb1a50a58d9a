// The import of links between two parts (TDs or options) of a class.
// Threads: main thread only (the planning base in use).
#pragma once

#include <cstdint>
#include <set>

#include "planning/importexport/SupImportExportOptionsZK.h"
#include "planning/importexport/SupImportExportTableZK.h"

namespace korvo {

class TChampImportString;

// One link per line between two parts (TDs or options) of a class, the class, partitions and parts found or
// created. In partial replacement a class's links go before its first link of the file; in total replacement every
// link of the base goes before the first link. The removals are made in the transaction of the first line kept for
// them, so a refused line or a simulation removes nothing.
class TImportLienTdOptions : public TImportZK {
  KORVO_CLASSE(TImportLienTdOptions, TImportZK)
 public:
  TImportLienTdOptions() { Construire(); }
  void DeclarerChamps() override;
  void PreparerImport(TOptionsFormatImportExport& AOptions) override;
  void InitialiserImport(TCorrespondanceImport& ACorresp) override;
  void ValiderEtTransfererImport(const TypeHandlerImportExport&, TCorrespondanceImport&) override {}

  TypeModeCreationImport ModeCreation() const { return FModeCreationLiensImports; }
  void SetModeCreation(TypeModeCreationImport AMode) { FModeCreationLiensImports = AMode; }

 protected:
  bool ValiderLigne(int32_t ANumeroLigne, TCorrespondanceImport& ACorresp,
                    const TypeHandlerImportExport& AHandlerErreur) override;

 private:
  // The line's work; the classes it prepared go to `APreparees`.
  bool Lier(const TCorrespondanceImport& ACorresp, std::set<uint32_t>& APreparees);
  // The class's links removed in partial replacement, once per import (this line's preparations included).
  bool PreparerClasse(uint32_t AClasse, std::set<uint32_t>& APreparees);
  // A part by identifier; 0 when none, `ARefusee` when its name and code disagree with the line.
  uint32_t PartieParIdentifiant(const TCorrespondanceImport& ACorresp, int AIndice, bool& ARefusee);

  TypeModeCreationImport FModeCreationLiensImports = TypeModeCreationImport::mciAjout;
  std::set<uint32_t> FTableClassesTraitees;
  bool FTousLiensSupprimes = false;

  TChampImportString* FPromoId = nullptr;
  TChampImportString* FPromoNom = nullptr;
  TChampImportString* FPromoCode = nullptr;
  TChampImportString* FPartition[2] = {};
  TChampImportString* FPartId[2] = {};
  TChampImportString* FPartNom[2] = {};
  TChampImportString* FPartCode[2] = {};
};

}  // namespace korvo
