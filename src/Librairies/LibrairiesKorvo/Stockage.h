// TStockage and TPile: a queue or stack of untyped values kept in pages of ten slots.
#pragma once

#include <cstdint>
#include <vector>

#include "Librairies/LibrairiesKorvo/Objet.h"

namespace korvo {

class TStockage : public TObjet {
  KORVO_CLASSE(TStockage, TObjet)
 public:
  static constexpr int32_t TaillePage = 10;
  // A stack (newest value first) when stockageFILO is true, a queue otherwise.
  explicit TStockage(bool stockageFILO) : FStockageFILO(stockageFILO) {}

  void Add(void* valeur);
  // Appends every value of another store, oldest first; nothing when either store is nil.
  static void Add(TStockage* destination, const TStockage* source);
  void Add(const TStockage* source) { Add(this, source); }
  bool Encore() const { return FNombre > 0; }
  int32_t Len() const { return FNombre; }
  // The next value, nullptr when empty.
  void* Extraire();
  // Drops every value and page.
  void Vider();
  int32_t NbPages() const { return FNbPages; }
  bool StockageFILO() const { return FStockageFILO; }

 private:
  int32_t FNombre = 0;
  int32_t FNbPages = 0;
  std::vector<void*> FTableStockage;
  bool FStockageFILO;
};

class TPile : public TStockage {
  KORVO_CLASSE(TPile, TStockage)
 public:
  TPile() : TStockage(true) {}
};

}  // namespace korvo
