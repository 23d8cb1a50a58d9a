// The generated test planning: a school's year built in memory from a profile and a seed (the same seed gives the
// same tables), courses placed greedily without clashes, and the fingerprint of the tables it fills.
#pragma once

#include <cstdint>
#include <string>

#include "planning/schema/BaseXiZK.h"

namespace korvo {

struct TProfilPlanning {
  uint64_t Graine = 20260831;
  int32_t PlacesParJour = 22;  // 2 per hour, 08:00 to 19:00
  int32_t SemainesScolaires = 36;
  int32_t Professeurs = 300;
  int32_t Salles = 200;
  int32_t SallesMultiples = 10;  // each of 3 of the other rooms
  int32_t Eleves = 1000;
  int32_t Classes = 40;  // each of two partitions of two parts
  int32_t Groupes = 12;
  int32_t Matieres = 60;
  int32_t Cours = 2000;            // parents and children included
  int32_t PourcentMouvements = 5;  // students entering or leaving in the year

  // 5 working days x 22 places, 36 school weeks, 300 teachers, 200 rooms, 1,000 students in 40 classes, 12 groups,
  // 60 subjects, 2,000 courses.
  static TProfilPlanning Evaluation() { return {}; }
  // The evaluation profile with ACours courses, every other count in proportion (at least one of each; the
  // weeks, the places and the seed unchanged).
  static TProfilPlanning Echelle(int32_t ACours);
};

struct TStatistiquesPlanning {
  int32_t Professeurs = 0, Salles = 0, SallesMultiples = 0, Classes = 0, Parties = 0, Groupes = 0, Matieres = 0;
  int32_t Eleves = 0, Sejours = 0, Entrants = 0, Sortants = 0;
  int32_t Cours = 0, CoursSimples = 0, CoursPeres = 0, CoursFils = 0, CoursPlaces = 0, CoursNonPlaces = 0;
  int32_t CoursQuinzaine = 0, CoursMobiles = 0, RelationsCours = 0, HeuresPlacees = 0;
  int32_t Indisponibilites = 0, Voeux = 0, JoursFeries = 0, Sites = 0, LiensPartie = 0;
  int32_t DisponibilitesCours = 0, Annulations = 0, Responsables = 0, Absences = 0, Notes = 0;
  std::string Texte() const;
};

// Fills an empty planning base (main thread, as the base). The year starts on Monday 31 August 2026, Monday to
// Friday; holidays take four weeks out of the first forty. Each course has a teacher, a room (some a multiple
// room), and a class, part or group; the greedy placement puts a course at the first place, from a random start,
// where none of its resources is taken in any of its weeks, nor a class and one of its parts, a group and its
// classes or their parts, two parts of different partitions of one class, or a multiple room and its rooms; a parent,
// off the grid, is Pose when both its children are placed, else APoser. Then every
// course is made and last changed by the user copy "Administrateur", one placed course in ten wishes its own place and
// one placed simple course in twenty-five is cancelled for its first week with all its resources. Teachers and
// students take the base's first civility (one "M." is made for a base without any); a mobile course that could not be
// placed has no actual weeks; every student has a guardian (one in three a second one), one student in four an absence
// of two places (the default reason, when the base has reasons), every student a grade in one homework of the first
// subject.
TStatistiquesPlanning GenererPlanning(TBaseXiZK& ABase, const TProfilPlanning& AProfil);

// A fingerprint of every record of the tables the generator fills and of the time parameters.
uint64_t EmpreintePlanning(TBaseXiZK& ABase);

}  // namespace korvo
