#include "planning/schema/ParametresZK_Configuration.h"

#include "Librairies/LibrairiesKorvo/Chaine.h"

namespace korvo {

std::string IndicatifSMSParDefaut(TypePaysDistribution APays) {
  switch (APays) {
    case TypePaysDistribution::ITALIE:
      return "+39";
    case TypePaysDistribution::ANGLETERRE:
      return "+44";
    default:
      return "+33";
  }
}

std::string NormaliserIndicatifTelephone(std::string_view ATexte) {
  std::string texte = Rogner(ATexte);
  if (!texte.empty() && texte.front() == '+') texte.erase(0, 1);
  return texte;
}

TParametresConfiguration::TParametresConfiguration() { Reinitialiser(); }

void TParametresConfiguration::Reinitialiser() {
  TypeParametresConfiguration v;
  v.JoursConservationJournaux = 30;
  v.IndicatifSMSDefaut = IndicatifSMSParDefaut(GetPaysEdition());
  RemplacerValeurs(v);
}

}  // namespace korvo
