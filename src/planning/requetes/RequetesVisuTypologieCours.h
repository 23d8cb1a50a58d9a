// TRequetesVisuTypologieCours: the display texts of course typologies; it holds the typology table (set once, not
// owned).
#pragma once

#include <cstdint>
#include <string>

#include "Librairies/LibrairiesKorvo/ConversionChaine.h"
#include "tables/BaseXi.h"

namespace korvo {

class TXiTypologieCours;

// Main thread only, as the base that owns it.
class TRequetesVisuTypologieCours : public TRequetesVisu {
  KORVO_CLASSE(TRequetesVisuTypologieCours, TRequetesVisu)
 public:
  explicit TRequetesVisuTypologieCours(TXiTypologieCours* AXiTypologieCours) : XiTypologieCours(AXiTypologieCours) {}

  // The typology's Nom; for the one named "Aucun", the translated "Aucun", or nothing under AMasquerAucun. Empty for a
  // missing typology.
  std::string StrTypologieCours(uint32_t ATypologie, bool AMasquerAucun) const;
  // The typology's colour; the button-face colour (FF00000F) for a missing typology.
  TColor CouleurTypologieCours(uint32_t ATypologie) const;

  TXiTypologieCours* const XiTypologieCours;
};

}  // namespace korvo
