// TDateTime: a date-time as a double of days since 1899-12-30 (the whole part the day, the fraction the time),
// with the conversions to and from year/month/day, hours/minutes/seconds and the day of the week.
#pragma once

#include <compare>
#include <cstdint>

namespace korvo {

class TDateTime {
 public:
  constexpr TDateTime() = default;
  constexpr explicit TDateTime(double valeur) : FValeur(valeur) {}

  constexpr double Valeur() const { return FValeur; }
  // The day number (whole part, towards zero) and the time of day (fraction, always positive).
  int32_t Jour() const;
  double Heure() const;

  friend constexpr TDateTime operator+(TDateTime d, double jours) { return TDateTime(d.FValeur + jours); }
  friend constexpr TDateTime operator-(TDateTime d, double jours) { return TDateTime(d.FValeur - jours); }
  friend constexpr double operator-(TDateTime a, TDateTime b) { return a.FValeur - b.FValeur; }
  TDateTime& operator+=(double jours) {
    FValeur += jours;
    return *this;
  }
  TDateTime& operator-=(double jours) {
    FValeur -= jours;
    return *this;
  }
  friend constexpr bool operator==(TDateTime a, TDateTime b) { return a.FValeur == b.FValeur; }
  friend constexpr auto operator<=>(TDateTime a, TDateTime b) { return a.FValeur <=> b.FValeur; }

 private:
  double FValeur = 0.0;
};

inline constexpr double HeuresParJour = 24, MinutesParJour = 1440, SecondesParJour = 86400,
                        MillisecondesParJour = 86400000;

bool EstAnneeBissextile(int32_t annee);
// Days of month 1..12 of a year; 0 for a month out of range.
int32_t JoursDansMois(int32_t annee, int32_t mois);

// Year 1..9999, month 1..12, day 1..days of the month; false (and nothing written) otherwise.
bool EssayerEncoderDate(int32_t annee, int32_t mois, int32_t jour, TDateTime& resultat);
// Raises EConvertError on an impossible date.
TDateTime EncoderDate(int32_t annee, int32_t mois, int32_t jour);
void DecoderDate(TDateTime d, int32_t& annee, int32_t& mois, int32_t& jour);

// Hours 0..23, minutes and seconds 0..59, milliseconds 0..999 (24:00:00.000 is accepted and gives 1.0).
bool EssayerEncoderHeure(int32_t heures, int32_t minutes, int32_t secondes, int32_t millisecondes, TDateTime& resultat);
TDateTime EncoderHeure(int32_t heures, int32_t minutes, int32_t secondes, int32_t millisecondes);
// The time of day rounded to the millisecond.
void DecoderHeure(TDateTime d, int32_t& heures, int32_t& minutes, int32_t& secondes, int32_t& millisecondes);

// Date plus time; a day before 1899-12-30 carries its time as a positive fraction after the minus sign.
TDateTime EncoderDateHeure(int32_t annee, int32_t mois, int32_t jour, int32_t heures, int32_t minutes, int32_t secondes,
                           int32_t millisecondes);
bool EssayerEncoderDateHeure(int32_t annee, int32_t mois, int32_t jour, int32_t heures, int32_t minutes,
                             int32_t secondes, int32_t millisecondes, TDateTime& resultat);

// The platform day number: 1 Sunday, 2 Monday ... 7 Saturday.
int32_t JourDeLaSemaine(TDateTime d);
// The ISO day: 1 Monday ... 7 Sunday.
int32_t JourIso(TDateTime d);
// The ISO 8601 week number (1..53) of a date, and its week-numbering year when asked.
int32_t SemaineIso(TDateTime d, int32_t* anneeIso = nullptr);

// The date part (time dropped) and the time part (date dropped).
TDateTime DatePart(TDateTime d);
TDateTime HeurePart(TDateTime d);

// The current local date and time.
TDateTime Maintenant();

}  // namespace korvo
