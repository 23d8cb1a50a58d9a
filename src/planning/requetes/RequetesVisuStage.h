// TRequetesVisuStage: the display query of internships; it holds the references below (set once, not owned) and has no
// text of its own yet.
#pragma once

#include "tables/BaseXi.h"

namespace korvo {

class TXiAvantageEnNature;
class TXiRelationStageAvantageEnNature;
class TXiStage;

// Main thread only, as the base that owns it.
class TRequetesVisuStage : public TRequetesVisu {
  KORVO_CLASSE(TRequetesVisuStage, TRequetesVisu)
 public:
  TRequetesVisuStage(TXiStage* AXiStage, TXiAvantageEnNature* AXiAvantageEnNature,
                     TXiRelationStageAvantageEnNature* AXiRelationStageAvantageEnNature)
      : XiStage(AXiStage),
        XiAvantageEnNature(AXiAvantageEnNature),
        XiRelationStageAvantageEnNature(AXiRelationStageAvantageEnNature) {}

  TXiStage* const XiStage;
  TXiAvantageEnNature* const XiAvantageEnNature;
  TXiRelationStageAvantageEnNature* const XiRelationStageAvantageEnNature;
};

}  // namespace korvo
