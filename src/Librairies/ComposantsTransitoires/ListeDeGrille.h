// What the columns of a grid ask of the skinned list that owns the grid: IListeDeGrille, which such a list
// implements, and the lookups from a grid (its parent widget when the grid has AvecSkin). Main thread only.
#pragma once

#include "Librairies/LibrairiesKorvo/ConversionChaine.h"

namespace korvo {

class TKvbsSkinData;
class TVeskCustomAbstractList;

class IListeDeGrille {
 public:
  virtual ~IListeDeGrille() = default;
  // The light colour of the list's colour set; grey without skin data (CouleurLegereSkin).
  virtual TColor GetCouleurLegere() const = 0;
};

// The list of a grid: the grid's parent widget when the grid has AvecSkin and that parent is an IListeDeGrille;
// nil otherwise or without a grid.
IListeDeGrille* GetListeDeGrille(const TVeskCustomAbstractList* AGrille);
// Its GetCouleurLegere; white (0x00FFFFFF) when the grid has no list.
TColor GetCouleurLegereListe(const TVeskCustomAbstractList* AGrille);
// CouleurLegere of the skin's colour set; grey (0x00808080) without skin data.
TColor CouleurLegereSkin(const TKvbsSkinData* ASkin);

}  // namespace korvo
