// What the import engine did, shared with the maker's other products: the saved import reports (each an XML
// document among the external files) and the runs of the automatic import (the last good run of a kind of data is
// the first of its index).
#pragma once

#include <cstdint>
#include <string>

#include "planning/schema/TableZK_RapportDImport_Genere.h"
#include "planning/schema/TableZK_SourceImportAuto_Genere.h"
#include "tables/XiClientServeur.h"

namespace korvo {

class TXiRapportDImport : public TXiRapportDImport_Base {
  KORVO_CLASSE(TXiRapportDImport, TXiRapportDImport_Base)
 public:
  using TXiRapportDImport_Base::TXiRapportDImport_Base;
  ~TXiRapportDImport() override;
  // The report's document name: the label followed by ".xml".
  static std::string NomFichierRapport(const std::string& ALibelle) { return ALibelle + ".xml"; }
};

class TXiSourceImportAuto : public TXiSourceImportAuto_Base {
  KORVO_CLASSE(TXiSourceImportAuto, TXiSourceImportAuto_Base)
 public:
  using TXiSourceImportAuto_Base::TXiSourceImportAuto_Base;
  ~TXiSourceImportAuto() override;
  // The most recent run of that kind of data that ended without error; 0 when none.
  uint32_t ChercherDerniereImportReussie(const std::string& ATypeDonnees);
};

}  // namespace korvo
