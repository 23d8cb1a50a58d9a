// TUtilitaireDate: the date and time patterns used to write dates for users and for comparisons (French
// settings: "/" between day, month and year, ":" between hours and minutes), and ChainesDifferentes.
#pragma once

#include <string>
#include <string_view>

namespace korvo {

class TUtilitaireDate {
 public:
  TUtilitaireDate() = delete;
  static constexpr char SeparateurDate = '/';
  static constexpr char SeparateurHeure = ':';

  // "dd/mm" (+ "/yy"), or "dd mmm" (+ " yy") without digits for the month.
  static std::string GetFormatDateCourt(bool AAvecChiffre, bool AAvecAnnee);
  // "dd mmmmm" (+ " yyyy").
  static std::string GetFormatDateLong(bool AAvecAnnee);
  // "yyyymmdd" (+ "hhnn").
  static std::string GetFormatDatePourComparaison(bool AAvecHeure);
  // "hh:mm" (+ ":ss").
  static std::string GetFormatHeure(bool AAvecSeconde);
};

// True when the two texts, trimmed, differ ignoring letter case and accents.
bool ChainesDifferentes(std::string_view a, std::string_view b);

}  // namespace korvo
