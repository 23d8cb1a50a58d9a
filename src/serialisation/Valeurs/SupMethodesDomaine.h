// TMethodesDomaineZK: week sets against the days of the timetable and dates: the date texts of a set's weeks
// with French connecting words ("du 2 au 6 sept.", "entre le ... et le ...", "?" for none), and the conversions
// between week sets and date intervals; TypeListeCardinalDomaine, the list of (number, week set) pairs.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Librairies/Conteneurs/Liste.h"
#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "serialisation/Valeurs/Domaine.h"
#include "serialisation/Valeurs/MethodesDomaine.h"
#include "serialisation/Valeurs/Type_IntervalDateTime.h"

namespace korvo {

// An article number with its weeks.
struct TypeCardinalDomaine {
  uint32_t Numero = 0;
  TypeDomaine Domaine;
  friend bool operator==(const TypeCardinalDomaine& a, const TypeCardinalDomaine& b) {
    return a.Numero == b.Numero && a.Domaine == b.Domaine;
  }
  // By number, then by the week sets' order.
  friend bool operator<(const TypeCardinalDomaine& a, const TypeCardinalDomaine& b) {
    return a.Numero != b.Numero ? a.Numero < b.Numero : TypeDomaine::Comparer(a.Domaine, b.Domaine) < 0;
  }
};
struct TOrdreCardinalDomaine {
  static int Comparer(const TypeCardinalDomaine& a, const TypeCardinalDomaine& b) { return (b < a) - (a < b); }
  static bool Egal(const TypeCardinalDomaine& a, const TypeCardinalDomaine& b) { return a == b; }
};
using TypeListeCardinalDomaine = TypeListe<TypeCardinalDomaine, TOrdreCardinalDomaine>;
extern template class TypeListe<TypeCardinalDomaine, TOrdreCardinalDomaine>;

class TMethodesDomaineZK : public TMethodesDomaine {
 public:
  TMethodesDomaineZK() = delete;

  // The date of day AJourZKDeb of the set's first week; a format beginning with "le" writes "le " before it.
  static std::string ToStrDatePremiereSemaineZK(const TypeDomaine& ADomaine, TDateTime APremiereDate,
                                                int32_t AJourZKDeb, std::string_view AFormatDate);
  // From day AJourZKDeb of the first week to day AJourZKFin of the last. The format is a connector keyword
  // ("duau", "au", "entrele", "tiret" or none) followed by runs of "j" (day name), "d", "m" and "y", or "fyy"
  // for a year written only when the two dates fall in different years. "?" for the empty set.
  static std::string ToStrDateZK(const TypeDomaine& ADomaine, TDateTime APremiereDate, int32_t AJourZKDeb,
                                 int32_t AJourZKFin, std::string_view AFormatDate);
  // One such span per run of consecutive weeks, joined with " - ".
  static std::string ToStrDatesZK(const TypeDomaine& ADomaine, TDateTime APremiereDate, int32_t AJourZKDeb,
                                  int32_t AJourZKFin, std::string_view AFormatDate);
  // True when every run of the set, from day AJourZKDeb of its first week to day AJourZKFin of its last, lies
  // inside one of the intervals; false for an empty set.
  static bool LeDomaineEstIncluDansLIntervalDateTime(const TypeDomaine& ADomaine,
                                                     const TIntervalDatetimeDynArray& AIntervallesDates,
                                                     TDateTime APremiereDate, int32_t AJourZKDeb, int32_t AJourZKFin);
  // One interval per run, from the Monday of its first week to the Sunday of its last.
  static TIntervalDatetimeDynArray DomaineEnIntervallesDeDates(TDateTime APremiereDate, const TypeDomaine& ADomaine);
  static TypeDomaine IntervallesDeDatesEnDomaine(const TIntervalDatetimeDynArray& AIntervalles,
                                                 TDateTime APremiereDate);
};

}  // namespace korvo
