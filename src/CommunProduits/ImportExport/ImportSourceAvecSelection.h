// TSourceImportAvecSelection: the base of the import sources whose columns are chosen from a larger offer (an SQL
// query's result, an LDAP directory's classes): every column on offer, by group, and the chosen ones in order.
// Threads: main thread only, like the rest of the engine.
#pragma once

#include <string>
#include <vector>

#include "CommunProduits/ImportExport/ImportExport.h"

namespace korvo {

// A column on offer: the group it belongs to (an SQL table, an LDAP class; empty when none) and its name.
struct TypeChampSelection {
  std::string Table;
  std::string Champs;
  friend bool operator==(const TypeChampSelection&, const TypeChampSelection&) = default;
};

class TSourceImportAvecSelection : public TSourceImport {
  KORVO_CLASSE(TSourceImportAvecSelection, TSourceImport)
 public:
  // The chosen columns (FChampSource), kept by the source.
  const std::vector<std::string>& GetListeChamps() const { return FChampSource; }
  // Replaces the chosen columns with a copy of the given ones.
  void SetListeChamps(const std::vector<std::string>& AListe) { FChampSource = AListe; }
  const std::vector<TypeChampSelection>& TousChampsSource() const { return FTousChampsSource; }

  // Empties the given correspondence, then associates each chosen column, in order, with no field.
  void InitialiserCorrespondance(TCorrespondanceImport& ACorrespondance) override;

 protected:
  // Empties the chosen columns and the offer (before the offer is refilled).
  void ViderSelection();
  void AjouterChampOffert(std::string ATable, std::string AChamp);

  std::vector<TypeChampSelection> FTousChampsSource;
};

}  // namespace korvo
