// TRequetesCalendrier: the query object of calendars and their periods; it holds the references below (set once, not
// owned).
#pragma once

#include <cstdint>
#include <vector>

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

  // The periods of the calendar, ascending.
  std::vector<uint32_t> ListePeriodesDeCalendrier(uint32_t ACalendrier) const;
  // Their number; a period without weeks counts only with AAvecVides.
  int32_t NombrePeriodesDeCalendrier(uint32_t ACalendrier, bool AAvecVides) const;

  TXiCalendrier* const XiCalendrier;
  TXiPeriode* const XiPeriode;
};

}  // namespace korvo
