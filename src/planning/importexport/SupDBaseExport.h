// The runs of the grade-book export: into a folder (the tables written beside the previous ones, each previous table
// kept as ".bak") or into a collection for the hosted upload. Both prepare the courses and groups and build the
// tables inside a simulation transaction that is always rolled back, so the stored planning stays as it was.
// Threads: main thread only (the planning base in use, the progress and the messages).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "CommunProduits/ImportExport/I_ExportTable.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "planning/importexport/SupDBase.h"
#include "serialisation/Valeurs/Domaine.h"

namespace korvo {

class TBaseXiZK;

KORVO_RS(SupDBaseExport, Preparation, "Préparation de l'export ...");
KORVO_RS(SupDBaseExport, EnCours, "Export vers Taviron en cours...");
KORVO_RS(SupDBaseExport, ErreurGeneration, "Erreur lors de la génération des fichiers Taviron.");
KORVO_RS(SupDBaseExport, QuestionGroupes, "Souhaitez-vous :");
KORVO_RS(SupDBaseExport, ConserverGroupes,
         " conserver ces regroupements dans Zekora (recommandé pour faciliter les prochains exports)");
KORVO_RS(SupDBaseExport, SupprimerGroupes, " supprimer ces regroupements");
KORVO_RS(SupDBaseExport, TitreGroupes,
         "L'export vers Taviron a entraîné la création de regroupements nécessaires aux services de notation");
KORVO_RS(SupDBaseExport, DossierIncorrect,
         "Le dossier d'export vers Taviron doit être un chemin absolu existant, sans \"..\" : \"%s\"");
KORVO_RS(SupDBaseExport, EcritureImpossible, "Impossible d'écrire le fichier \"%s\" : %s");

// A table that could not be written into the folder.
KORVO_EXCEPTION(EEcritureTaviron, Exception);

// What to do with the groups the run created: ask, delete them, keep them.
enum TypeModeGroupesTaviron : int32_t { MGT_Demander = 0, MGT_Supprimer = 1, MGT_Conserver = 2 };

// Whether the folder can receive the tables: an absolute path of an existing folder without a ".." part.
bool DossierExportTavironValide(const std::filesystem::path& ADossier);

// The period of a run: the start day, the first date when outside the year; with AEstDossier the end day, the last
// date when after it or before the start; else the last date. Sets the weeks too.
void FixerPeriodeExportTaviron(const TBaseXiZK& ABase, TDateTime ADebut, TDateTime AFin, const TypeDomaine& ASemaines,
                               bool AEstDossier);

// Writes each file of the collection into the folder, in order. An existing table is first copied to its ".bak"
// (the previous backup replaced), then replaced; each file is written beside its target, synced and renamed over it
// (mode 0644) through the file seam, so that a failure leaves the previous table and its backup whole. Raises
// EEcritureTaviron on a refused folder or a failed write; the tables before it stay written.
void EcrireFluxDansRepertoire(ICollectionFluxImportExport& ACollection, const std::filesystem::path& ADossier);
// Builds the tables and writes them; false when the tables could not be built (nothing written) or a write failed.
// An exception while building passes on.
bool GenererFichiersTaviron(TBaseXiZK& ABase, const std::filesystem::path& ADossier);

// The folder run; answers whether the tables were written (the message is shown otherwise). AConserver: whether the
// caller should create the listed groups again.
bool ExporterVersTavironDansRepertoire(TBaseXiZK& ABase, const std::filesystem::path& ADossier,
                                       const TypeDomaine& ASemaines, TypeModeGroupesTaviron AMode, TDateTime ADebut,
                                       TDateTime AFin, TListeGroupesEtCompositions& AListe, bool& AConserver);
// The folder run over all weeks up to the planning's last date.
bool LancerExportTavironRepertoire(TBaseXiZK& ABase, const std::filesystem::path& ADossier,
                                   TypeModeGroupesTaviron AMode, TListeGroupesEtCompositions& AListe, TDateTime ADebut);
// The collection run (all weeks, up to the last date); the collection is nil, and the message shown, when the tables
// could not be built.
void PreparerExportTavironHeberge(TBaseXiZK& ABase, TListeGroupesEtCompositions& AListe,
                                  TRef<ICollectionFluxImportExport>& ACollection, TDateTime ADebut);

}  // namespace korvo
