// IPlanificateurImportsExportsAuto: the timers of the served base's automatic imports and exports, owned by the data
// server (a server without a window runs them too) and registered by its composition root; the main window re-arms
// them after its settings dialogs and at each refresh. Main thread only.
#pragma once

#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "planning/schema/Type_ImportExportAutomatique.h"

namespace korvo {

class IPlanificateurImportsExportsAuto : public virtual IInterface {
  KORVO_INTERFACE(IPlanificateurImportsExportsAuto, "{5B0E7C31-2A64-4D9F-8E17-C3A9F60D2B48}")
 public:
  // Each cancels its timer and arms it again from the served base's settings (disarmed when they ask for no timed
  // run, or without a served base).
  virtual void ArmerExportTexte(TypeExportAsciiAutomatique AType) = 0;
  virtual void ArmerImportTexte(TypeImportAsciiAutomatique AType) = 0;
  virtual void ArmerExportSQL() = 0;
  virtual void ArmerExportTaviron() = 0;
  // The 17 imports, the 16 exports, SQL, then the grade-book export.
  virtual void ArmerTousLesTimers() = 0;

 protected:
  ~IPlanificateurImportsExportsAuto() = default;
};

KORVO_ACCESSEUR_EXTENSION(GetPlanificateurImportsExportsAuto, IPlanificateurImportsExportsAuto)

}  // namespace korvo
