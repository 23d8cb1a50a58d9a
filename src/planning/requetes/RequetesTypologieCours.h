// TRequetesTypologieCours: the query object of course typologies; it holds the references below (set once, not
// owned).
#pragma once

#include <cstdint>

#include "tables/BaseXi.h"

namespace korvo {

class TXiApportCursus;
class TXiCours;
class TXiDemandeReservationHistoriqueCours;
class TXiModeleCours;
class TXiTypologieCours;

// Main thread only, as the base that owns it.
class TRequetesTypologieCours : public TRequetesXi {
  KORVO_CLASSE(TRequetesTypologieCours, TRequetesXi)
 public:
  TRequetesTypologieCours(TXiTypologieCours* AXiTypologieCours,
                          TXiDemandeReservationHistoriqueCours* AXiDemandeReservationHistoriqueCours,
                          TXiModeleCours* AXiModeleCours, TXiApportCursus* AXiApportCursus, TXiCours* AXiCours)
      : XiTypologieCours(AXiTypologieCours),
        XiDemandeReservationHistoriqueCours(AXiDemandeReservationHistoriqueCours),
        XiModeleCours(AXiModeleCours),
        XiApportCursus(AXiApportCursus),
        XiCours(AXiCours) {}

  // False for the typology named "Aucun", and for one a course, a curriculum contribution, a course model or a
  // booking request's history refers to.
  bool TypologieSupprimable(uint32_t ATypologie) const;

  TXiTypologieCours* const XiTypologieCours;
  TXiDemandeReservationHistoriqueCours* const XiDemandeReservationHistoriqueCours;
  TXiModeleCours* const XiModeleCours;
  TXiApportCursus* const XiApportCursus;
  TXiCours* const XiCours;
};

}  // namespace korvo
