// TRequetesCalendrier: the query object of calendars and their periods; it holds the references below (set once, not
// owned).
#pragma once

#include "tables/BaseXi.h"

namespace korvo {

class TXiCalendrier;
class TXiPeriode;

// Main thread only, as the base that owns it.
class TRequetesCalendrier : public TRequetesXi {
  KORVO_CLASSE(TRequetesCalendrier, TRequetesXi)
 public:
  TRequetesCalendrier(TXiCalendrier* AXiCalendrier, TXiPeriode* AXiPeriode)
      : XiCalendrier(AXiCalendrier), XiPeriode(AXiPeriode) {}

  TXiCalendrier* const XiCalendrier;
  TXiPeriode* const XiPeriode;
};

}  // namespace korvo
