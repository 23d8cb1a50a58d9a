#include "Librairies/DialoguesKorvo/KvArrondi.h"

#include <QtGui/QPainter>
#include <QtGui/QRegion>
#include <QtWidgets/QWidget>
#include <algorithm>

#include "Librairies/DialoguesKorvo/KvbsSkinData.h"

namespace korvo {

int TKvCustomArrondi::RayonEffectif(int ALargeur, int AHauteur, int ARayonCourbure) {
  if (ALargeur < 2 * ARayonCourbure || AHauteur < 2 * ARayonCourbure) return std::min(ALargeur, AHauteur);
  return ARayonCourbure;
}

TRegionKorvo TKvCustomArrondi::CalculerRegion(int ALeft, int ATop, int ARight, int ABottom,
                                              TCoinsArrondis ACoinsArrondis, int ARayonCourbure) {
  const int r = RayonEffectif(ARight - ALeft, ABottom - ATop, ARayonCourbure);
  // Right and bottom excluded, like the squared corners below: a region one pixel wider and taller than the control
  // would put the right and bottom edges of its border outside it.
  TRegionKorvo region = TRegionKorvo::RectangleArrondi(ALeft, ATop, ARight, ABottom, 2 * r + 1, 2 * r + 1);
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

TKvCustomArrondi::TKvCustomArrondi(QWidget* AParent) : FCouleurBordure(AParent), FParent(AParent) {
  FCouleurBordure.SetCouleurActive(0xB3B3B3);
  FCouleurBordure.SetCouleurInactive(0xB3B3B3);
}

IArrondissable* TKvCustomArrondi::AncetreArrondi(QWidget* AControl) {
  for (QWidget* w = AControl != nullptr ? AControl->parentWidget() : nullptr; w != nullptr; w = w->parentWidget())
    if (auto* a = dynamic_cast<IArrondissable*>(w)) return a;
  return nullptr;
}

void TKvCustomArrondi::Recalculer() {
  FMAJregion = true;
  if (FParent != nullptr) FParent->update();
}

void TKvCustomArrondi::TransmettreRayon(QWidget* AControl) {
  for (QObject* o : AControl->children()) {
    auto* enfant = qobject_cast<QWidget*>(o);
    if (enfant == nullptr) continue;
    if (auto* a = dynamic_cast<IArrondissable*>(enfant)) {
      if (a->GetParentRayonCourbure()) a->SetRayonCourbure(FRayonCourbure);
    } else {
      TransmettreRayon(enfant);
    }
  }
}

void TKvCustomArrondi::TransmettreCoins(QWidget* AControl) {
  for (QObject* o : AControl->children()) {
    auto* enfant = qobject_cast<QWidget*>(o);
    if (enfant == nullptr) continue;
    if (auto* a = dynamic_cast<IArrondissable*>(enfant)) {
      if (a->GetParentCoinsArrondis()) a->SetCoinsArrondis(FCoinsArrondis);
    } else {
      TransmettreCoins(enfant);
    }
  }
}

void TKvCustomArrondi::SetRayonCourbure(int ARayonCourbure) {
  if (ARayonCourbure == FRayonCourbure) return;
  if (FParentRayonCourbure) {
    IArrondissable* ancetre = AncetreArrondi(FParent);
    if (ancetre != nullptr && ancetre->GetRayonCourbure() != ARayonCourbure) FParentRayonCourbure = false;
  }
  FRayonCourbure = ARayonCourbure;
  if (FParent != nullptr) TransmettreRayon(FParent);
  Recalculer();
}

void TKvCustomArrondi::SetCoinsArrondis(TCoinsArrondis ACoinsArrondis) {
  if (ACoinsArrondis == FCoinsArrondis) return;
  if (FParentCoinsArrondis) {
    IArrondissable* ancetre = AncetreArrondi(FParent);
    if (ancetre != nullptr && ancetre->GetCoinsArrondis() != ACoinsArrondis) FParentCoinsArrondis = false;
  }
  FCoinsArrondis = ACoinsArrondis;
  if (FParent != nullptr) TransmettreCoins(FParent);
  Recalculer();
}

void TKvCustomArrondi::SetParentRayonCourbure(bool AParentRayonCourbure) {
  FParentRayonCourbure = AParentRayonCourbure;
  if (!AParentRayonCourbure) return;
  if (IArrondissable* ancetre = AncetreArrondi(FParent)) {
    FRayonCourbure = ancetre->GetRayonCourbure();
    Recalculer();
  }
}

void TKvCustomArrondi::SetParentCoinsArrondis(bool AParentCoinsArrondis) {
  FParentCoinsArrondis = AParentCoinsArrondis;
  if (!AParentCoinsArrondis) return;
  if (IArrondissable* ancetre = AncetreArrondi(FParent)) {
    FCoinsArrondis = ancetre->GetCoinsArrondis();
    Recalculer();
  }
}

void TKvCustomArrondi::SetBordure(bool ABordure) {
  if (ABordure == FBordure) return;
  FBordure = ABordure;
  Recalculer();
}

void TKvCustomArrondi::SetLargeurBordure(uint32_t ALargeurBordure) {
  if (ALargeurBordure == FLargeurBordure) return;
  FLargeurBordure = ALargeurBordure;
  Recalculer();
}

void TKvCustomArrondi::SetCouleurBordure() {
  if (FParent != nullptr) FParent->update();
}

void TKvCustomArrondi::InvalidateNC() {
  if (FParent != nullptr) FParent->update();
}

namespace {

// Spans of two sorted, disjoint span lists that both cover.
TRegionKorvo::TSpans IntersectionSpans(const TRegionKorvo::TSpans& A, const TRegionKorvo::TSpans& B) {
  TRegionKorvo::TSpans r;
  for (size_t i = 0, j = 0; i < A.size() && j < B.size();) {
    const int debut = std::max(A[i].first, B[j].first);
    const int fin = std::min(A[i].second, B[j].second);
    if (debut < fin) r.emplace_back(debut, fin);
    (A[i].second < B[j].second ? i : j)++;
  }
  return r;
}

}  // namespace

// A pixel is on the contour when a pixel within ALargeur of it (a square) lies outside the region: the region less
// its erosion, row by row on spans. A pixel stays inside the erosion when every row from y - ALargeur to y + ALargeur
// holds [x - ALargeur, x + ALargeur] in one span (spans are merged, so in one or none).
TRegionKorvo TKvCustomArrondi::Contour(const TRegionKorvo& ARegion, int ALargeur) {
  const int l = std::max(ALargeur, 0);
  const auto& rangees = ARegion.Rangees();
  TRegionKorvo contour;
  for (const auto& [y, spans] : rangees) {
    TRegionKorvo::TSpans erosion;
    for (int dy = -l; dy <= l; ++dy) {
      const auto it = rangees.find(y + dy);
      TRegionKorvo::TSpans reduits;
      if (it != rangees.end())
        for (const auto& [debut, fin] : it->second)
          if (debut + l < fin - l) reduits.emplace_back(debut + l, fin - l);
      erosion = dy == -l ? std::move(reduits) : IntersectionSpans(erosion, reduits);
      if (erosion.empty()) break;
    }
    // The row less its erosion: both sorted, the erosion inside the row's spans.
    size_t e = 0;
    for (auto [debut, fin] : spans) {
      for (; e < erosion.size() && erosion[e].first < fin; ++e) {
        contour.AjouterSpan(y, debut, erosion[e].first);
        debut = erosion[e].second;
      }
      contour.AjouterSpan(y, debut, fin);
    }
  }
  return contour;
}

void TKvCustomArrondi::InstallerMasque(const QRegion& AMasque) { FParent->setMask(AMasque); }

void TKvCustomArrondi::AppliquerArrondis(bool APourContour, QPainter* ACanvas, TRegionKorvo& ARegion,
                                         const QRect& ARect, bool APaint) {
  if (FWindowRgn || FParent == nullptr) return;
  if (FMAJregion) {
    ARegion = CalculerRegion(ARect.left(), ARect.top(), ARect.left() + ARect.width(), ARect.top() + ARect.height(),
                             FCoinsArrondis, FRayonCourbure);
    FMAJregion = false;
    if (APourContour) {
      FWindowRgn = true;
      try {
        InstallerMasque(ARegion.VersQRegion());
      } catch (...) {
        FWindowRgn = false;
        throw;
      }
      FWindowRgn = false;
      FParent->update();
    }
  }
  if (!FBordure || FLargeurBordure == 0 || ACanvas == nullptr || !APaint) return;
  const QColor couleur = TKvbsSkinData::VersQColor(FCouleurBordure.GetCouleur(FParent->isEnabled()));
  const TRegionKorvo contour = Contour(ARegion, static_cast<int>(FLargeurBordure));
  for (const auto& [y, spans] : contour.Rangees())
    for (const auto& [debut, fin] : spans) ACanvas->fillRect(QRect(debut, y, fin - debut, 1), couleur);
}

}  // namespace korvo
