// TRequetesVisuCursus: the display query of curricula; it holds the references below (set once, not owned) and has no
// text of its own yet.
#pragma once

#include "tables/BaseXi.h"

namespace korvo {

class TRequetesVisuCalendrier;
class TXiCalendrier;
class TXiCursus;
class TXiModule;
class TXiPeriode;
class TXiRessource;
class TXiRessourceCursus;

// Main thread only, as the base that owns it.
class TRequetesVisuCursus : public TRequetesVisu {
  KORVO_CLASSE(TRequetesVisuCursus, TRequetesVisu)
 public:
  TRequetesVisuCursus(TXiCursus* AXiCursus, TXiModule* AXiModule, TXiRessourceCursus* AXiRessourceCursus,
                      TXiRessource* AXiRessource, TXiCalendrier* AXiCalendrier, TXiPeriode* AXiPeriode,
                      TRequetesVisuCalendrier* ARequetesVisuCalendrier)
      : XiCursus(AXiCursus),
        XiModule(AXiModule),
        XiRessourceCursus(AXiRessourceCursus),
        XiRessource(AXiRessource),
        XiCalendrier(AXiCalendrier),
        XiPeriode(AXiPeriode),
        RequetesVisuCalendrier(ARequetesVisuCalendrier) {}

  TXiCursus* const XiCursus;
  TXiModule* const XiModule;
  TXiRessourceCursus* const XiRessourceCursus;
  TXiRessource* const XiRessource;
  TXiCalendrier* const XiCalendrier;
  TXiPeriode* const XiPeriode;
  TRequetesVisuCalendrier* const RequetesVisuCalendrier;
};

}  // namespace korvo
