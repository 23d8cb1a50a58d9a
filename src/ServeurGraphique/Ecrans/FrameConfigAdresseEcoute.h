// TFrameConfigAdresseEcoute: the listen-address frame of the launch check: an explanation, "Toutes les adresses" or
// "Uniquement l'adresse :" with a combo of this machine's addresses (the first selected), and the question. "Toutes
// les adresses" is selected at creation; choosing either enables the combo only for the single address (then focused).
// Main thread only.
#pragma once

#include <QtWidgets/QFrame>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"

class QLabel;
class QRadioButton;

namespace korvo {

class TKvbsSkinComboBox;

KORVO_RS(FrameConfigAdresseEcoute, Toutes, "Toutes les adresses");
KORVO_RS(FrameConfigAdresseEcoute, Uniquement, "Uniquement l'adresse :");
KORVO_RS(FrameConfigAdresseEcoute, Question, "Confirmez-vous le lancement avec cette nouvelle adresse d'écoute ?");

class TFrameConfigAdresseEcoute : public QFrame {
 public:
  TFrameConfigAdresseEcoute(QWidget* AOwner, const std::string& AExplication,
                            const std::vector<std::string>& AAdresses);

  QRadioButton* RadioToutes() const { return FToutes; }
  QRadioButton* RadioUniquement() const { return FUniquement; }
  TKvbsSkinComboBox* ComboAdresses() const { return FCombo; }
  // Empty for every address, else the combo's text.
  std::string AdresseChoisie() const;

 private:
  void ChoixChange();

  QLabel* FExplication = nullptr;
  QRadioButton* FToutes = nullptr;
  QRadioButton* FUniquement = nullptr;
  TKvbsSkinComboBox* FCombo = nullptr;
  QLabel* FQuestion = nullptr;
};

}  // namespace korvo
