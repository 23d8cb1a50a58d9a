#include "serialisation/Valeurs/UtilitaireFormatage.h"

#include "Librairies/LibrairiesKorvo/Chaine.h"

namespace korvo {

std::string TUtilitaireDate::GetFormatDateCourt(bool AAvecChiffre, bool AAvecAnnee) {
  if (AAvecChiffre)
    return std::string("dd") + SeparateurDate + "mm" + (AAvecAnnee ? std::string(1, SeparateurDate) + "yy" : "");
  return std::string("dd mmm") + (AAvecAnnee ? " yy" : "");
}

std::string TUtilitaireDate::GetFormatDateLong(bool AAvecAnnee) {
  return std::string("dd mmmmm") + (AAvecAnnee ? " yyyy" : "");
}

std::string TUtilitaireDate::GetFormatDatePourComparaison(bool AAvecHeure) {
  return std::string("yyyymmdd") + (AAvecHeure ? "hhnn" : "");
}

std::string TUtilitaireDate::GetFormatHeure(bool AAvecSeconde) {
  return std::string("hh") + SeparateurHeure + "mm" + (AAvecSeconde ? std::string(1, SeparateurHeure) + "ss" : "");
}

bool ChainesDifferentes(std::string_view a, std::string_view b) {
  return ComparerChainesOption3(Rogner(a), Rogner(b)) != 0;
}

}  // namespace korvo
