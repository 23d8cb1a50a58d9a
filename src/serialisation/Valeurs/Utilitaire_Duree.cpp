#include "serialisation/Valeurs/Utilitaire_Duree.h"

#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "Librairies/LibrairiesKorvo/ConversionChaine.h"
#include "Librairies/LibrairiesKorvo/Format.h"

namespace korvo {

void LireHeureEtMinutes(std::string_view ATexte, int32_t& AHeures, int32_t& AMinutes) {
  const std::string h = LireChaine(Utilitaire_Duree_RS_Const_h);
  const size_t p = h.empty() ? std::string_view::npos : ATexte.find(h);
  std::string heures(ATexte), minutes = "0";
  if (p != std::string_view::npos) {
    heures = std::string(ATexte.substr(0, p));
    minutes = std::string(ATexte.substr(p + h.size()));
    if (minutes.empty()) minutes = "0";
  }
  if (!EssayerChaineEnEntier(Rogner(heures), AHeures)) AHeures = 0;
  if (!EssayerChaineEnEntier(Rogner(minutes), AMinutes)) AMinutes = 0;
}

std::string FormaterHeureEtMinutes(int32_t AHeures, int32_t AMinutes, char ARemplissage, bool A24Heures) {
  if (AMinutes < 0) {
    AMinutes += 60;
    --AHeures;
  } else if (AMinutes >= 60) {
    AMinutes -= 60;
    ++AHeures;
  }
  if (AHeures < 0) AHeures += 24;
  if (A24Heures) AHeures %= 24;
  std::string minutes = std::to_string(AMinutes);
  if (minutes.size() < 2) minutes.insert(0, 2 - minutes.size(), '0');
  std::string heures = std::to_string(AHeures);
  if (heures.size() < 2) heures.insert(0, 2 - heures.size(), ARemplissage);
  return Format(Utilitaire_Duree_RS_FormatHoraire_ss, {Rogner(heures), minutes});
}

}  // namespace korvo
