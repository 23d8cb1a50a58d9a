// The automatic SQL import: one import type run without dialog from a saved import format (the connection, the
// table's query and its column mapping), from a scheduled task or forced from the import dialog; every outcome is
// written to the event journals.
// Threads: main thread only.
#pragma once

#include <cstdint>
#include <filesystem>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "planning/schema/Type_ImportExportAutomatique.h"

namespace korvo {

class TParametresImportSQL;

KORVO_RS(ImportSQLAutomatique, ImportAutomatique, "Import SQL automatique");
KORVO_RS(ImportSQLAutomatique, TitreImportAuto, "Import SQL automatique: %s");
KORVO_RS(ImportSQLAutomatique, Categorie, "Import");
KORVO_RS(ImportSQLAutomatique, Succes, "Succès de l'opération");
KORVO_RS(ImportSQLAutomatique, Echec, "Echec de l'opération");
KORVO_RS(ImportSQLAutomatique, ImportAutoInactif, "Import auto inactif");
KORVO_RS(ImportSQLAutomatique, HoraireIncoherent, "Horaire d'import incohérent");

// The format file used when a type names none.
inline constexpr const char* NomFormatImportSQLParDefaut = "DefautImportSQL.xml";

// Runs the import of the type when it is active and its frequency is AFrequence (a fixed hour or a regular
// interval), or whenever AForcer; journals the failure with its reason unless a tuple was imported. The format files
// are in ADossierFormats (a format name is taken as a file name of that folder). Connection and query errors go on
// to the caller after being journaled.
void ImporterSQLAutomatique(const TParametresImportSQL& AParametres, TypeImportAsciiAutomatique ATypeImport,
                            TypeFrequenceImportExport AFrequence, bool AForcer,
                            const std::filesystem::path& ADossierFormats);

// The import itself: answers whether at least one tuple was imported, their count in ANombre.
bool ImporterSQL(const TParametresImportSQL& AParametres, TypeImportAsciiAutomatique ATypeImport,
                 const std::filesystem::path& ADossierFormats, int32_t& ANombre);

}  // namespace korvo
