// TMethodesFuseauHoraire: local times of a time zone to UTC and back, a local time skipped or repeated by a
// daylight-saving change refused; the machine's zone is TZ's, else the system's. The zones come from the system's
// time-zone database through the calendar library. Main thread only (the library's zone cache is not locked).
#pragma once

#include <string>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"

struct _icaltimezone;

namespace korvo {

KORVO_RS(FuseauHoraire, TempsInvalide_SS, "L'heure %s n'est pas valide ou est ambigüe dans le fuseau horaire \"%s\".");

KORVO_EXCEPTION(EExceptionFuseauHoraire, Exception);

// A zone of the database: its location ("Europe/Paris") and the library's zone (not owned: cached by it).
struct TFuseauHoraire {
  std::string Nom;
  _icaltimezone* Zone = nullptr;
};

class TMethodesFuseauHoraire {
 public:
  TMethodesFuseauHoraire() = delete;
  // A zone by its location name (a leading ":" of TZ ignored); false when the database does not hold it.
  static bool FuseauNomme(const std::string& ANom, TFuseauHoraire& AFuseau);
  // TZ when set and not empty, else the zone /etc/localtime names, else /etc/timezone; false when none is known.
  static bool FuseauMachine(TFuseauHoraire& AFuseau);
  // True only when the local time exists once in the zone (round trip equal to the second).
  static bool TryTempsEnTempsUtc(TDateTime ATemps, const TFuseauHoraire& AFuseau, TDateTime& ATempsUtc);
  static bool TryTempsUtcEnTemps(TDateTime ATempsUtc, const TFuseauHoraire& AFuseau, TDateTime& ATemps);
  // The same raising EExceptionFuseauHoraire (RS_TempsInvalide_SS: the time as "dd/mm/yyyy hh:nn:ss", the zone).
  static TDateTime TempsEnTempsUtc(TDateTime ATemps, const TFuseauHoraire& AFuseau);
  static TDateTime TempsUtcEnTemps(TDateTime ATempsUtc, const TFuseauHoraire& AFuseau);
};

}  // namespace korvo
