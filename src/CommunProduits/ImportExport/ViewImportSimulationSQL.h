// The settings of an SQL import in the import screens and saved formats: the source view (connection string, query)
// and the simulation view of kind tsiSQL with its saved keys: "CONNEXION" in "GENERAL" (the password sealed under
// the installation key), and "REQUETES" with one "REQ_<table>" query per table.
// Threads: main thread only, like the rest of the engine.
#pragma once

#include <memory>
#include <string>

#include "CommunProduits/ImportExport/ImportSimulation.h"
#include "CommunProduits/ImportExport/ImportSourceSQL.h"

namespace korvo {

class TViewSourceImportSQL : public TViewImportSource {
  KORVO_CLASSE(TViewSourceImportSQL, TViewImportSource)
 public:
  // As saved or given: a password may be in its sealed form (the source opens it when it connects).
  const std::string& ConnectionString() const { return FConnectionString; }
  void SetConnectionString(std::string AValeur) { FConnectionString = std::move(AValeur); }
  const std::string& RequeteSQL() const { return FRequeteSQL; }
  void SetRequeteSQL(std::string AValeur) { FRequeteSQL = std::move(AValeur); }
  TSourceImportSQL* SourceSQL() const { return dynamic_cast<TSourceImportSQL*>(FSource); }

 private:
  std::string FConnectionString;
  std::string FRequeteSQL;
};

class TViewImportSimulationSQL : public TViewImportSimulation {
  KORVO_CLASSE(TViewImportSimulationSQL, TViewImportSimulation)
 public:
  TViewImportSimulationSQL();
  TViewSourceImportSQL* ViewSourceSQL() const { return static_cast<TViewSourceImportSQL*>(FViewSource.get()); }

  // A source over the view's connection and query (connected; its columns not yet listed): all rows for a run, the
  // rows to simulate otherwise. It becomes the source view's source; the caller owns it.
  std::unique_ptr<TSourceImport> InitSourceImport(bool AEnSimulation) override;
  // "TOUTVOIR" and "MASQUERIGNORE", then "CONNEXION".
  void LireOptions(const TProprietes& AProprietes) override;
  // "CONNEXION" with the password sealed, then "TOUTVOIR" and "MASQUERIGNORE".
  void EcrireOptions(TProprietes& AProprietes) const override;
  // The table's query; with a source, the chosen columns become those the table's saved sub-tree names (in the
  // source's order), or the source's first column alone when it names none.
  void LireOptionsTable(const TProprietes& AProprietes, const std::string& ANomRefTable) override;
  void EcrireOptionsTable(TProprietes& AProprietes, const std::string& ANomRefTable) const override;
};

}  // namespace korvo
