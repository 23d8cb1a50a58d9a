#include "Librairies/LibrairiesKorvo/Stockage.h"

namespace korvo {

void TStockage::Add(TStockage* destination, const TStockage* source) {
  if (!destination || !source) return;
  const int32_t nombre = source->FNombre;  // a store appended to itself copies its values once
  for (int32_t i = 0; i < nombre; ++i) destination->Add(source->FValeurs[static_cast<size_t>(i)]);
}

void TStockage::Vider() {
  FNombre = 0;
  std::deque<void*>().swap(FValeurs);
}

}  // namespace korvo
