#include "Librairies/DialoguesKorvo/KvReglesControles.h"

#include <algorithm>

namespace korvo {

int PlaceEtatBoutonImage(bool AInactif, bool APresse, bool ABas, bool ASurvole) {
  if (AInactif) return 1;
  if (ABas && ASurvole) return 5;
  if (ABas) return 3;
  if (APresse) return 2;
  if (ASurvole) return 4;
  return 0;
}

int LargeurBoutonCharte(int ANombreCaracteres, int ALargeurTexte) {
  return std::max(75, ALargeurTexte + (ANombreCaracteres > 25 ? 60 : 30));
}

void RealignerGroupe(std::vector<TPlaceBouton>& AGroupe, size_t AIndex, TLeftRight AAlignement) {
  const int n = static_cast<int>(AGroupe.size());
  const int b = static_cast<int>(AIndex);
  if (AAlignement == TLeftRight::taRightJustify) {
    for (int i = n - 2; i >= 0; --i)
      if (i <= b) AGroupe[i].Left = AGroupe[i + 1].Left - AGroupe[i].Width;
  } else {
    for (int i = 1; i < n; ++i)
      if (i >= b) AGroupe[i].Left = AGroupe[i - 1].Left + AGroupe[i - 1].Width;
  }
}

void PositionnerGlypheEtTexte(TbsButtonLayout ALayout, const TRectControle& ARect, int ALargeurGlyphe,
                              int AHauteurGlyphe, int ALargeurTexte, int AHauteurTexte, int AMargin, int ASpacing,
                              TPointControle& AGlyphe, TPointControle& ATexte) {
  const int cx = ARect.Left + (ARect.Right - ARect.Left) / 2;
  const int cy = ARect.Top + (ARect.Bottom - ARect.Top) / 2;
  const int gw = ALargeurGlyphe, gh = AHauteurGlyphe, tw = ALargeurTexte, th = AHauteurTexte, s = ASpacing;
  const bool horizontal = ALayout == TbsButtonLayout::blGlyphLeft || ALayout == TbsButtonLayout::blGlyphRight;
  if (horizontal) {
    AGlyphe.Y = cy - gh / 2;
    ATexte.Y = cy - th / 2;
  } else {
    AGlyphe.X = cx - gw / 2;
    ATexte.X = cx - tw / 2;
  }
  switch (ALayout) {
    case TbsButtonLayout::blGlyphLeft:
      AGlyphe.X = AMargin != -1 ? ARect.Left + AMargin : cx - (gw + tw + s) / 2;
      ATexte.X = AMargin != -1 ? ARect.Left + AMargin + gw + s : cx + (gw + tw + s) / 2 - tw;
      break;
    case TbsButtonLayout::blGlyphRight:
      AGlyphe.X = AMargin != -1 ? ARect.Right - gw - AMargin : cx + (gw + tw + s) / 2 - gw;
      ATexte.X = AMargin != -1 ? AGlyphe.X - s - tw : cx - (gw + tw + s) / 2;
      break;
    case TbsButtonLayout::blGlyphTop:
      AGlyphe.Y = AMargin != -1 ? ARect.Top + AMargin : cy - (th + gh + s) / 2;
      ATexte.Y = AMargin != -1 ? AGlyphe.Y + gh + s : cy + (th + gh + s) / 2 - th;
      break;
    case TbsButtonLayout::blGlyphBottom:
      AGlyphe.Y = AMargin != -1 ? ARect.Bottom - gh - AMargin : cy + (th + gh + s) / 2 - gh;
      ATexte.Y = AMargin != -1 ? AGlyphe.Y - s - th : cy - (th + gh + s) / 2;
      break;
  }
}

int NumeroGlyphe(bool APresse, bool ASurvole, bool AActif, int ANumGlyphs) {
  if (APresse && ASurvole && ANumGlyphs > 2) return 3;
  if (ASurvole && ANumGlyphs > 3) return 4;
  if (AActif || ANumGlyphs < 2) return 1;
  return 2;
}

TCheckBoxState EtatSuivant(TCheckBoxState AEtat, bool AAllowGrayed) {
  switch (AEtat) {
    case TCheckBoxState::cbUnchecked:
      return AAllowGrayed ? TCheckBoxState::cbGrayed : TCheckBoxState::cbChecked;
    case TCheckBoxState::cbChecked:
      return TCheckBoxState::cbUnchecked;
    case TCheckBoxState::cbGrayed:
      break;
  }
  return TCheckBoxState::cbChecked;
}

TTailleControle TailleCaseACocher(int ALargeurTexte, int AHauteurTexte, bool ACaptionVide) {
  return {ALargeurTexte + kTailleCase + 14 - (ACaptionVide ? 12 : 0), std::max(kTailleCase, AHauteurTexte + 2) + 4};
}

TTailleControle TailleBoutonRadio(int ALargeurTexte, int AHauteurTexte) {
  return {ALargeurTexte + kDiametreCercle + 12, std::max(kDiametreCercle, AHauteurTexte + 2) + 4};
}

TGeometrieCase GeometrieCase(int ALargeur, int AHauteurW, bool ADroiteAGauche) {
  const int y = (AHauteurW + 6 - kTailleCase) / 2;
  const int decalage = (kTailleCase - kTailleMarque) / 2;
  TGeometrieCase g;
  if (!ADroiteAGauche) {
    g.Cadre = {1, y, 12, y + kTailleCase};
    g.Interieur = {2, y + 1, 11, y + 10};
    g.Marque = {decalage + 1, y + decalage, decalage + 1 + kTailleMarque, y + decalage + kTailleMarque};
  } else {
    g.Cadre = {ALargeur - 12, y, ALargeur - 1, y + kTailleCase};
    g.Interieur = {ALargeur - 11, y + 1, ALargeur - 2, y + 10};
    g.Marque = {ALargeur - 10, y + decalage, ALargeur - 10 + kTailleMarque, y + decalage + kTailleMarque};
  }
  return g;
}

TGeometrieRadio GeometrieRadio(int ALargeur, int AHauteurW, bool ADroiteAGauche) {
  const int c = kDiametreCercle, p = kDiametrePoint;
  const int haut = (AHauteurW + 6 - c) / 2;
  const int d = (c - p) / 2;
  TGeometrieRadio g;
  if (!ADroiteAGauche) {
    g.Cercle = {1, haut, c + 1, haut + c};
    g.Point = {d + 1, haut + d, d + p + 1, haut + d + p};
  } else {
    g.Cercle = {ALargeur - c - 1, haut, ALargeur - 1, haut + c};
    g.Point = {ALargeur - c - 1 + d, haut + d, ALargeur - c - 1 + d + p, haut + d + p};
  }
  return g;
}

TRectControle RectangleLegende(int ALargeur, int AHauteur, int AHauteurTexte, int AGauche, int ADroite) {
  const int haut = AHauteurTexte < AHauteur ? (AHauteur - AHauteurTexte) / 2 : 1;
  return {AGauche, haut, ALargeur - ADroite, AHauteur - 1};
}

TRectControle CadreFocus(int ALargeur, int AHauteur, TTailleControle ATaille, bool AVide, bool ADroiteAGauche) {
  TRectControle r;
  if (AHauteur < ATaille.Hauteur) {
    r.Top = 1;
    r.Bottom = AHauteur - 1;
  } else {
    r.Top = (AHauteur - ATaille.Hauteur) / 2 + 2;
    r.Bottom = (AHauteur + ATaille.Hauteur) / 2 - 2;
  }
  const int w = std::min(ALargeur, ATaille.Largeur);
  if (!ADroiteAGauche) {
    r.Left = 0;
    r.Right = w - 5 + (AVide ? 6 : 0);
  } else {
    r.Left = ALargeur - w + 5;
    r.Right = ALargeur;
  }
  return r;
}

}  // namespace korvo
