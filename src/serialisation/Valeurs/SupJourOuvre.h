// TJoursOuvres: the working days of a base (Monday to Saturday by default) and the columns of the timetable
// grid that they give, counted from the grid's first day.
#pragma once

#include <cstdint>
#include <string>

#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "serialisation/Valeurs/SupJour.h"

namespace korvo {

class TJoursOuvres {
 public:
  TJoursOuvres() = default;

  TypeEnsembleJoursZK Valeur() const { return FValeur; }
  void SetValeur(TypeEnsembleJoursZK AValeur);
  int32_t Count() const { return FCount; }

  // 1 when there is no working day.
  int32_t RecupererLePremierJourOuvre() const;
  int32_t RecupererLeDernierJourOuvre() const;
  bool EstUnJourOuvre(TDateTime ADate) const;
  // False for a number outside 1..7.
  bool EstUnJourOuvre(int32_t AJourZK) const;
  // The working day at a zero-based grid position (working days taken from Monday); 1 when out of range.
  int32_t IJourDansLaGrilleEnIJourZK(int32_t AJourDansLaGrille) const;
  // The grid column of a day: the days from the grid's first day, less the non-working ones passed.
  int32_t IJourZKEnIJourDansLaGrille(int32_t AJourZK, int32_t A1erJourDeGrille) const;
  // The grid columns covered by a range of days; false when it holds no working day.
  bool PlageJoursZKToPlageJoursGrille(int32_t AJourZKDebut, int32_t AJourZKFin, int32_t& AJourDansLaGrilleDebut,
                                      int32_t& AJourDansLaGrilleFin, int32_t A1erJourDeGrille) const;
  // The same for the first (AbDebutSemaineZK) or last ANbJourZK days of the grid week.
  bool PlageJoursZKToPlageJoursGrille(int32_t ANbJourZK, bool AbDebutSemaineZK, int32_t& AJourDansLaGrilleDebut,
                                      int32_t& AJourDansLaGrilleFin, int32_t A1erJourDeGrille) const;
  // The long names of the working days in week order, separated by ", ".
  std::string LibelleJours() const;

 private:
  TypeEnsembleJoursZK FValeur = JoursLundiASamedi;
  int32_t FCount = 6;
};

}  // namespace korvo
