#include "Librairies/DialoguesKorvo/KvTransmetteurActivation.h"

#include <QtWidgets/QWidget>
#include <algorithm>

namespace korvo {

void TKvTransmetteurActivation::MAJActivationDesDescandants(bool AActivation) {
  if (FParent == nullptr) return;
  TransmettreActivation(FParent, AActivation);
  if (AActivation && FSurActivation) FSurActivation(FParent);
  FParent->update();
}

void TKvTransmetteurActivation::TransmettreActivation(QWidget* AControl, bool AActivation) {
  TransmettreActivation(AControl, AActivation, {});
}

void TKvTransmetteurActivation::TransmettreActivation(QWidget* AControl, bool AActivation,
                                                      const std::vector<QWidget*>& AExclusions) {
  if (AControl == nullptr) return;
  for (QObject* o : AControl->children()) {
    auto* enfant = qobject_cast<QWidget*>(o);
    if (enfant == nullptr || enfant->isWindow()) continue;
    const bool exclu = std::find(AExclusions.begin(), AExclusions.end(), enfant) != AExclusions.end();
    if (exclu) continue;
    enfant->setEnabled(AActivation);
    if (dynamic_cast<ITransmetteurActivable*>(enfant) == nullptr)
      TransmettreActivation(enfant, AActivation, AExclusions);
  }
}

}  // namespace korvo
