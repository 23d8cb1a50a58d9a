// The layout of a bullet title, without Qt: the bullet, the caption and the line from the control's size, the bullet's
// and the caption's sizes, the line's thickness and the reading order. Values; safe from any thread.
#pragma once

#include "Librairies/DialoguesKorvo/KvReglesControles.h"

namespace korvo {

struct TMesuresPuceTitre {
  int Largeur = 0;
  int Hauteur = 0;
  int LargeurPuce = 0;
  int HauteurPuce = 0;
  int LargeurTexte = 0;
  // The height of "W" in the font.
  int HauteurTexte = 0;
  int LargeurTrait = 1;
  bool VertAutoSize = true;
  bool DroiteAGauche = false;
};

struct TGeometriePuceTitre {
  // The control's height: with VertAutoSize the larger of the bullet's and the caption's, + 3.
  int Hauteur = 0;
  TRectControle Puce;
  TRectControle Texte;
  // Empty (Left >= Right or Top >= Bottom) when there is no room or no thickness.
  TRectControle Trait;
  bool TraitVide() const { return Trait.Left >= Trait.Right || Trait.Top >= Trait.Bottom; }
};

// Left to right: the bullet at 0, centred on the middle line (height − caption height / 2), the caption from the
// bullet's width + 6 in the last caption-height pixels, the line from 2 pixels after the caption to the right edge,
// its bottom 3 pixels above the control's. Right to left: the bullet from width − bullet width − 6 to width − 1,
// the caption ending at the bullet (from 0 at least), the line from 0 to 5 pixels before the caption.
TGeometriePuceTitre GeometriePuceTitre(const TMesuresPuceTitre& AMesures);

}  // namespace korvo
