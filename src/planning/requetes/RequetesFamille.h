// TRequetesFamille: the query object of families: sub-families and family relations; it holds the references below
// (set once, not owned).
#pragma once

#include <cstdint>

#include "tables/BaseXi.h"

namespace korvo {

class TXiRelationFamille;
class TXiSousFamille;

// Main thread only, as the base that owns it.
class TRequetesFamille : public TRequetesXi {
  KORVO_CLASSE(TRequetesFamille, TRequetesXi)
 public:
  TRequetesFamille(TXiSousFamille* AXiSousFamille, TXiRelationFamille* AXiRelationFamille)
      : XiSousFamille(AXiSousFamille), XiRelationFamille(AXiRelationFamille) {}

  // The family of a sub-family; 0 for a missing sub-family.
  uint32_t FamilleDeSousFamille(uint32_t ASousFamille) const;

  TXiSousFamille* const XiSousFamille;
  TXiRelationFamille* const XiRelationFamille;
};

}  // namespace korvo
