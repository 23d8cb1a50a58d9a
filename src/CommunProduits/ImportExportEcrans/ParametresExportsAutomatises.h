// The main window's commands of the automated exports to the grade-book product (into a folder, or hosted) and of
// the SQL script: each reads the record from the base's block, shows its dialog, stores the dialog's copy through the
// base's service whether the dialog was validated or cancelled (a cancelled dialog writes back what was read; an
// error of the service is journalled and the stored settings stay), then re-arms the export through the hook the
// main window sets. Main thread only.
#pragma once

#include <functional>
#include <string>

#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "planning/entites/ServiceZK_Etablissement.h"
#include "planning/entites/ServiceZK_ExportSQL.h"
#include "planning/entites/ServiceZK_ExportTaviron.h"

namespace korvo {

class TBaseXiZK;

enum class TypeExportAutomatise { eaTaviron, eaTavironHeberge, eaSQL };

// The base, its services and the folder of its file.
struct TContexteExportsAutomatises {
  TBaseXiZK* Base = nullptr;
  TRef<IServiceExportTaviron> ServiceTaviron;
  TRef<IServiceExportSQL> ServiceSQL;
  TRef<IServiceEtablissement> ServiceEtablissement;
  std::string DossierBase;
};
// The services of the base's list (null for those it lacks) and the folder of the displayed base's file.
TContexteExportsAutomatises ContexteExportsAutomatises(TBaseXiZK& ABase);

using TReArmementExportAutomatise = std::function<void(TypeExportAutomatise)>;
// An empty function removes the hook.
void SetReArmementExportsAutomatises(TReArmementExportAutomatise AReArmement);

// "Export automatisé vers Taviron" (AHeberge false), "Export automatisé vers Taviron hébergé" (true).
void OuvrirExportAutomatiseTaviron(const TContexteExportsAutomatises& AContexte, bool AHeberge);
// "Export automatisé vers SQL".
void OuvrirExportAutomatiseSQL(const TContexteExportsAutomatises& AContexte);

}  // namespace korvo
