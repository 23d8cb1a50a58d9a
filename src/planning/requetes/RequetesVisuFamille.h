// TRequetesVisuFamille: the names of families and sub-families; it holds the references below (set once, not owned).
#pragma once

#include <cstdint>
#include <string>

#include "tables/BaseXi.h"

namespace korvo {

class TXiFamille;
class TXiSousFamille;

// Main thread only, as the base that owns it.
class TRequetesVisuFamille : public TRequetesVisu {
  KORVO_CLASSE(TRequetesVisuFamille, TRequetesVisu)
 public:
  TRequetesVisuFamille(TXiFamille* AXiFamille, TXiSousFamille* AXiSousFamille)
      : XiFamille(AXiFamille), XiSousFamille(AXiSousFamille) {}

  // Empty for a missing family or sub-family.
  std::string NomFamille(uint32_t AFamille) const;
  std::string NomSousFamille(uint32_t ASousFamille) const;

  TXiFamille* const XiFamille;
  TXiSousFamille* const XiSousFamille;
};

}  // namespace korvo
