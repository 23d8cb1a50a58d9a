// IExportICALAutomatique: the automatic iCalendar export of the timetables of one resource genre, with the base's
// iCalendar settings; it journals its own outcome and lets exceptions reach the caller. Implemented by the printing
// and iCalendar library, which registers it in the extension registry; without it the automatic exports do nothing.
// Main thread only.
#pragma once

#include <string>

#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "planning/schema/Type_ImportExportAutomatique.h"

namespace korvo {

class TBaseXiZK;

class IExportICALAutomatique : public virtual IInterface {
  KORVO_INTERFACE(IExportICALAutomatique, "{6F2C8A41-0D97-4B3E-A5E1-93B7C42D08F6}")
 public:
  virtual void ExporterICALAutomatique(TBaseXiZK& ABaseXi, TypeGenreRessourceImp AGenre,
                                       TypeFrequenceImportExport AFrequence, bool AForcer) = 0;

 protected:
  ~IExportICALAutomatique() = default;
};

KORVO_ACCESSEUR_EXTENSION(GetExportICALAutomatique, IExportICALAutomatique)

// The managed folder of the automatic iCalendar exports: "ICAL" in the data server's folder, defined at start.
inline constexpr const char* CleRepertoireExportICAL = "ICAL";

// The folder an automatic iCalendar export writes into: the base's stored folder, or the managed folder
// CleRepertoireExportICAL in place of the settings' default "C:\ICAL" and of an empty folder (then empty when that
// folder is not defined: nothing is written). Main thread only.
std::string RepertoireExportICAL(const std::string& ARepertoireStocke);

}  // namespace korvo
