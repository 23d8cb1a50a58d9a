// The days of the timetable week (TypeJourZK, 1 Monday ... 7 Sunday), day sets in one byte, and TJourZK: the
// conversions between timetable days, zero-based library days, platform day numbers and dates.
#pragma once

#include <cstdint>
#include <string>

#include "Librairies/LibrairiesKorvo/DateHeure.h"

namespace korvo {

enum TypeJourZK_Base : uint8_t {
  ZK_Bidon = 0,
  ZK_Lundi = 1,
  ZK_Mardi = 2,
  ZK_Mercredi = 3,
  ZK_Jeudi = 4,
  ZK_Vendredi = 5,
  ZK_Samedi = 6,
  ZK_Dimanche = 7
};
// ZK_Lundi..ZK_Dimanche.
using TypeJourZK = TypeJourZK_Base;

// Bit d is day d (bit 0 never set).
using TypeEnsembleJoursZK = uint8_t;
inline constexpr TypeEnsembleJoursZK JoursLundiASamedi = 126;

constexpr TypeEnsembleJoursZK BitJourZK(int32_t jour) {
  return jour >= 1 && jour <= 7 ? static_cast<TypeEnsembleJoursZK>(1u << jour) : 0;
}

class TJourZK {
 public:
  TJourZK() = delete;

  // The ISO day of a date: Monday 1 ... Sunday 7.
  static TypeJourZK JourZKDuJourDeDate(TDateTime ALaDate);
  static int32_t IJourZKEnIJourOuvreDesLibrairies(int32_t IJourZK) { return IJourZK - 1; }
  // The platform day number: 1 Sunday, 2 Monday ... 7 Saturday (Sunday for 0 or above 7 too).
  static int32_t JourZKEnJourPlateforme(int32_t AJourZK) { return AJourZK >= 1 && AJourZK < 7 ? AJourZK + 1 : 1; }
  // The date of day AJourZK in the Monday-to-Sunday week of ALaDate, its time kept.
  static TDateTime DateDuJourZKDeLaMemeSemaineQueDate(int32_t AJourZK, TDateTime ALaDate);
  // The date of day AJourZK in school week ANoSemaine (week 1 holding APremiereDate). The seven dates of the
  // first week are cached per thread and recomputed when the first date changes.
  static TDateTime DateDuJourZKEtDeLaSemaineNumero(TDateTime APremiereDate, int32_t AJourZK, int32_t ANoSemaine);
  // The French day name, long or short; all upper case, or only the first letter.
  static std::string JourToStr(int32_t AJourZK, bool ANomLong, bool AUpperCase, bool A1ereLettreUpperCase);
  // The day shifted by ADeltaJours without leaving the grid week that starts on A1erJourDeGrille.
  static int32_t JourZKDecaleDeDeltaJoursMemeSemaine(int32_t AJourZK, int32_t ADeltaJours, int32_t& ANbJoursDecalage,
                                                     int32_t A1erJourDeGrille);
  static int32_t CompterJours(TypeEnsembleJoursZK ASetJours);
  // 1 when the set is empty.
  static int32_t ChercherLePremierJour(TypeEnsembleJoursZK ASetJours);
  static int32_t ChercherLeDernierJour(TypeEnsembleJoursZK ASetJours);
  static uint32_t EnsembleJoursZKEnCardinal(TypeEnsembleJoursZK AValeur) { return AValeur; }
  static TypeEnsembleJoursZK CardinalEnEnsembleJoursZK(uint32_t AValeur) {
    return static_cast<TypeEnsembleJoursZK>(AValeur & 0xFE);
  }
};

}  // namespace korvo
