// TMethodesCalendrier: school weeks counted from the first date of the school year (the Monday that opens week
// 1), ISO weeks, month ranks of the school year and the French names of days and months.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Librairies/LibrairiesKorvo/DateHeure.h"

namespace korvo {

using TypeJourSemaine = uint8_t;  // 0..6
using TypeNombreJours = uint8_t;  // 1..31
using TypeNombreMois = uint8_t;   // 1..13, rank 13 being the first date's month one year later

class TMethodesCalendrier {
 public:
  TMethodesCalendrier() = delete;

  static int32_t NombreJours(int32_t AAnnee, int32_t AMois);
  // The ISO week with ACalendaire, otherwise floor((trunc(ADate) - trunc(APremiereDate)) / 7) + 1.
  static int32_t NumeroSemaine(TDateTime ADate, TDateTime APremiereDate, bool ACalendaire);
  // The school week and the day offset 0..6 in it.
  static void DateEnSemaineEtJour(TDateTime ADate, TDateTime APremiereDate, int32_t& ASemaine, int32_t& AJour);
  // The date of a text written day/month/year (French settings); -1 when it is not a date.
  static TDateTime ChaineEnDate(std::string_view AChaine);
  static TDateTime LundiLePlusProche(TDateTime ADate);
  // Days numbered as the platform does: 1 Sunday ... 7 Saturday.
  static TDateTime PremierJourSemaineLePlusProche(int32_t APremierJourSemaine, TDateTime ADate);
  static TDateTime DernierJourSemaineLePlusProche(int32_t APremierJourSemaine, TDateTime ADate);
  // The date of ISO day AJour (1 Monday) of the Monday-to-Sunday week of ALaDate, its time kept.
  static TDateTime DateDuJourDeLaMemeSemaineQueDate(int32_t AJour, TDateTime ALaDate);
  // 1 September of the school year of ADate, moved to the Monday before (Tuesday, Wednesday) or after.
  static TDateTime PremierJourAnneeScolaireParDefaut(TDateTime ADate);
  static std::string StrAnneeScolaire(TDateTime ADate);
  static std::string NumeroSemaineEnChaine(int32_t ANumeroSemaine, TDateTime APremiereDate, bool ACalendaire);
  static std::string PlusXSemainesEnChaine(TDateTime ADate, int32_t ANombreSemaines);
  static int32_t NumeroDuMoisDeRang(TDateTime APremiereDate, int32_t ARangMois);
  static TDateTime PremierJourDuMois(TDateTime APremiereDate, int32_t ARangMois, bool AChercherLundi);
  static void AnalyserMois(int32_t AMoisRelatif, TDateTime APremiereDate, int32_t& AAnnee, int32_t& AMois,
                           int32_t& APremierJour, int32_t& ADernierJour);
  static void AnalyserMois(int32_t AMoisRelatif, TDateTime APremiereDate, int32_t& AAnnee, int32_t& AMois);
  static int32_t GetNumeroMoisAbsolu(int32_t AMoisRelatif, TDateTime APremiereDate);
  static void CalculerSemainesDuMoisNumero(int32_t AMois, TDateTime APremiereDate, int32_t& ADebut, int32_t& AFin,
                                           bool ACorrigerHorsAnnee);
  static void CalculerSemainesEtMoisPourLaSemaineNumero(int32_t ANumeroSemaine, TDateTime APremiereDate,
                                                        int32_t& ADebut, int32_t& AFin, int32_t& AMois,
                                                        int32_t& ANumeroMois);
  // French month names ("janv." / "janvier"); empty for a number outside 1..12.
  static std::string StrNumeroMoisEnFrancais(int32_t ANumeroDuMois, bool AvecMoisLong, bool APremiereLettreMajuscule);
  // "05 03 2024" becomes "05 mars 2024": the two digits after the first space become the month's name.
  static void ConvertirLeMoisEnFrancais(std::string& AChaineDate, bool AvecMoisLong, bool APremiereLettreMajuscule);
  // French day names ("dim." / "dimanche") of a platform day number (1 Sunday); empty outside 1..7.
  static std::string JourPlateformeToStr(int32_t AJourPlateforme, bool NomLong);
};

}  // namespace korvo
