// TFrameParametresPublicationServeur: the publication screen of a data server's main window: the publication
// settings of the planning this data server serves, in the state its state machine gives, and the two buttons that
// create the planning's desktop entry and its system service. Main thread only.
#pragma once

#include <cstdint>
#include <functional>

#include "Librairies/DialoguesKorvo/KvSkinFrame.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "ServeurGraphique/Ecrans/ClassesFrames.h"
#include "ServeurGraphique/Ecrans/SupAffichageZK.h"
#include "bases/Utilisateurs/TypesBaseUtilisateurs.h"

namespace korvo {

class TFrameParametresPublicationServeurDonnees;
class TKvbsSkinButton;

KORVO_RS(ParametresPublicationServeur, CreerRaccourci, "Créer un raccourci");
KORVO_RS(ParametresPublicationServeur, CreerService, "Créer le service Windows associé");

class TFrameParametresPublicationServeur : public TKvSkinFrame, public IActualisable {
 public:
  explicit TFrameParametresPublicationServeur(QWidget* AOwner = nullptr);

  QWidget* PanelParametresPublication() const { return FPanel; }
  TFrameParametresPublicationServeurDonnees* FramePublication() const { return FFrame; }
  TKvbsSkinButton* BoutonRaccourci() const { return FRaccourci; }
  TKvbsSkinButton* BoutonService() const { return FService; }
  // The served planning shown in the state machine's state (stopped without a state machine or a planning).
  void Actualiser() override;
  // The data server's state; by default the registered state machine's.
  std::function<TypeEtatServeur()> EtatServeur;

 protected:
  bool ConstruireFiche() override;

 private:
  QWidget* FPanel = nullptr;
  TFrameParametresPublicationServeurDonnees* FFrame = nullptr;
  TKvbsSkinButton* FRaccourci = nullptr;
  TKvbsSkinButton* FService = nullptr;
};

// The frame's class "TFrameParametresPublicationServeur", registered at the first call.
TypeClasseFrame ClasseFrameParametresPublicationServeur();

}  // namespace korvo
