#include "CommunProduits/ArchivagesEtSauvegardes/UtilitaireParametresSauvegarde.h"

#include "Librairies/LibrairiesKorvo/Reglages/OptionsWrapperDebug.h"

namespace korvo {

std::array<std::string, 6> TUtilitaireParametresSauvegarde::TextesFrequenceSauvegardes() {
  if (OptionsDebugZK().SauvegardeServeurEnMinutes) return {"1 min", "2 min", "4 min", "6 min", "12 min", "24 min"};
  return {"Toutes les heures",   "Toutes les 2 heures",  "Toutes les 4 heures",
          "Toutes les 6 heures", "Toutes les 12 heures", "Toutes les 24 heures"};
}

int32_t TUtilitaireParametresSauvegarde::ConvertirNbHeureEnItemIndexFrequence(int32_t ANbHeures) {
  switch (ANbHeures) {
    case 2:
      return 1;
    case 4:
      return 2;
    case 6:
      return 3;
    case 12:
      return 4;
    case 24:
      return 5;
    default:
      return 0;
  }
}

int32_t TUtilitaireParametresSauvegarde::ConvertirItemIndexEnFrequenceSauvegarde(int32_t AItemIndex) {
  switch (AItemIndex) {
    case 0:
      return 24;
    case 1:
      return 12;
    case 2:
      return 6;
    case 3:
      return 4;
    case 4:
      return 2;
    case 5:
      return 1;
    default:
      return 0;
  }
}

int32_t TUtilitaireParametresSauvegarde::ConvertirFrequenceSauvegardeEnItemIndex(int32_t AFrequence) {
  switch (AFrequence) {
    case 1:
      return 5;
    case 2:
      return 4;
    case 4:
      return 3;
    case 6:
      return 2;
    case 12:
      return 1;
    default:
      return 0;
  }
}

}  // namespace korvo
