// TRequetesVisuCalendrier: the display query of calendars and periods; it holds the references below (set once, not
// owned) and has no text of its own yet.
#pragma once

#include "tables/BaseXi.h"

namespace korvo {

class TXiCalendrier;
class TXiPeriode;

// Main thread only, as the base that owns it.
class TRequetesVisuCalendrier : public TRequetesVisu {
  KORVO_CLASSE(TRequetesVisuCalendrier, TRequetesVisu)
 public:
  TRequetesVisuCalendrier(TXiCalendrier* AXiCalendrier, TXiPeriode* AXiPeriode)
      : XiCalendrier(AXiCalendrier), XiPeriode(AXiPeriode) {}

  TXiCalendrier* const XiCalendrier;
  TXiPeriode* const XiPeriode;
};

}  // namespace korvo
