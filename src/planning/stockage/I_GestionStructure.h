// IGestionStructure: what a stored table offers the SQL export: the description of its table and the values of
// one row from one stored record.
#pragma once

#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "planning/stockage/StructureTable.h"

namespace korvo {

class IGestionStructure : public virtual IInterface {
  KORVO_INTERFACE(IGestionStructure, "{3C9A61E2-7D45-4B18-A0F3-58E2B7C4D916}")
 public:
  // Fills the description; false when the table is not described (nothing filled). `tables` holds the
  // descriptions already made, so that foreign keys can point at them.
  virtual bool DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& table) = 0;
  // Sets the values of the columns from one stored record of the table's current layout.
  virtual void RemplirLigneSQL(TDictionnaireStructureChamp& champs, const void* net) = 0;

 protected:
  ~IGestionStructure() = default;
};

}  // namespace korvo
