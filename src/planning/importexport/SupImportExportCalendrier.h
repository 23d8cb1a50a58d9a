// The calendar table's export and import: one line per period with its calendar's name and its weeks.
// Threads: main thread only (the planning base in use).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "planning/importexport/SupImportExportTableZK.h"

namespace korvo {

class TChampExportString;
class TChampImportDomaineZK;
class TChampImportString;

// Refusal code of a calendar line whose calendar can be neither found nor created.
inline constexpr TypeCodeValidationImportExport CVIE_CalendrierIntrouvable = 100;

// Every period in article order, numbered from 1, with its calendar's name and its weeks as bracket text (weeks of
// the year). A period whose calendar cannot be read has an empty calendar name.
class TExportCalendrier : public TExportZK {
  KORVO_CLASSE(TExportCalendrier, TExportZK)
 public:
  TExportCalendrier() { Construire(); }
  void DeclarerChamps() override;
  void InitialiserExport(TCibleExport& ACible) override;
  bool ProchainTupleExport(TCibleExport& ACible, TCorrespondanceExport& ACorresp) override;
  std::vector<std::string> GetNomRefChampsParNomColonneAffichage(const std::string& ANomAffichage) override;

  const std::vector<uint32_t>& ListeCalendriers() const { return FListeCalendriers; }

 private:
  std::vector<uint32_t> FListeCalendriers;  // the periods
  int32_t FNbreCalendriers = 0;

  TChampExportString* FNumero = nullptr;
  TChampExportString* FNom = nullptr;
  TChampExportString* FPeriode = nullptr;
  TChampExportString* FDomaine = nullptr;
};

// One period per line: its calendar found by name or created (without the periods a creation gives), the period
// found by name in it or created last in its order with the line's weeks; an existing period takes the line's weeks
// when DOMAINE is mapped and filled (an empty cell leaves them, "[]" empties them). Changes of weeks are not counted. A
// simulation accepts every line.
class TImportCalendrier : public TImportZK {
  KORVO_CLASSE(TImportCalendrier, TImportZK)
 public:
  TImportCalendrier() { Construire(); }
  void DeclarerChamps() override;
  void InitialiserImport(TCorrespondanceImport& ACorresp) override;
  void ValiderEtTransfererImport(const TypeHandlerImportExport&, TCorrespondanceImport&) override {}

 protected:
  bool ValiderLigne(int32_t ANumeroLigne, TCorrespondanceImport& ACorresp,
                    const TypeHandlerImportExport& AHandlerErreur) override;

 private:
  TChampImportString* FCal = nullptr;
  TChampImportString* FPeriode = nullptr;
  TChampImportDomaineZK* FSemaine = nullptr;
};

}  // namespace korvo
