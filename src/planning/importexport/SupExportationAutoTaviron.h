// The automatic export to the grade-book product: at the settings' fixed hour or interval, into their folder, or,
// without a folder and with the current establishment's hosting number, zipped and sent to the hosted service.
// Every outcome is journalled ("Export", source "Export automatique Taviron"); the groups the run creates are made
// again after its rollback when the settings keep them. "BaseZK.ini" in the program's data folder remembers the
// last base sent to the hosted service. A headless server (no message stack) answers no to the base-change
// question: the automatic export is switched off, and the journal says which bases were concerned.
// Threads: main thread only (the planning base in use, the messages).
#pragma once

#include <string>

#include "CommunProduits/ImportExport/I_ExportTable.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "planning/importexport/FichierIniSimple.h"
#include "planning/importexport/SupDBase.h"
#include "planning/schema/Type_ImportExportAutomatique.h"

namespace korvo {

class TBaseXiZK;

KORVO_RS(SupExportationAutoTaviron, Source, "Export automatique Taviron");
KORVO_RS(SupExportationAutoTaviron, Categorie, "Export");
KORVO_RS(SupExportationAutoTaviron, Succes, "Succès de l'opération");
KORVO_RS(SupExportationAutoTaviron, Echec, "Echec de l'opération");
KORVO_RS(SupExportationAutoTaviron, Attention, "Attention");
KORVO_RS(SupExportationAutoTaviron, ChangementBase,
         "Le dernier export automatisé vers Taviron concernait la base : %s. Confirmez-vous l'export vers Taviron de "
         "la base ouverte : %s ? En cas de non confirmation, l'export automatisé vers Taviron sera désactivé.");
KORVO_RS(SupExportationAutoTaviron, Annule, "L'export vers un serveur hébergé a été annulé");
KORVO_RS(SupExportationAutoTaviron, NonEffectue, "L'export vers Taviron n'a pas été effectué.");
KORVO_RS(SupExportationAutoTaviron, Desactive,
         "Export automatique vers Taviron désactivé : le dernier export concernait la base %s, la base ouverte est %s");

inline constexpr const char* FichierIniExportTaviron = "BaseZK.ini";
inline constexpr const char* CleNomCompletBase = "NomCompletBase";
inline constexpr const char* SansInformation = "NoInfo";

// The base being exported: the planning and its full file path.
struct TBaseExportAutoTaviron {
  TBaseXiZK& Base;
  std::string Chemin;
};

// Nothing unless the settings are active, ask for that moment, and the moment is a fixed hour or an interval.
void LancerExportAutomatiqueTaviron(TBaseExportAutoTaviron& ABase, const TParametresExportAutoTaviron& AParametres,
                                    TypeFrequenceImportExport AMoment);
// Journals the outcome; an exception of the run is journalled as a failure and passes on.
void ExporterAutomatiquementVersRepertoire(TBaseExportAutoTaviron& ABase,
                                           const TParametresExportAutoTaviron& AParametres);
// Whether the zip was sent; every failure ends in one message.
bool ExporterAutomatiquementVersServeurHeberge(TBaseExportAutoTaviron& ABase,
                                               const TParametresExportAutoTaviron& AParametres,
                                               const std::string& ANumeroHebergement, bool AAfficherSucces);
// The tables for the hosted service into ACollection (null when declined or not built); always true.
bool PreparerExportAutomatiqueHeberge(TBaseExportAutoTaviron& ABase, const TParametresExportAutoTaviron& AParametres,
                                      TRef<ICollectionFluxImportExport>& ACollection, TFichierIniSimple& AIni,
                                      const std::string* ASuffixe, bool ASansConfirmation);
// Groups of the run's list created again with their components, when the settings keep them.
void RecreerGroupesConserves(TBaseXiZK& ABase, const TParametresExportAutoTaviron& AParametres,
                             const TListeGroupesEtCompositions& AListe);
// "BaseZK.ini" in the program's data folder; empty without one.
std::string CheminIniExportTaviron();

}  // namespace korvo
