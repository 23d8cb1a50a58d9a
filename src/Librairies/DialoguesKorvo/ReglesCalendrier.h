// The date rules of the month calendar and the date edit, without Qt: the limits and forbidden days, the months the
// month list holds, moving by years and months, the day grid (first cell, cell dates, hit test) and the two rings.
// Dates are the foundation's TDateTime (days from 30 December 1899, the time as the fraction); 0 is "no limit".
// Safe from any thread.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "Librairies/DialoguesKorvo/KvReglesControles.h"
#include "Librairies/LibrairiesKorvo/DateHeure.h"

namespace korvo {

enum class TypeModeAffichageMois { MAM_AnneeCivile = 0, MAM_TousEntreMinEtMax = 1 };

// Weekdays 0 Sunday … 6 Saturday, as bits.
using TJoursSemaine = uint8_t;
inline constexpr TJoursSemaine BitJour(int AJour) { return static_cast<TJoursSemaine>(1u << AJour); }

struct TLimitesCalendrier {
  TDateTime DateMin{};
  TDateTime DateMax{};
  TJoursSemaine JoursInterdits = 0;
  // Whether the day (time dropped) is one of the forbidden dates; nil: none.
  std::function<bool(TDateTime ADate)> EstDateInterditeListe;
};

// Before DateMin, after DateMax (each when set), on a forbidden weekday or one of the forbidden dates.
bool EstDateInterdite(const TLimitesCalendrier& ALimites, TDateTime ADate);
// Below DateMin becomes DateMin, above DateMax becomes DateMax (each when set).
TDateTime LimiterDate(const TLimitesCalendrier& ALimites, TDateTime ADate);
// The all-months display: that mode with both limits set.
bool AffichageTousLesMois(const TLimitesCalendrier& ALimites, TypeModeAffichageMois AMode);
// The first days of the listed months for ADate: every month from DateMin's to DateMax's in the all-months display,
// else the months of ADate's year from DateMin's (when in that year, else January) to DateMax's (else December).
std::vector<TDateTime> MoisDeLaListe(const TLimitesCalendrier& ALimites, TypeModeAffichageMois AMode, TDateTime ADate);
// Years and months added (a month out of 1..12 becomes 1), the day kept within the new month, the time dropped.
TDateTime DeplacerDate(TDateTime ADate, int AAnnees, int AMois);
// A complete typed date: an existing day, month and year that is not forbidden.
bool DateSaisieAcceptee(const TLimitesCalendrier& ALimites, int AJour, int AMois, int AAnnee);
// The year field's accepted values.
inline bool AnneeAcceptee(int AAnnee) { return AAnnee >= 1761 && AAnnee <= 9999; }

// The day number of the first cell: 2 − k, k = (weekday of the 1st (1 Sunday … 7 Saturday) − first day of the week
// (0 Sunday … 6 Saturday) + 7) mod 7, 7 when 0; ADate's month.
int PremiereCellule(TDateTime ADate, int APremierJourSemaine);
// The date of the cell in column AColonne (0..6) of row ALigne (1..6) for ADate's month.
TDateTime DateCellule(TDateTime ADate, int APremierJourSemaine, int AColonne, int ALigne);

struct TGrilleCalendrier {
  TRectControle Client;
  int LargeurCellule = 0;  // (client width − 4) / 7
  int HauteurLigne = 0;    // (client bottom − y0 − 4) / 6
  int Y0 = 0;              // the line under the day names
};
TGrilleCalendrier GrilleCalendrier(const TRectControle& AClient, int AHauteurEntete, int AHauteurTexte);
// The cell (column, row) under the point; false outside every cell.
bool CelluleSousPoint(const TGrilleCalendrier& AGrille, int AX, int AY, int& AColonne, int& ALigne);
// The cell's centre (column left + w / 2, row bottom − h / 2).
TPointControle CentreCellule(const TGrilleCalendrier& AGrille, int AColonne, int ALigne);

// The rectangles of a ring around (0, 0): the selection ring (closed) or the today ring (open, overshooting).
std::vector<TRectControle> RectanglesAnneau(bool ASelection);

}  // namespace korvo
