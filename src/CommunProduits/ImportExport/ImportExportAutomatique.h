// The automatic delimited-text exports (16 kinds) and imports (17 kinds) of a planning base: one kind run without
// dialog with its saved format, on schedule or forced from its wizard; every outcome written to the event journals;
// for imports, every processed file recorded in the base's automatic-import sources, so that an unchanged file
// already imported is not imported again. Also the delay before the next timed run of a kind.
// Threads: main thread only (the views, the services, the wait window).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "planning/schema/Type_ImportExportAutomatique.h"

namespace korvo {

class IServiceSourceImportAuto;
class TParametresExportTexte;
class TParametresImportTexte;
class TXiSourceImportAuto;

KORVO_RS(ImportExportAutomatique, ExportAutomatique, "Export automatique");
KORVO_RS(ImportExportAutomatique, TitreExportAuto, "Export automatique : %s");
KORVO_RS(ImportExportAutomatique, ImportAutomatique, "Import automatique");
KORVO_RS(ImportExportAutomatique, TitreImportAuto, "Import automatique : %s");
KORVO_RS(ImportExportAutomatique, ExportAutoInactif, "Export auto inactif");
KORVO_RS(ImportExportAutomatique, HoraireExportIncoherent, "Horaire d'export incohérent");
KORVO_RS(ImportExportAutomatique, RepertoireExportIntrouvable, "Répertoire d'export introuvable");
KORVO_RS(ImportExportAutomatique, RepertoireImportIntrouvable, "Répertoire d'import introuvable");
KORVO_RS(ImportExportAutomatique, FichierDejaTraite, "Fichier déjà traité");

// The format files used when a kind names none, beside the export folder or the imported file.
inline constexpr const char* NomFormatExportAutoParDefaut = "DefautExportAuto.xml";
inline constexpr const char* NomFormatImportAutoParDefaut = "DefautImportAuto.xml";

// The table label of an import kind ("Matières" ... "Stages"), written as the sources' TypeDonnees; empty out of
// range.
std::string LibelleImportAsciiAutomatique(TypeImportAsciiAutomatique AType);

// Where the processed files of the automatic imports are kept: the base's table, read for a kind's last good run,
// and its service, through which records are made and purged. Either may be null (nothing read, nothing written).
struct TSourcesImportAuto {
  TXiSourceImportAuto* Table = nullptr;
  IServiceSourceImportAuto* Service = nullptr;
};

// The folder part of a path, up to and with its last "/" (empty without one), and the file-name part after it.
std::string CheminDuFichier(const std::string& AFichier);
std::string NomDuFichier(const std::string& AFichier);

// Runs the export of the kind when it is active and its frequency is AFrequence (a fixed hour or a regular interval),
// or whenever AForcer, provided its folder exists; journals a refusal with its cause. An exception of the run is
// journalled and goes on to the caller.
void LancerExportAutomatique(const TParametresExportTexte& AParametres, TypeExportAsciiAutomatique AType,
                             TypeFrequenceImportExport AFrequence, bool AForcer);
// The export itself, into the folder of the kind's Repertoire (with or without its trailing separator), with the
// kind's format file, else "DefautExportAuto.xml" of that folder, else every field of the table. False when the
// catalogue has no table for the kind. Journals its outcome.
bool ExecuterExportAutomatique(TypeExportAsciiAutomatique AType, const TParametresExportTexte& AParametres);

// Runs the import of the kind like the export, also refusing a file already imported unchanged unless AForcer;
// records the outcome in ASources (not a refusal for an inactive kind or an already processed file). A forced run's
// failure is also shown as a message (none without a message stack: the journal line stands for it).
void LancerImportAutomatique(const TParametresImportTexte& AParametres, const TSourcesImportAuto& ASources,
                             TypeImportAsciiAutomatique AType, TypeFrequenceImportExport AFrequence, bool AForcer);
// The import itself of the file the kind's Repertoire names, with the kind's format file, else
// "DefautImportAuto.xml" beside the file; the columns are mapped by their saved names. True when at least one row
// was imported, their count in ALignes. Journals its outcome; an exception goes on after its entry.
bool ExecuterImportAutomatique(TypeImportAsciiAutomatique AType, const TParametresImportTexte& AParametres,
                               int32_t& ALignes);
// Whether the kind's last successful import was of this very file: same folder and name (case counts) and same
// last-modification time, which must be readable.
bool FichierDejaImporte(const TSourcesImportAuto& ASources, TypeImportAsciiAutomatique AType,
                        const std::string& AFichier);
// Records a processed file (its modification time, or now when unreadable); a success also purges the kind's
// records older than a day. Never raises.
void EnregistrerSourceImportAuto(const TSourcesImportAuto& ASources, TypeImportAsciiAutomatique AType, bool ASansErreur,
                                 int32_t ALignes, const std::string& ACause, const std::string& AFichier);

// The delay in milliseconds before the next timed run of a kind: for a fixed hour, until that hour today, or
// tomorrow when that moment is not later than AMaintenant; for a regular interval, AIntervalle hours (one at least);
// none when inactive or run on closing or saving.
std::optional<int64_t> DelaiArmementAutomatique(bool AActif, TypeFrequenceImportExport AFrequence, TDateTime AHeure,
                                                int32_t AIntervalle, TDateTime AMaintenant);
template <class R>
std::optional<int64_t> DelaiArmementAutomatique(const R& AReglages, TDateTime AMaintenant) {
  return DelaiArmementAutomatique(AReglages.Actif, AReglages.Frequence, AReglages.Heure, AReglages.Intervalle,
                                  AMaintenant);
}

}  // namespace korvo
