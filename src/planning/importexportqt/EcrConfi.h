// TConfirmation: the message panel of the two-choice question; its click handlers keep the answers (index = the
// control's tag - 1). TChoixParPanneauQt: the IChoixParPanneau of the windowed roles, which asks in that panel hosted
// in a simple message; EnregistrerChoixParPanneauQt registers it (the headless roles keep the plain message).
// Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "planning/importexport/I_ChoixParPanneau.h"
#include "planning/importexportqt/EcrPanelVeskMessage.h"

namespace korvo {

class TConfirmation : public TFichePanelVeskMessage {
 public:
  using TFichePanelVeskMessage::TFichePanelVeskMessage;

  void SurClicCaseACocher(QWidget* ASender);
  void SurClicBoutonRadio(QWidget* ASender);

  std::array<bool, NbMaxChoixPanneau> Reponses{};
};

class TChoixParPanneauQt : public TObjetInterfacable, public virtual IChoixParPanneau {
  KORVO_CLASSE(TChoixParPanneauQt, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IChoixParPanneau)
 public:
  TChoixParPanneauQt() : TObjetInterfacable(true) {}
  int32_t DemanderChoixParPanneau(const std::string& AMessage, const std::string& ATexte1, const std::string& ATexte2,
                                  bool AStyleInformation, const std::string& ATitre, bool& AReponse2, bool& AReponse1,
                                  bool ABoutonsRadio, bool AAvecReponses, bool AAvecPanneau) override;
};

// Registers a TChoixParPanneauQt for IChoixParPanneau when a Qt application runs; RetirerChoixParPanneauQt removes it.
void EnregistrerChoixParPanneauQt();
void RetirerChoixParPanneauQt();

}  // namespace korvo
