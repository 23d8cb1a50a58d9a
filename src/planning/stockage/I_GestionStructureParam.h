// IGestionStructureParam: what a parameter block offers the SQL export: the description of its table, how many rows
// it exports and the values of each.
#pragma once

#include <cstdint>

#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "planning/stockage/StructureTable.h"

namespace korvo {

class IGestionStructureParam : public virtual IInterface {
  KORVO_INTERFACE(IGestionStructureParam, "{A41E7C53-2B96-4D0F-8C1A-6F3B92D5E748}")
 public:
  // Fills the description; false when the block is not exported (nothing filled). `tables` holds the descriptions
  // already made, by class name.
  virtual bool DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& table) = 0;
  // The number of rows the block exports.
  virtual int32_t NombreLignesSQL() = 0;
  // Sets the values of the columns for row `ligne` (from 1).
  virtual void RemplirLigneSQL(TDictionnaireStructureChamp& champs, int32_t ligne) = 0;

 protected:
  ~IGestionStructureParam() = default;
};

}  // namespace korvo
