// TStructureTableSQL: the statements of one table's SQL description for the SQL export scripts (drops, creation,
// indexes, deferred foreign keys, one row's insertion) in the generic, MySQL or Oracle form. With every foreign key
// deferred, the creation declares none and the deferred statements add (and drop) them all: a script that adds them
// once the rows are in loads whatever the order of its rows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "planning/stockage/StructureTable.h"

namespace korvo {

enum class TypeActionSQL : uint8_t { AS_DropAlterFK, AS_Drop, AS_CreateTable, AS_CreateIndex, AS_AlterFK };

class TStructureTableSQL : public TStructureTable {
 public:
  using TStructureTable::TStructureTable;
  bool ClesEtrangeresDifferees() const { return FClesDifferees; }
  void SetClesEtrangeresDifferees(bool AValeur) { FClesDifferees = AValeur; }
  // The statements of an action, joined by ";" CR LF (without the last one's ";"); empty when there are none.
  std::string GetSQLStructure(TypeActionSQL AAction) const;
  // "INSERT INTO table (columns) VALUES (current values)".
  std::string GetSQLDonnees() const;

 private:
  // The foreign keys that the deferred statements add and drop.
  std::vector<const TStructureContrainteFK*> Differees() const;
  bool FClesDifferees = false;
};

}  // namespace korvo
