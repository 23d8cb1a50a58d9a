// TCustomTime: conversions between minutes, hundredths of an hour ("centièmes") and seconds, and their texts
// (hour separator ".", decimal separator "," of the French settings, minute unit "mn").
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Librairies/LibrairiesKorvo/DateHeure.h"

namespace korvo {

class TCustomTime {
 public:
  TCustomTime() = delete;

  enum TypeFormatHeure : uint8_t { FH_HeuresMinutesSecondes, FH_HeuresMinutes, FH_CentiemesHeures };

  static std::string_view SeparateurHeure() { return "."; }
  static std::string_view SeparateurDecimal() { return ","; }
  static std::string_view UniteMinute() { return "mn"; }
  // "." when the hour separator is "h", "h" otherwise.
  static std::string_view SeparateurHeureEtranger() { return SeparateurHeure() == "h" ? "." : "h"; }

  // Every conversion keeps the sign and works on the absolute value.
  static int32_t CentihourToMinute(int32_t ACentihours);
  static int32_t MinuteToCentihour(int32_t AMinutes);
  static double MinuteToHour(int32_t AMinutes);
  // "1,25" gives 125, "150" 150, "-1,5" -105; raises EConvertError on a non-number.
  static int32_t StringToCentihour(std::string_view AChaine);
  // "1,50"; with Minimiser "1,5", and "1" for a whole number of hours.
  static std::string CentihourToString(int32_t ACentihours, bool Minimiser);
  // "1.30" or "1h30" give 90; minutes of 60 or more carry into the hours; without a separator, minutes.
  static int32_t StringToMinute(std::string_view AChaine);
  // "1.30"; hours grouped by three digits with a space when asked.
  static std::string MinuteToString(int32_t AMinutes, bool AAvecSepMilliers);
  static std::string HeureEnChaine(int32_t HeureCentieme, bool EnCentiemes, bool Format, std::string_view CarSepar);
  static std::string DureeEnChaineSelonFormat(int32_t ADuree, bool ADureeEnCentieme, bool AFormatCentieme);
  static void TempsEnChaine(int32_t ASecondes, std::string_view Remplissage, bool EnCentiemes, bool AvecMn,
                            std::string& Chaine, std::string_view CaracHeure, bool AvecSepMilliers);
  // Hours, minutes and seconds through digit masks ("0" a digit, "#" a digit or a space, "*" the remaining
  // digits, "[...]" a group dropped once the value is exhausted).
  static std::string FormaterHeure(int32_t ASecondes, TypeFormatHeure AFormat, std::string_view ASeparateur = ",",
                                   std::string_view AStrFormatH = "0", std::string_view AStrFormatM = "00",
                                   std::string_view AStrFormatS = "00");
  static std::string FormaterMasque(uint32_t AValeur, std::string_view AMasque);
  // Whole minutes between two date-times (seconds dropped).
  static int64_t DifferenceDateTime(TDateTime D1, TDateTime D2);
  // Checks and normalises a five-character time typed in a mask such as "hh?mm" ("?" the hour letter).
  static bool ValideTime(std::string& AChaine, std::string_view AAbreviationHeure);
  static bool ValideTime(std::string& AChaine) { return ValideTime(AChaine, SeparateurHeure()); }
  // True, and the text emptied, when characters 1, 2, 4 and 5 are spaces.
  static bool EmptyTime(std::string& Chaine);
  // The time of day; 1.0 (a whole day) when the hours exceed 23.
  static TDateTime EncoderHeures(int32_t AHeures, int32_t AMinutes);
  static int32_t DateTimeEnMinutes(TDateTime ADateTime);
  static TDateTime MinutesEnDateTime(int32_t AMinutes);
};

// Announces the unit to the module-loading trace.
void InitialiserTimes();

}  // namespace korvo
