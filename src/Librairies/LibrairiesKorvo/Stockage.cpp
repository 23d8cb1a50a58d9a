#include "Librairies/LibrairiesKorvo/Stockage.h"

#include <algorithm>

namespace korvo {

void TStockage::Add(void* valeur) {
  ++FNombre;
  if (FNombre > FNbPages * TaillePage) {
    ++FNbPages;
    FTableStockage.resize(static_cast<size_t>(FNbPages) * TaillePage);
  }
  FTableStockage[static_cast<size_t>(FNombre) - 1] = valeur;
}

void TStockage::Add(TStockage* destination, const TStockage* source) {
  if (!destination || !source) return;
  const int32_t nombre = source->FNombre;  // a store appended to itself copies its values once
  for (int32_t i = 0; i < nombre; ++i) destination->Add(source->FTableStockage[static_cast<size_t>(i)]);
}

void* TStockage::Extraire() {
  if (FNombre == 0) return nullptr;
  void* valeur;
  if (FStockageFILO) {
    valeur = FTableStockage[static_cast<size_t>(FNombre) - 1];
  } else {
    valeur = FTableStockage[0];
    std::move(FTableStockage.begin() + 1, FTableStockage.begin() + FNombre, FTableStockage.begin());
  }
  --FNombre;
  if (FNbPages * TaillePage - TaillePage >= FNombre) {
    --FNbPages;
    FTableStockage.resize(static_cast<size_t>(FNbPages) * TaillePage);
    FTableStockage.shrink_to_fit();
  }
  return valeur;
}

void TStockage::Vider() {
  FNombre = 0;
  FNbPages = 0;
  FTableStockage.clear();
  FTableStockage.shrink_to_fit();
}

}  // namespace korvo
