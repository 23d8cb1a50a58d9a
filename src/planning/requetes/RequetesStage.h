// TRequetesStage: the query object of internships; it holds the references below (set once, not owned).
#pragma once

#include <cstdint>

#include "serialisation/Valeurs/Type_IntervalDateTime.h"
#include "tables/BaseXi.h"

namespace korvo {

class TXiDatesDeStage;
class TXiEntreprise;
class TXiMaitreDeStage;
class TXiStage;

// Main thread only, as the base that owns it.
class TRequetesStage : public TRequetesXi {
  KORVO_CLASSE(TRequetesStage, TRequetesXi)
 public:
  TRequetesStage(TXiStage* AXiStage, TXiMaitreDeStage* AXiMaitreDeStage, TXiEntreprise* AXiEntreprise,
                 TXiDatesDeStage* AXiDatesDeStage)
      : XiStage(AXiStage),
        XiMaitreDeStage(AXiMaitreDeStage),
        XiEntreprise(AXiEntreprise),
        XiDatesDeStage(AXiDatesDeStage) {}

  // The [DateDebut, DateFin] intervals of the internship's dates, in the index's order.
  TIntervalDatetimeDynArray IntervallesDeStage(uint32_t AStage) const;

  TXiStage* const XiStage;
  TXiMaitreDeStage* const XiMaitreDeStage;
  TXiEntreprise* const XiEntreprise;
  TXiDatesDeStage* const XiDatesDeStage;
};

}  // namespace korvo
