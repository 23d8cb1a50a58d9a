#include "Librairies/DialoguesKorvo/PlacementFantome.h"

#include <algorithm>
#include <climits>

namespace korvo {

namespace {

TRectControle MoniteurDuPoint(const std::vector<TRectControle>& AMoniteurs, TPointControle AP,
                              const TRectControle& ABureau) {
  if (AMoniteurs.empty()) return ABureau;
  long meilleure = LONG_MAX;
  TRectControle choisi = AMoniteurs.front();
  for (const TRectControle& m : AMoniteurs) {
    const long dx = AP.X < m.Left ? m.Left - AP.X : (AP.X >= m.Right ? AP.X - m.Right + 1 : 0);
    const long dy = AP.Y < m.Top ? m.Top - AP.Y : (AP.Y >= m.Bottom ? AP.Y - m.Bottom + 1 : 0);
    if (dx * dx + dy * dy < meilleure) {
      meilleure = dx * dx + dy * dy;
      choisi = m;
    }
  }
  return choisi;
}

// The top against a zone: 3 (below) or three quarters of the height (above) from its edges.
int Haut(const TDemandePlacementFantome& D, const TRectControle& Z, int AY, int ADecalageDessous) {
  if (D.Dessous) {
    if (AY < Z.Top) return Z.Top + 3;
    if (AY + D.Hauteur > Z.Bottom - 3) return Z.Bottom - 3 - D.Hauteur;
    return AY + ADecalageDessous;
  }
  const int q = D.Hauteur * 3 / 4;
  if (AY < Z.Top) return Z.Top + q;
  if (AY - q + D.Hauteur > Z.Bottom - q) return Z.Bottom - q - D.Hauteur;
  return AY - q;
}

}  // namespace

int RayonBulle(int ALargeur, int AHauteur) {
  return ALargeur < 16 || AHauteur < 16 ? std::min(ALargeur, AHauteur) : 16;
}

TPlacementFantome PlacerFantome(const TDemandePlacementFantome& D) {
  TPlacementFantome r;
  TPointControle p = D.Point;
  if (D.ModeBulle) {
    const TRectControle m = MoniteurDuPoint(D.Moniteurs, p, D.Bureau);
    if (D.AvecPointeur) p.Y += 5;
    if (p.X < m.Left)
      r.Left = m.Left + 3;
    else if (p.X + D.Largeur <= m.Right - 3 || D.Ajuster)
      r.Left = p.X;
    else
      r.Left = m.Right - D.Largeur - 3;
    r.Top = Haut(D, m, p.Y, 0);
    r.Largeur = D.LargeurTexte + 26;
    if (D.Ajuster) {
      if (r.Left + r.Largeur > m.Right - 3) {
        r.PointeurADroite = true;
        r.Left -= r.Largeur;
      }
      r.Left = std::max(r.Left, m.Left + 3);
      r.Top = std::min(r.Top, m.Bottom - 3 - D.Hauteur);
      r.Top = std::max(r.Top, m.Top + 3);
    }
    return r;
  }
  const TRectControle& b = D.Bureau;
  const int largeurBureau = b.Right - b.Left;
  if (p.X < b.Left)
    r.Left = b.Left + 3;
  else if (p.X > largeurBureau - D.Largeur - 3)
    r.Left = largeurBureau - D.Largeur - 3;
  else
    r.Left = p.X + 3;
  r.Top = Haut(D, b, p.Y, 3);
  r.Largeur = D.LargeurTexte + 10;
  if (D.Ajuster) {
    r.Left = std::clamp(r.Left, b.Left + 3, std::max(b.Left + 3, b.Right - 3 - r.Largeur));
    r.Top = std::clamp(r.Top, b.Top + 3, std::max(b.Top + 3, b.Bottom - 3 - D.Hauteur));
  }
  return r;
}

}  // namespace korvo
