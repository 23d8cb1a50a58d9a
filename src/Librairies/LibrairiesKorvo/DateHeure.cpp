#include "Librairies/LibrairiesKorvo/DateHeure.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "Librairies/LibrairiesKorvo/Exceptions.h"

namespace korvo {

KORVO_RS(DateHeure, DateIncorrecte, "Date incorrecte");
KORVO_RS(DateHeure, HeureIncorrecte, "Heure incorrecte");

namespace {

// Days since 1970-01-01 of a proleptic Gregorian date, and back (H. Hinnant's civil calendar algorithms).
constexpr int64_t JoursDepuisCivil(int64_t a, int64_t m, int64_t j) {
  a -= m <= 2;
  const int64_t ere = (a >= 0 ? a : a - 399) / 400;
  const int64_t ae = a - ere * 400;
  const int64_t ja = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + j - 1;
  const int64_t je = ae * 365 + ae / 4 - ae / 100 + ja;
  return ere * 146097 + je - 719468;
}

void CivilDepuisJours(int64_t z, int32_t& annee, int32_t& mois, int32_t& jour) {
  z += 719468;
  const int64_t ere = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t je = z - ere * 146097;
  const int64_t ae = (je - je / 1460 + je / 36524 - je / 146096) / 365;
  const int64_t ja = je - (365 * ae + ae / 4 - ae / 100);
  const int64_t mp = (5 * ja + 2) / 153;
  jour = static_cast<int32_t>(ja - (153 * mp + 2) / 5 + 1);
  mois = static_cast<int32_t>(mp < 10 ? mp + 3 : mp - 9);
  annee = static_cast<int32_t>(ae + ere * 400 + (mois <= 2));
}

constexpr int64_t Epoque = JoursDepuisCivil(1899, 12, 30);
constexpr int64_t MsParJour = 86400000;

// The day and the millisecond of the day, rounded to the millisecond as the date functions read them.
void Separer(TDateTime d, int64_t& jour, int64_t& ms) {
  const double v = std::fabs(d.Valeur());
  const int64_t total = std::llround(v * static_cast<double>(MsParJour));
  jour = total / MsParJour;
  ms = total % MsParJour;
  if (d.Valeur() < 0) jour = -jour;
}

}  // namespace

int32_t TDateTime::Jour() const { return static_cast<int32_t>(std::trunc(FValeur)); }

double TDateTime::Heure() const { return std::fabs(FValeur - std::trunc(FValeur)); }

bool EstAnneeBissextile(int32_t annee) { return annee % 4 == 0 && (annee % 100 != 0 || annee % 400 == 0); }

int32_t JoursDansMois(int32_t annee, int32_t mois) {
  static constexpr int32_t jours[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (mois < 1 || mois > 12) return 0;
  return jours[mois - 1] + (mois == 2 && EstAnneeBissextile(annee) ? 1 : 0);
}

bool EssayerEncoderDate(int32_t annee, int32_t mois, int32_t jour, TDateTime& resultat) {
  if (annee < 1 || annee > 9999 || mois < 1 || mois > 12 || jour < 1 || jour > JoursDansMois(annee, mois)) return false;
  resultat = TDateTime(static_cast<double>(JoursDepuisCivil(annee, mois, jour) - Epoque));
  return true;
}

TDateTime EncoderDate(int32_t annee, int32_t mois, int32_t jour) {
  TDateTime d;
  if (!EssayerEncoderDate(annee, mois, jour, d)) throw EConvertError(DateHeure_RS_DateIncorrecte);
  return d;
}

void DecoderDate(TDateTime d, int32_t& annee, int32_t& mois, int32_t& jour) {
  int64_t j, ms;
  Separer(d, j, ms);
  CivilDepuisJours(j + Epoque, annee, mois, jour);
}

bool EssayerEncoderHeure(int32_t heures, int32_t minutes, int32_t secondes, int32_t millisecondes,
                         TDateTime& resultat) {
  const bool minuit = heures == 24 && minutes == 0 && secondes == 0 && millisecondes == 0;
  if (!minuit && (heures < 0 || heures > 23 || minutes < 0 || minutes > 59 || secondes < 0 || secondes > 59 ||
                  millisecondes < 0 || millisecondes > 999))
    return false;
  const int64_t ms = ((static_cast<int64_t>(heures) * 60 + minutes) * 60 + secondes) * 1000 + millisecondes;
  resultat = TDateTime(static_cast<double>(ms) / static_cast<double>(MsParJour));
  return true;
}

TDateTime EncoderHeure(int32_t heures, int32_t minutes, int32_t secondes, int32_t millisecondes) {
  TDateTime d;
  if (!EssayerEncoderHeure(heures, minutes, secondes, millisecondes, d))
    throw EConvertError(DateHeure_RS_HeureIncorrecte);
  return d;
}

void DecoderHeure(TDateTime d, int32_t& heures, int32_t& minutes, int32_t& secondes, int32_t& millisecondes) {
  int64_t j, ms;
  Separer(d, j, ms);
  millisecondes = static_cast<int32_t>(ms % 1000);
  ms /= 1000;
  secondes = static_cast<int32_t>(ms % 60);
  ms /= 60;
  minutes = static_cast<int32_t>(ms % 60);
  heures = static_cast<int32_t>(ms / 60);
}

bool EssayerEncoderDateHeure(int32_t annee, int32_t mois, int32_t jour, int32_t heures, int32_t minutes,
                             int32_t secondes, int32_t millisecondes, TDateTime& resultat) {
  TDateTime date, heure;
  if (!EssayerEncoderDate(annee, mois, jour, date) ||
      !EssayerEncoderHeure(heures, minutes, secondes, millisecondes, heure))
    return false;
  resultat = date.Valeur() < 0 ? TDateTime(date.Valeur() - heure.Valeur()) : TDateTime(date.Valeur() + heure.Valeur());
  return true;
}

TDateTime EncoderDateHeure(int32_t annee, int32_t mois, int32_t jour, int32_t heures, int32_t minutes, int32_t secondes,
                           int32_t millisecondes) {
  const TDateTime date = EncoderDate(annee, mois, jour);
  const TDateTime heure = EncoderHeure(heures, minutes, secondes, millisecondes);
  return date.Valeur() < 0 ? TDateTime(date.Valeur() - heure.Valeur()) : TDateTime(date.Valeur() + heure.Valeur());
}

int32_t JourDeLaSemaine(TDateTime d) {
  int64_t j, ms;
  Separer(d, j, ms);
  // 1899-12-30 was a Saturday (7).
  return static_cast<int32_t>(((j + 6) % 7 + 7) % 7) + 1;
}

int32_t JourIso(TDateTime d) {
  const int32_t j = JourDeLaSemaine(d);
  return j == 1 ? 7 : j - 1;
}

int32_t SemaineIso(TDateTime d, int32_t* anneeIso) {
  int64_t j, ms;
  Separer(d, j, ms);
  // The Thursday of the date's Monday-to-Sunday week decides the year; the week is its rank in that year.
  const int64_t jeudi = j - (JourIso(TDateTime(static_cast<double>(j))) - 1) + 3;
  int32_t a, m, jj;
  CivilDepuisJours(jeudi + Epoque, a, m, jj);
  if (anneeIso) *anneeIso = a;
  const int64_t premierJanvier = JoursDepuisCivil(a, 1, 1) - Epoque;
  return static_cast<int32_t>((jeudi - premierJanvier) / 7 + 1);
}

TDateTime DatePart(TDateTime d) { return TDateTime(std::trunc(d.Valeur())); }

TDateTime HeurePart(TDateTime d) { return TDateTime(d.Heure()); }

TDateTime Maintenant() {
  const auto maintenant = std::chrono::system_clock::now();
  const std::time_t t = std::chrono::system_clock::to_time_t(maintenant);
  std::tm local{};
  localtime_r(&t, &local);
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(maintenant.time_since_epoch()).count() % 1000;
  return EncoderDateHeure(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                          local.tm_sec, static_cast<int32_t>(ms));
}

}  // namespace korvo
