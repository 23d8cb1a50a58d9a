// TypeSemaineEtPlace: a position in the school year (a week and a place of that week) and
// TypeIntervalSemaineEtPlace, a span of positions; both step, compare and write themselves as dates and French
// texts through TParametresSemaineEtPlace, the base's time parameters as bound functions.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "serialisation/Valeurs/Domaine.h"
#include "serialisation/Valeurs/SupJour.h"
#include "serialisation/Valeurs/SupJourOuvre.h"
#include "serialisation/Valeurs/Type_StrLibelleHeure.h"

namespace korvo {

KORVO_RS(Type_SemaineEtPlace, TIMESEPARATOR, "h");
KORVO_RS(Type_SemaineEtPlace, LONGTIMEFORMAT, "hhnn");
KORVO_RS(Type_SemaineEtPlace, SEMAINEETPLACE_LE_A, "\"le\" dd/mm à h\"h\"nn");
KORVO_RS(Type_SemaineEtPlace, SEMAINEETPLACE, "dd/mm h\"h\"nn");
KORVO_RS(Type_SemaineEtPlace, SEMAINEETPLACE_MEMEJOUR_DUAUJ, "%s %s à %s");
KORVO_RS(Type_SemaineEtPlace, SEMAINEETPLACE_MEMEJOUR_DUJ, "dd/mm \"de\" h\"h\"nn");
KORVO_RS(Type_SemaineEtPlace, SEMAINEETPLACE_MEMEJOUR_AUJ, "h\"h\"nn");
KORVO_RS(Type_SemaineEtPlace, SEMAINEETPLACE_DUAUJ, "Du %s %s au %s %s");
KORVO_RS(Type_SemaineEtPlace, SEMAINEETPLACE_DUJ, "dd/mm \"à\" h\"h\"nn");
KORVO_RS(Type_SemaineEtPlace, SEMAINEETPLACE_AUJ, " dd/mm \"à\" h\"h\"nn");
KORVO_RS(Type_SemaineEtPlace, SEMAINEETPLACE_MEMEJOUR_DUAU, "%s %s");
KORVO_RS(Type_SemaineEtPlace, SEMAINEETPLACE_MEMEJOUR_DU, "\"Le\" dd/mm \"de\" h\"h\"nn");
KORVO_RS(Type_SemaineEtPlace, SEMAINEETPLACE_MEMEJOUR_AU, "\"à\" h\"h\"nn");
KORVO_RS(Type_SemaineEtPlace, SEMAINEETPLACE_DUAU, "%s %s");
KORVO_RS(Type_SemaineEtPlace, SEMAINEETPLACE_DU, "\"Du\" dd/mm \"à\" h\"h\"nn");
KORVO_RS(Type_SemaineEtPlace, SEMAINEETPLACE_AU, "\"au\" dd/mm \"à\" h\"h\"nn");
KORVO_RS(Type_SemaineEtPlace, LibelleHeureIncorrect, "Libellé d'heure incorrect : %s");

// The base's time parameters, bound by the factory that owns this object.
struct TParametresSemaineEtPlace {
  std::function<int32_t()> PlacesParSemaine;
  std::function<TDateTime()> PremiereDate;
  std::function<std::string(TypePositionPlage, int32_t)> LibelleHeures;
  std::function<int32_t()> PlacesParJour;
  std::function<TypeJourZK(int32_t)> FuncPlaceDansLaGrilleEnJourZK;
  const TJoursOuvres* FJoursOuvres = nullptr;  // not owned
};

struct TypeSemaineEtPlace {
  const TParametresSemaineEtPlace* Parametres = nullptr;  // not owned
  int32_t Place = 0;                                      // from 0 within the week
  TypeIntervalleDomaineHebdomadaire Semaine = 0;          // 1..52

  void Initialize(TypeIntervalleDomaineHebdomadaire ASemaine, int32_t APlace,
                  const TParametresSemaineEtPlace* AParametres);
  // The position of a date-time: its week (at most 52), and the places of the working days of that week
  // that begin before it.
  void Initialize(TDateTime ADate, const TParametresSemaineEtPlace* AParametres);
  // AValue places later; the place after the last of a week is place 0 of the next week.
  void IncPlace(int32_t AValue);
  void DecPlace(int32_t AValue);
  int32_t EnPlaceAnnuele() const;
  // The date and time at which the place starts or ends; EConvertError when its hour label is not a time.
  TDateTime ToDateTime(TypePositionPlage APositionPlace) const;
  // "le 17/09 à 8h30" or "17/09 8h30".
  std::string ToString(bool AAvecArticles_LeA) const;

  // Week and place only (the parameters are not compared).
  friend bool operator==(const TypeSemaineEtPlace& a, const TypeSemaineEtPlace& b) {
    return a.Semaine == b.Semaine && a.Place == b.Place;
  }
  friend bool operator<(const TypeSemaineEtPlace& a, const TypeSemaineEtPlace& b) {
    return a.Semaine != b.Semaine ? a.Semaine < b.Semaine : a.Place < b.Place;
  }
  friend bool operator>(const TypeSemaineEtPlace& a, const TypeSemaineEtPlace& b) { return b < a; }
  friend bool operator<=(const TypeSemaineEtPlace& a, const TypeSemaineEtPlace& b) { return !(b < a); }
  friend bool operator>=(const TypeSemaineEtPlace& a, const TypeSemaineEtPlace& b) { return !(a < b); }
};

struct TypeIntervalSemaineEtPlace {
  const TParametresSemaineEtPlace* FParametres = nullptr;  // not owned
  TypeSemaineEtPlace Du;                                   // first position
  TypeSemaineEtPlace Au;                                   // last position, included

  void Initialize(TypeIntervalleDomaineHebdomadaire ASemaineDu, int32_t APlaceDu,
                  TypeIntervalleDomaineHebdomadaire ASemaineAu, int32_t APlaceAu,
                  const TParametresSemaineEtPlace* AParametres);
  int32_t DureeEnPlaces() const;
  bool FullyContains(const TypeIntervalSemaineEtPlace& AInterval) const;
  static bool Intersects(const TypeIntervalSemaineEtPlace& AInterval1, const TypeIntervalSemaineEtPlace& AInterval2);
  // The later start and the earlier end, as they come (start after end when the two do not meet).
  static TypeIntervalSemaineEtPlace GetIntersection(const TypeIntervalSemaineEtPlace& AInterval1,
                                                    const TypeIntervalSemaineEtPlace& AInterval2);
  // The place after one's end is the other's start (nothing follows the last place of week 52).
  static bool AreContiguous(const TypeIntervalSemaineEtPlace& AInterval1, const TypeIntervalSemaineEtPlace& AInterval2);
  // "Du 17/09 à 8h00 au 18/09 à 9h00", "Le 17/09 de 8h00 à 9h00" (same day, when asked), with the short day
  // names when asked ("Mar. 17/09 de 8h00 à 9h00"); lower case when asked.
  std::string ToString(bool AIgnorerDuAuSiMemeJour, bool AEnMinuscule, bool AAvecLibelleJour) const;

  friend bool operator==(const TypeIntervalSemaineEtPlace& a, const TypeIntervalSemaineEtPlace& b) {
    return a.Du == b.Du && a.Au == b.Au;
  }
};

// A time of day read from an hour label written with "h" between hours and minutes ("08h30", "8h"); false
// when the text is not such a time.
bool LibelleHeureEnHeure(std::string_view ALibelle, TDateTime& AHeure);

}  // namespace korvo
