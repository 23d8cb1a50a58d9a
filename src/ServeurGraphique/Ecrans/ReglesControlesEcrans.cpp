#include "ServeurGraphique/Ecrans/ReglesControlesEcrans.h"

#include <algorithm>

namespace korvo {

TRectangleEntier RectangleDansMarges(TRectangleEntier ARect, const TValeursMarges& AMarges, int ALargeur,
                                     int AHauteur) {
  ARect.Haut = std::max(ARect.Haut, AMarges.Top);
  ARect.Gauche = std::max(ARect.Gauche, AMarges.Left);
  ARect.Bas = std::min(ARect.Bas, AHauteur - AMarges.Bottom);
  ARect.Droite = std::min(ARect.Droite, ALargeur - AMarges.Right);
  return ARect;
}

int HauteurItemMenu(bool ASeparateur, bool APremierDeSousMenu, int AMenuItemHeight, int ASeparatorHeight) {
  if (ASeparateur) return ASeparatorHeight;
  return AMenuItemHeight + (APremierDeSousMenu ? 4 : 0);
}

int LargeurItemMenu(bool ABarreDeMenu, int ALargeurTexte, int ALargeurRaccourci, int ABarWidth) {
  if (ABarreDeMenu) return ALargeurTexte;
  return ALargeurTexte + ALargeurRaccourci + ABarWidth + 40;
}

int LargeurBarreMenu(int ABarWidth, int ALargeurImages) { return std::max(ABarWidth, ALargeurImages + 2); }

}  // namespace korvo
