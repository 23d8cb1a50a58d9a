// The export status code of a course for the grade-book export: a set of bits that says whether the course is
// placed, whether its weeks all have a class or part and a teacher, and whether it is a parent course; and the
// per-week counts of parts and teachers of the current course it is computed from.
// Threads: main thread only (the planning base in use, whose course cursor these routines move and restore).
#pragma once

#include <cstdint>

#include "planning/schema/TableZK_Cours.h"

namespace korvo {

class TBaseXiZK;

// Bits of the status code.
inline constexpr uint16_t SEC_NonPlaceNotation = 16;      // not placed, exported for grading
inline constexpr uint16_t SEC_NonPlace = 32;              // not placed, any other status
inline constexpr uint16_t SEC_SansPartie = 64;            // placed, for grading, no week has a class or part
inline constexpr uint16_t SEC_PartieIncomplete = 128;     // placed, for grading, some week has none
inline constexpr uint16_t SEC_SansProfesseur = 256;       // placed, no week has a teacher
inline constexpr uint16_t SEC_ProfesseurIncomplet = 512;  // placed, some week has none
inline constexpr uint16_t SEC_Place = 1024;               // placed, not a parent course
inline constexpr uint16_t SEC_CoursPere = 4096;           // parent course
inline constexpr uint16_t SEC_SansAnomalie = 16384;       // none of the bits 1..512

// Whether the course is on the grid (Impose, TjsPose or Pose).
bool CoursEstPlace(const TypeCours& ACours);
// The weeks of a course: its weeks when placed, else its potential weeks, within the year.
TypeDomaine DomaineCoursExport(const TypeCours& ACours);

// Of the current course of the course table: over the weeks of the course, the largest and smallest number of its
// classes, TDs and options (parts) or of its teachers whose relation weeks meet each week. Max starts at 0, Min at
// the largest unsigned value (kept when the course has no week); for a parent course Max is 0 and Min all bits.
uint32_t MaxPartiesParSemaine(TBaseXiZK& ABase);
uint32_t MinPartiesParSemaine(TBaseXiZK& ABase);
uint32_t MaxProfesseursParSemaine(TBaseXiZK& ABase);
uint32_t MinProfesseursParSemaine(TBaseXiZK& ABase);

// The code of the current course; 0 without one.
uint16_t StatutExportCoursCourant(TBaseXiZK& ABase);
// The code of a course: the course cursor is saved, moved to it and restored; 0 for a missing course.
uint16_t StatutExportCours(TBaseXiZK& ABase, uint32_t ACours);

}  // namespace korvo
