#include "planning/impression/FuseauHoraire.h"

#include <libical/ical.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "Librairies/LibrairiesKorvo/Format.h"

namespace korvo {

namespace {

icaltimetype EnIcal(TDateTime ATemps, icaltimezone* AZone) {
  int32_t a = 0, m = 0, j = 0, h = 0, mi = 0, s = 0, ms = 0;
  DecoderDate(ATemps, a, m, j);
  DecoderHeure(ATemps, h, mi, s, ms);
  icaltimetype t = icaltime_null_time();
  t.year = a;
  t.month = m;
  t.day = j;
  t.hour = h;
  t.minute = mi;
  t.second = s;
  t.zone = AZone;
  return t;
}

TDateTime DepuisIcal(const icaltimetype& AT) {
  return EncoderDateHeure(AT.year, AT.month, AT.day, AT.hour, AT.minute, AT.second, 0);
}

bool MemesChamps(const icaltimetype& A, const icaltimetype& B) {
  return A.year == B.year && A.month == B.month && A.day == B.day && A.hour == B.hour && A.minute == B.minute &&
         A.second == B.second;
}

// The local time of a UTC instant in the zone.
icaltimetype EnLocal(icaltimetype AUtc, icaltimezone* AZone) {
  icaltimetype t = icaltime_convert_to_zone(AUtc, AZone);
  return t;
}

std::string TexteTemps(TDateTime ATemps) {
  int32_t a = 0, m = 0, j = 0, h = 0, mi = 0, s = 0, ms = 0;
  DecoderDate(ATemps, a, m, j);
  DecoderHeure(ATemps, h, mi, s, ms);
  char tampon[32];
  std::snprintf(tampon, sizeof tampon, "%02d/%02d/%04d %02d:%02d:%02d", j, m, a, h, mi, s);
  return tampon;
}

std::string Elaguer(std::string ATexte) {
  while (!ATexte.empty() && (ATexte.back() == '\n' || ATexte.back() == '\r' || ATexte.back() == ' ')) ATexte.pop_back();
  return ATexte;
}

}  // namespace

bool TMethodesFuseauHoraire::FuseauNomme(const std::string& ANom, TFuseauHoraire& AFuseau) {
  std::string nom = ANom;
  if (!nom.empty() && nom.front() == ':') nom.erase(0, 1);
  if (nom.empty()) return false;
  if (nom == "UTC" || nom == "Etc/UTC") {
    AFuseau = {nom, icaltimezone_get_utc_timezone()};
    return true;
  }
  icaltimezone* zone = icaltimezone_get_builtin_timezone(nom.c_str());
  if (zone == nullptr) return false;
  AFuseau = {nom, zone};
  return true;
}

bool TMethodesFuseauHoraire::FuseauMachine(TFuseauHoraire& AFuseau) {
  if (const char* tz = std::getenv("TZ"); tz != nullptr && *tz != '\0') return FuseauNomme(tz, AFuseau);
  std::error_code ec;
  const std::filesystem::path lien = std::filesystem::read_symlink("/etc/localtime", ec);
  if (!ec) {
    const std::string cible = lien.string();
    const std::string::size_type p = cible.find("zoneinfo/");
    if (p != std::string::npos && FuseauNomme(cible.substr(p + 9), AFuseau)) return true;
  }
  std::ifstream fichier("/etc/timezone");
  std::string nom;
  if (fichier && std::getline(fichier, nom)) return FuseauNomme(Elaguer(nom), AFuseau);
  return false;
}

bool TMethodesFuseauHoraire::TryTempsEnTempsUtc(TDateTime ATemps, const TFuseauHoraire& AFuseau, TDateTime& ATempsUtc) {
  if (AFuseau.Zone == nullptr) return false;
  const icaltimetype local = EnIcal(ATemps, AFuseau.Zone);
  if (icaltime_is_null_time(local) || !icaltime_is_valid_time(local)) return false;
  icaltimetype utc = icaltime_convert_to_zone(local, icaltimezone_get_utc_timezone());
  if (!MemesChamps(EnLocal(utc, AFuseau.Zone), local)) return false;  // skipped by a change
  // Repeated by a change: another instant within two hours has the same local time.
  for (int32_t k = -4; k <= 4; ++k) {
    if (k == 0) continue;
    icaltimetype autre = utc;
    icaltime_adjust(&autre, 0, 0, 0, k * 1800);
    if (MemesChamps(EnLocal(autre, AFuseau.Zone), local)) return false;
  }
  ATempsUtc = DepuisIcal(utc);
  return true;
}

bool TMethodesFuseauHoraire::TryTempsUtcEnTemps(TDateTime ATempsUtc, const TFuseauHoraire& AFuseau, TDateTime& ATemps) {
  if (AFuseau.Zone == nullptr) return false;
  const icaltimetype utc = EnIcal(ATempsUtc, icaltimezone_get_utc_timezone());
  if (!icaltime_is_valid_time(utc)) return false;
  ATemps = DepuisIcal(EnLocal(utc, AFuseau.Zone));
  return true;
}

TDateTime TMethodesFuseauHoraire::TempsEnTempsUtc(TDateTime ATemps, const TFuseauHoraire& AFuseau) {
  TDateTime resultat;
  if (!TryTempsEnTempsUtc(ATemps, AFuseau, resultat))
    throw EExceptionFuseauHoraire(Format(FuseauHoraire_RS_TempsInvalide_SS, {TexteTemps(ATemps), AFuseau.Nom}));
  return resultat;
}

TDateTime TMethodesFuseauHoraire::TempsUtcEnTemps(TDateTime ATempsUtc, const TFuseauHoraire& AFuseau) {
  TDateTime resultat;
  if (!TryTempsUtcEnTemps(ATempsUtc, AFuseau, resultat))
    throw EExceptionFuseauHoraire(Format(FuseauHoraire_RS_TempsInvalide_SS, {TexteTemps(ATempsUtc), AFuseau.Nom}));
  return resultat;
}

}  // namespace korvo
