#include "Librairies/LibrairiesKorvo/OrdresNodeTreeControl.h"

#include <algorithm>

namespace korvo {

TOrdresNodeTreeControl::TOrdresNodeTreeControl(int32_t ALength)
    : FNombreElements(std::max(0, ALength)), FListe(static_cast<size_t>(FNombreElements), -1) {}

void TOrdresNodeTreeControl::Vider() { std::fill(FListe.begin(), FListe.end(), -1); }

void TOrdresNodeTreeControl::Copie(const TOrdresNodeTreeControl& AOrdres) {
  Vider();
  // A longer table is cut to this one's length rather than written past it.
  FNombreElements = std::min<int32_t>(AOrdres.Count(), static_cast<int32_t>(FListe.size()));
  for (int32_t i = 0; i < FNombreElements; ++i) FListe[static_cast<size_t>(i)] = AOrdres.GetElement(i);
}

int32_t TOrdresNodeTreeControl::GetElement(int32_t AOrdre) const {
  if (AOrdre < 0 || AOrdre >= FNombreElements) return -1;
  return FListe[static_cast<size_t>(AOrdre)];
}

void TOrdresNodeTreeControl::SetElement(int32_t AOrdre, int32_t AValue) {
  if (AOrdre < 0 || AOrdre >= FNombreElements) return;
  FListe[static_cast<size_t>(AOrdre)] = AValue;
}

int32_t TOrdresNodeTreeControl::GetOrdre(int32_t AElement) const {
  for (int32_t i = 0; i < FNombreElements; ++i)
    if (FListe[static_cast<size_t>(i)] == AElement) return i;
  return -1;
}

bool TOrdresNodeTreeControl::Inserer(int32_t AEltOrigine, int32_t AEltCible, bool AAvantCible) {
  const int32_t o = GetOrdre(AEltOrigine);
  int32_t c = GetOrdre(AEltCible);
  if (o < 0 || c < 0 || o == c) return false;
  auto& l = FListe;
  if (o < c) {
    if (AAvantCible) --c;
    if (o == c) return false;
    for (int32_t i = o; i < c; ++i) l[static_cast<size_t>(i)] = l[static_cast<size_t>(i + 1)];
  } else {
    if (!AAvantCible) ++c;
    if (o == c) return false;
    for (int32_t i = o; i > c; --i) l[static_cast<size_t>(i)] = l[static_cast<size_t>(i - 1)];
  }
  l[static_cast<size_t>(c)] = AEltOrigine;
  return true;
}

}  // namespace korvo
