// Where the floating text popup goes: a pure function of the point, the popup's size, its modes and the monitors'
// work areas (or the desktop); the bubble's corner radius. No Qt header; safe from any thread.
#pragma once

#include <vector>

#include "Librairies/DialoguesKorvo/KvReglesControles.h"

namespace korvo {

struct TDemandePlacementFantome {
  TPointControle Point;
  int Largeur = 0;
  int Hauteur = 0;
  // The caption's widest line.
  int LargeurTexte = 0;
  bool ModeBulle = false;
  bool AvecPointeur = false;
  bool Dessous = false;
  bool Ajuster = false;
  // The monitors' work areas (bubble mode) and the desktop (otherwise).
  std::vector<TRectControle> Moniteurs;
  TRectControle Bureau;
};

struct TPlacementFantome {
  int Left = 0;
  int Top = 0;
  int Largeur = 0;
  bool PointeurADroite = false;
  bool operator==(const TPlacementFantome&) const = default;
};

// Margins of 3 pixels; the monitor that holds the point (the nearest one when none does).
TPlacementFantome PlacerFantome(const TDemandePlacementFantome& ADemande);

// 16, or the smaller of width and height when either is below 16.
int RayonBulle(int ALargeur, int AHauteur);

}  // namespace korvo
