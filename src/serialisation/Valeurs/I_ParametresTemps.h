// The time parameters of a planning base as the value types read them: the first date of the school year,
// the places of a day and of a week, the working days, and the hour labels of the places. The planning base
// implements these; tests use small doubles.
#pragma once

#include <cstdint>
#include <string>

#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "serialisation/Valeurs/SupJourOuvre.h"
#include "serialisation/Valeurs/Type_StrLibelleHeure.h"

namespace korvo {

class IParametresTemps {
 public:
  virtual ~IParametresTemps() = default;
  // The Monday that opens week 1.
  virtual TDateTime GetPremiereDate() const = 0;
  virtual int32_t GetPlacesParJour() const = 0;
  // The working days of the grid (held by the parameters, not owned by readers).
  virtual const TJoursOuvres& GetJoursOuvres() const = 0;
  // Places per day times the working days; 0 while the working days are not set.
  virtual int32_t NombrePlacesSemaine() const { return GetPlacesParJour() * GetJoursOuvres().Count(); }
  int32_t DernierePlaceSemaine() const { return NombrePlacesSemaine() - 1; }
};

class IParametresLibelleHeure {
 public:
  virtual ~IParametresLibelleHeure() = default;
  // The hour label of the start or the end of a place of the day (0..144), such as "08h30".
  virtual std::string GetHoraire(TypePositionPlage APosition, int32_t APlace) const = 0;
};

}  // namespace korvo
