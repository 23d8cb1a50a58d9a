// The colour types of the skinned controls: the 32-bit pixel, the shades of a colour set and the colour set itself,
// with its text key. No Qt header: headless code and tests without a QApplication use them.
#pragma once

#include <cstdint>
#include <string>

#include "Librairies/LibrairiesKorvo/ConversionChaine.h"

namespace korvo {

// The layout of a 32-bit pixel in memory (little-endian 0xRRGGBB words: blue first).
struct TypeCouleurRGB {
  uint8_t Bleu = 0;
  uint8_t Vert = 0;
  uint8_t Rouge = 0;
  uint8_t Reserved = 0;
};

// The border of a control's window (panels, grids).
enum class TBorderStyle : uint8_t { bsNone, bsSingle };

// A bevel's cut (panels, scroll boxes).
enum class TBevelCut : uint8_t { bvNone, bvLowered, bvRaised, bvSpace };

enum class TypeEnumFlagCouleurs : uint8_t { fcLight, fcLegere, fcClaire, fcMoyen1, fcMoyen2, fcFoncee, fcSombre };

// Eight shades, lightest first, and a name.
struct TJeuxCouleurs {
  TColor CouleurLight = 0;
  TColor CouleurLegere = 0;
  TColor CouleurLegere2 = 0;
  TColor CouleurClaire = 0;
  TColor CouleurMoyen1 = 0;
  TColor CouleurMoyen2 = 0;
  TColor CouleurFoncee = 0;
  TColor CouleurSombre = 0;
  std::string Nom;

  // The colour of that shade; fcLight and any other value give CouleurLight.
  TColor GetCouleur(TypeEnumFlagCouleurs AFlag) const;
  bool operator==(const TJeuxCouleurs&) const = default;
};

// The seven compared shades, darkest first, each in upper-case hexadecimal without leading zeros, joined.
std::string CleJeuxCouleurs(const TJeuxCouleurs& AJeu);

}  // namespace korvo
