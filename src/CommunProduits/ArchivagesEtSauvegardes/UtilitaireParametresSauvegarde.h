// TUtilitaireParametresSauvegarde: the six backup frequencies the settings screens offer, their texts and their
// conversions to and from a period in hours and a number of backups per day.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace korvo {

class TUtilitaireParametresSauvegarde {
 public:
  TUtilitaireParametresSauvegarde() = delete;

  // "Toutes les heures" ... "Toutes les 24 heures"; "1 min" ... "24 min" under the debug switch
  // "sauvegardeserveur.enminutes".
  static std::array<std::string, 6> TextesFrequenceSauvegardes();
  // 2 → 1, 4 → 2, 6 → 3, 12 → 4, 24 → 5, anything else → 0.
  static int32_t ConvertirNbHeureEnItemIndexFrequence(int32_t ANbHeures);
  // 0 → 24, 1 → 12, 2 → 6, 3 → 4, 4 → 2, 5 → 1, anything else → 0.
  static int32_t ConvertirItemIndexEnFrequenceSauvegarde(int32_t AItemIndex);
  // 1 → 5, 2 → 4, 4 → 3, 6 → 2, 12 → 1, anything else → 0.
  static int32_t ConvertirFrequenceSauvegardeEnItemIndex(int32_t AFrequence);
};

}  // namespace korvo
