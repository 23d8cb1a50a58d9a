#include "Librairies/LibrairiesKorvo/ListesObjets.h"

#include <algorithm>

namespace korvo {

int32_t TListeObjets::Add(TObjet* objet) {
  FObjets.push_back(objet);
  return Count() - 1;
}

int32_t TListeObjets::IndexOf(const TObjet* objet) const {
  auto it = std::find(FObjets.begin(), FObjets.end(), objet);
  return it == FObjets.end() ? -1 : static_cast<int32_t>(it - FObjets.begin());
}

bool TListeObjets::Extraire(const TObjet* objet) {
  auto it = std::find(FObjets.begin(), FObjets.end(), objet);
  if (it == FObjets.end()) return false;
  FObjets.erase(it);
  return true;
}

void TListeObjets::Vider() {
  std::vector<TObjet*> objets;
  objets.swap(FObjets);
  if (FPossede)
    for (TObjet* objet : objets) delete objet;
}

int32_t TListeInterfaces::Add(TRef<IInterface> interface) {
  FInterfaces.push_back(std::move(interface));
  return Count() - 1;
}

int32_t TListeInterfaces::IndexOf(IInterface* interface) const {
  for (size_t i = 0; i < FInterfaces.size(); ++i)
    if (FInterfaces[i].get() == interface) return static_cast<int32_t>(i);
  return -1;
}

bool TListeInterfaces::Remove(IInterface* interface) {
  const int32_t position = IndexOf(interface);
  if (position < 0) return false;
  FInterfaces.erase(FInterfaces.begin() + position);
  return true;
}

}  // namespace korvo
