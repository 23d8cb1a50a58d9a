// TRequetesCursus: the query object of curricula, their modules, subjects, contributions and personal choices; it
// holds the references below (set once, not owned).
#pragma once

#include "tables/BaseXi.h"

namespace korvo {

class TXiApportCursus;
class TXiCursus;
class TXiLibelleMatiereCursus;
class TXiMatiereCursus;
class TXiModule;
class TXiPersonnalisationCursus;
class TXiRelationCursusModule;
class TXiRessourceCursus;

// Main thread only, as the base that owns it.
class TRequetesCursus : public TRequetesXi {
  KORVO_CLASSE(TRequetesCursus, TRequetesXi)
 public:
  TRequetesCursus(TXiCursus* AXiCursus, TXiLibelleMatiereCursus* AXiLibelleMatiereCursus,
                  TXiRessourceCursus* AXiRessourceCursus, TXiPersonnalisationCursus* AXiPersonnalisationCursus,
                  TXiApportCursus* AXiApportCursus, TXiMatiereCursus* AXiMatiereCursus,
                  TXiRelationCursusModule* AXiRelationCursusModule, TXiModule* AXiModule)
      : XiCursus(AXiCursus),
        XiLibelleMatiereCursus(AXiLibelleMatiereCursus),
        XiRessourceCursus(AXiRessourceCursus),
        XiPersonnalisationCursus(AXiPersonnalisationCursus),
        XiApportCursus(AXiApportCursus),
        XiMatiereCursus(AXiMatiereCursus),
        XiRelationCursusModule(AXiRelationCursusModule),
        XiModule(AXiModule) {}

  TXiCursus* const XiCursus;
  TXiLibelleMatiereCursus* const XiLibelleMatiereCursus;
  TXiRessourceCursus* const XiRessourceCursus;
  TXiPersonnalisationCursus* const XiPersonnalisationCursus;
  TXiApportCursus* const XiApportCursus;
  TXiMatiereCursus* const XiMatiereCursus;
  TXiRelationCursusModule* const XiRelationCursusModule;
  TXiModule* const XiModule;
};

}  // namespace korvo
