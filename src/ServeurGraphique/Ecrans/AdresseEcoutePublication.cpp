#include "ServeurGraphique/Ecrans/AdresseEcoutePublication.h"

#include "Librairies/DialoguesKorvo/KvSkinRadioButton.h"
#include "Librairies/DialoguesKorvo/KvbsSkinEdits.h"

namespace korvo {

void TAdresseEcoutePublication::Remplir(const std::vector<std::string>& AAdresses, const std::string& AEcoute) const {
  Combo->clear();
  for (const std::string& a : AAdresses) Combo->addItem(QString::fromStdString(a));
  const int i = Combo->findText(QString::fromStdString(AEcoute));
  Combo->setCurrentIndex(i >= 0 ? i : 0);
}

void TAdresseEcoutePublication::Basculer(bool AUniquement, bool AEnService) const {
  (AUniquement ? Toutes : Uniquement)->SetCheckedSansEvenement(false);
  Combo->setEnabled(AUniquement && !AEnService);
}

std::string TAdresseEcoutePublication::AdresseChoisie(bool AUniquement,
                                                      const std::vector<std::string>& AAdresses) const {
  if (!AUniquement) return {};
  Combo->setFocus();
  const int i = Combo->currentIndex();
  return i >= 0 && static_cast<size_t>(i) < AAdresses.size() ? AAdresses[static_cast<size_t>(i)] : std::string();
}

}  // namespace korvo
