// The preparation of the grade-book export: the run's period and weeks, the courses it exports, the split of each
// exported course into one course per week, and one group for every course whose audience is several classes or
// parts (TGroupeEtComposition keeps what is needed to create such a group again after the run's rollback).
// Threads: main thread only: the routines work on the planning base in use, inside the run's transaction, and move
// the course and resource cursors (the course cursor is saved and restored where said).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "serialisation/Valeurs/Domaine.h"

namespace korvo {

class TBaseXiZK;

// A group created by the export: its name as the resource table held it, and its components in ascending order.
class TGroupeEtComposition {
 public:
  std::string FNomGroupe;
  std::vector<uint32_t> FTableComposants;
};
using TListeGroupesEtCompositions = std::vector<std::unique_ptr<TGroupeEtComposition>>;
// Article numbers, ascending, without repeats.
using TEnsembleNumeros = std::set<uint32_t>;

// The period of the run in progress (whole days) and its weeks.
struct TPeriodeExportTaviron {
  TDateTime Debut;
  TDateTime Fin;
  TypeDomaine Semaines;
};
TPeriodeExportTaviron& PeriodeExportTaviron();
// The courses the run exports (the weekly pieces of the split courses); emptied at the start and end of a run.
TEnsembleNumeros& CoursExportesTaviron();

// The service calls of the preparation, each answering its failure instead of raising; by default the guarded
// routines of the planning services. Tests put failing ones in place.
struct TAppelsExportTaviron {
  // Splits the course at those weeks: ADedans keeps them, ADehors the others; false on failure.
  std::function<bool(uint32_t ACours, const TypeDomaine& ADomaine, uint32_t& ADedans, uint32_t& ADehors)> Fractionner;
  // A new group (empty code, head-count 0, grey); 0 on failure.
  std::function<uint32_t(const std::string& ANom)> CreerGroupe;
  std::function<bool(uint32_t AComposante, uint32_t AGroupe)> AjouterComposante;
  std::function<bool(uint32_t ACours, uint32_t AGroupe, const TypeDomaine& ADomaine)> CreerRelationCours;
};
TAppelsExportTaviron& AppelsExportTaviron();
// The default calls back in place.
void RetablirAppelsExportTaviron();

// The colour of the groups the export creates (grey).
inline constexpr uint32_t CouleurGroupeExportTaviron = 8421504;
// The last counter of the "_GR_%.5d" names: five digits.
inline constexpr int32_t CompteurMaxGroupeExportTaviron = 99999;

// False for a missing or parent course; else whether the course's weeks within ASemaines, from the first date to
// the last (its day for a placed course, the first and last working days otherwise), meet the dates.
bool CoursDansPeriode(TBaseXiZK& ABase, uint32_t ACours, const TypeDomaine& ASemaines, TDateTime ADebut,
                      TDateTime AFin);
// An existing placed course, not a parent one, whose status is not "not exported", within the run's period.
bool CoursAScinder(TBaseXiZK& ABase, uint32_t ACours);
// A course of the exported set whose status code has none of the bits 32, 64 and 256, within the period; or an
// unplaced course exported for grading within the period.
bool CoursAExporter(TBaseXiZK& ABase, uint32_t ACours);
// One course per week of the course's weeks within ASemaines, ascending; the course itself when it has one week;
// nothing when a split failed.
std::vector<uint32_t> ScinderCoursParSemaine(TBaseXiZK& ABase, uint32_t ACours, const TypeDomaine& ASemaines);
// Splits every course to split into the exported set, then gives each exported course its group. The course cursor is
// saved and restored. Always true.
bool CalculerGroupesEtCompositions(TBaseXiZK& ABase, TListeGroupesEtCompositions& AListe, TEnsembleNumeros& ACrees);
// The group of one course: found by equal composition, else created (named after its single part, else "_GR_%.5d"
// with the counter, which goes on over failed attempts; given up with a journal line past 99999), then linked to the
// course when no relation links them.
void TraiterCompositionCours(TBaseXiZK& ABase, uint32_t ACours, int32_t& ACompteur, TListeGroupesEtCompositions& AListe,
                             TEnsembleNumeros& ACrees);

}  // namespace korvo
