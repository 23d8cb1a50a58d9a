#include "tables/CollectionTransactionnelle.h"

#include "tables/ErreursTables.h"

namespace korvo {

bool TListe_Transactionnelle::Contains(uint32_t v) const {
  for (uint32_t x : FItems)
    if (x == v) return true;
  return false;
}

int32_t TListe_Transactionnelle::RemoveAll(uint32_t v) {
  int32_t n = 0;
  for (int32_t i = Count() - 1; i >= 0; --i)
    if (FItems[static_cast<size_t>(i)] == v) {
      Delete(i);
      ++n;
    }
  return n;
}

bool TEnsemble_Transactionnel::Chercher(uint32_t v, int32_t& position) const {
  int32_t bas = 0, haut = Count() - 1;
  while (bas <= haut) {
    int32_t milieu = static_cast<int32_t>((static_cast<uint32_t>(bas) + static_cast<uint32_t>(haut)) / 2);
    uint32_t x = FItems[static_cast<size_t>(milieu)];
    if (x < v)
      bas = milieu + 1;
    else if (x > v)
      haut = milieu - 1;
    else {
      position = milieu;
      return true;
    }
  }
  position = bas;
  return false;
}

int32_t TEnsemble_Transactionnel::Find(uint32_t v) const {
  int32_t p;
  return Chercher(v, p) ? p : -(Count() + 1);
}

bool TEnsemble_Transactionnel::Add(uint32_t v) {
  int32_t p;
  if (!FItems.empty() && FItems.back() < v) {
    InsererA(Count(), v);
    return true;
  }
  if (Chercher(v, p)) return false;
  InsererA(p, v);
  return true;
}

bool TEnsemble_Transactionnel::Remove(uint32_t v) {
  int32_t p;
  if (!Chercher(v, p)) return false;
  Delete(p);
  return true;
}

void TEnsemble_Transactionnel::AssignSorted(const std::vector<uint32_t>& valeurs) {
  Clear();
  FItems.reserve(std::max(FItems.capacity(), valeurs.size() + 20));
  for (size_t i = 0; i < valeurs.size(); ++i) {
    if (i > 0 && valeurs[i] <= valeurs[i - 1]) {
      if (valeurs[i] == valeurs[i - 1]) continue;
      FItems.clear();
      throw ERangeError(TablesCollections_RS_ListeNonTriee);
    }
    FItems.push_back(valeurs[i]);
  }
}

}  // namespace korvo
