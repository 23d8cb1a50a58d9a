// TAdresseEcoutePublication: the listen-address controls shared by the publication frames: the radio buttons
// "Toutes les adresses" and "Uniquement l'adresse :" and the combo of the record's addresses. Main thread only.
#pragma once

#include <string>
#include <vector>

namespace korvo {

class TKvSkinRadioButton;
class TKvbsSkinComboBox;

struct TAdresseEcoutePublication {
  TKvSkinRadioButton* Toutes = nullptr;
  TKvSkinRadioButton* Uniquement = nullptr;
  TKvbsSkinComboBox* Combo = nullptr;

  // The combo emptied, then given AAdresses with AEcoute selected (else the first).
  void Remplir(const std::vector<std::string>& AAdresses, const std::string& AEcoute) const;
  // A button clicked: the other one off without its event, the combo on for "Uniquement l'adresse :" while the
  // server is not in service.
  void Basculer(bool AUniquement, bool AEnService) const;
  // The address that choice stands for: the record's address at the combo's place (the focus to the combo) for
  // "Uniquement l'adresse :", empty for every address.
  std::string AdresseChoisie(bool AUniquement, const std::vector<std::string>& AAdresses) const;
};

}  // namespace korvo
