// The rules of the server windows' small controls, without Qt: a label's drawing rectangle inside its margins, and
// the main menu's item measures.
#pragma once

#include <cstdint>

namespace korvo {

struct TRectangleEntier {
  int Gauche = 0, Haut = 0, Droite = 0, Bas = 0;
  bool EstVide() const { return Droite <= Gauche || Bas <= Haut; }
  bool operator==(const TRectangleEntier&) const = default;
};

struct TValeursMarges {
  int Top = 0, Left = 0, Bottom = 0, Right = 0;
};

// ARect narrowed to the margins of a client area ALargeur × AHauteur: top at least Top, left at least Left, bottom
// at most the height − Bottom, right at most the width − Right.
TRectangleEntier RectangleDansMarges(TRectangleEntier ARect, const TValeursMarges& AMarges, int ALargeur, int AHauteur);

// An item's height: SeparatorHeight for a separator, else MenuItemHeight (+ 4 for the first item of a sub-menu).
int HauteurItemMenu(bool ASeparateur, bool APremierDeSousMenu, int AMenuItemHeight, int ASeparatorHeight);
// An item's width: the caption for the menu bar; caption + shortcut + bar + 40 in a sub-menu.
int LargeurItemMenu(bool ABarreDeMenu, int ALargeurTexte, int ALargeurRaccourci, int ABarWidth);
// The bar is at least the images' width + 2.
int LargeurBarreMenu(int ABarWidth, int ALargeurImages);

}  // namespace korvo
