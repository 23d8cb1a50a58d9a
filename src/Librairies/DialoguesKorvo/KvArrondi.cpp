#include "Librairies/DialoguesKorvo/KvArrondi.h"

#include <algorithm>

namespace korvo {

int TKvCustomArrondi::RayonEffectif(int ALargeur, int AHauteur, int ARayonCourbure) {
  if (ALargeur < 2 * ARayonCourbure || AHauteur < 2 * ARayonCourbure) return std::min(ALargeur, AHauteur);
  return ARayonCourbure;
}

TRegionKorvo TKvCustomArrondi::CalculerRegion(int ALeft, int ATop, int ARight, int ABottom,
                                              TCoinsArrondis ACoinsArrondis, int ARayonCourbure) {
  const int r = RayonEffectif(ARight - ALeft, ABottom - ATop, ARayonCourbure);
  TRegionKorvo region = TRegionKorvo::RectangleArrondi(ALeft, ATop, ARight + 1, ABottom + 1, 2 * r + 1, 2 * r + 1);
  auto carre = [&](int l, int t, int rr, int b) {
    for (int y = t; y < b; ++y) region.AjouterSpan(y, l, rr);
  };
  using K = TCoinsArrondisKind;
  if (!ACoinsArrondis.Contient(K::akHautGauche)) carre(ALeft, ATop, ALeft + r, ATop + r);
  if (!ACoinsArrondis.Contient(K::akHautDroit)) carre(ARight - r, ATop, ARight, ATop + r);
  if (!ACoinsArrondis.Contient(K::akBasGauche)) carre(ALeft, ABottom - r, ALeft + r, ABottom);
  if (!ACoinsArrondis.Contient(K::akBasDroit)) carre(ARight - r, ABottom - r, ARight, ABottom);
  return region;
}

}  // namespace korvo
