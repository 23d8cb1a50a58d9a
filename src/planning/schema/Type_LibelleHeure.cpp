#include "planning/schema/Type_LibelleHeure.h"

#include "Librairies/LibrairiesKorvo/Format.h"

namespace korvo {

KORVO_RS(Type_LibelleHeure, FormatHeure, "%sh%s");

std::string TexteLibelleHeure(int32_t AMinutesDepuisMinuit) {
  const int32_t minutes = ((AMinutesDepuisMinuit % 1440) + 1440) % 1440;
  auto deuxChiffres = [](int32_t v) {
    return std::string{static_cast<char>('0' + v / 10), static_cast<char>('0' + v % 10)};
  };
  return Format(LireChaine(Type_LibelleHeure_RS_FormatHeure), {deuxChiffres(minutes / 60), deuxChiffres(minutes % 60)});
}

TypeLibelleHeure LibelleHeure(std::string_view ATexte, bool AVisible) {
  TypeLibelleHeure l;
  l.Libelle = TypeStrLibelleHeure(ATexte);
  l.VisibleEcranVesk = l.VisibleImpressionVesk = l.VisibleEcranPlanning = l.VisibleImpressionPlanning = AVisible;
  return l;
}

}  // namespace korvo
