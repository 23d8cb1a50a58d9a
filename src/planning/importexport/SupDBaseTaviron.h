// The grade-book data set: the 26 dBASE III tables "VESK_*.dbf" built in memory from the planning base in use
// (while the export's preparation is in force, so that the weekly course pieces and the created groups appear), with
// the conversions they share: durations and places in minutes, the start of the day, the genre texts.
// Threads: main thread only (the planning base in use; every table's cursor is saved before and restored after).
#pragma once

#include <cstdint>
#include <string>

#include "CommunProduits/ImportExport/I_ExportTable.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "planning/schema/Type_Ressource.h"

namespace korvo {

class TBaseXiZK;

KORVO_RS(SupDBaseTaviron, TropDeRegroupements, "Trop de regroupements pour la table des élèves");

// The number of tables of the data set.
inline constexpr int32_t NombreTablesTaviron = 26;

// 0 below one place, else the places times the minutes of a place.
int32_t DureeEnMinutes(const TBaseXiZK& ABase, int32_t APlaces);
// The minutes from Monday 0:00 of a place of the week, the day starting at ADebutJournee; -1 beyond the week.
int32_t PlaceEnMinutes(const TBaseXiZK& ABase, int32_t APlace, int32_t ADebutJournee);
// The start label of the day's first place read as hours and minutes, in minutes.
int32_t CalculerDebutJournee(const TBaseXiZK& ABase);
// "Professeur", "Groupe", "Classe", "PartieDivision" (TD and option), "Salle"; "???" otherwise.
std::string LibelleGenreRessource(TypeGenreRessource AGenre);

// The 26 tables, in order, in a new collection; nil when the writer raised EDBError (a student table that the
// format cannot hold included). Other exceptions pass on. The current article of every table is restored.
TRef<ICollectionFluxImportExport> CreerFichiersDBaseTaviron(TBaseXiZK& ABase);

}  // namespace korvo
