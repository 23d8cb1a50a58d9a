// TStockage and TPile: a queue or stack of untyped values, every operation in amortised constant time. The values
// live in a double-ended queue, whose blocks are taken and given back as it grows and drains; pages of ten values
// remain the unit of NbPages.
#pragma once

#include <cstdint>
#include <deque>

#include "Librairies/LibrairiesKorvo/Objet.h"

namespace korvo {

class TStockage : public TObjet {
  KORVO_CLASSE(TStockage, TObjet)
 public:
  static constexpr int32_t TaillePage = 10;
  // A stack (newest value first) when stockageFILO is true, a queue otherwise.
  explicit TStockage(bool stockageFILO) : FStockageFILO(stockageFILO) {}

  void Add(void* valeur) {
    FValeurs.push_back(valeur);
    ++FNombre;
  }
  // Appends every value of another store, oldest first; nothing when either store is nil.
  static void Add(TStockage* destination, const TStockage* source);
  void Add(const TStockage* source) { Add(this, source); }
  bool Encore() const { return FNombre > 0; }
  int32_t Len() const { return FNombre; }
  // The next value, nullptr when empty.
  void* Extraire() {
    if (FNombre == 0) return nullptr;
    --FNombre;
    void* valeur;
    if (FStockageFILO) {
      valeur = FValeurs.back();
      FValeurs.pop_back();
    } else {
      valeur = FValeurs.front();
      FValeurs.pop_front();
    }
    return valeur;
  }
  // Drops every value and page.
  void Vider();
  // Pages of TaillePage values the stored values fill.
  int32_t NbPages() const { return (FNombre + TaillePage - 1) / TaillePage; }
  bool StockageFILO() const { return FStockageFILO; }

 private:
  int32_t FNombre = 0;
  std::deque<void*> FValeurs;  // oldest first
  bool FStockageFILO;
};

class TPile : public TStockage {
  KORVO_CLASSE(TPile, TStockage)
 public:
  TPile() : TStockage(true) {}
};

}  // namespace korvo
