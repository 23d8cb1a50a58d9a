// TEcranLicenceServeur: the data server's identification window ("Identification"): the user's code and password of
// its login to the controller, "Valider" and "Annuler". Validating stores the pair as the machine's second pair and
// moves the machine to EHS_LoginSaisi; closing or hiding it while the machine waits for the identification
// (EHS_EnCoursDeSaisieDuLogin) moves it to EHS_SuspendreRecherche. Main thread only.
#pragma once

#include "Librairies/DialoguesKorvo/KvFormArrondie.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "serveur/I_MachineAEtatsServeurZK.h"
#include "serveur/ImplInformationsMachineAEtats.h"

class QLabel;

namespace korvo {

class TKvbsSkinButton;
class TKvbsSkinEdit;

KORVO_RS(EcranLicenceServeur, Titre, "Identification");
KORVO_RS(EcranLicenceServeur, Code, "Code de l'utilisateur :");
KORVO_RS(EcranLicenceServeur, MotDePasse, "Mot de passe :");
KORVO_RS(EcranLicenceServeur, Valider, "Valider");
KORVO_RS(EcranLicenceServeur, Annuler, "Annuler");

class TEcranLicenceServeur : public TKvSkinFormArrondie {
 public:
  // Both outlive the window.
  TEcranLicenceServeur(QWidget* AOwner, IInformationsMachineAEtats& AInformations, IMachineAEtatsServeurZK& AMachine);

  TKvbsSkinEdit* EditCode() const { return FEditCode; }
  TKvbsSkinEdit* EditMotDePasse() const { return FEditMotDePasse; }
  TKvbsSkinButton* BtnValider() const { return FBtnValider; }
  TKvbsSkinButton* BtnAnnuler() const { return FBtnAnnuler; }
  // Shown with empty entries, the focus on the code.
  void Afficher();
  // The window and its button "Valider" enabled or not.
  void SetActif(bool AActif);
  // Nothing while "Valider" is disabled.
  void Valider();
  void Annuler();

 protected:
  void hideEvent(QHideEvent* AEvent) override;

 private:
  IInformationsMachineAEtats& FInformations;
  IMachineAEtatsServeurZK& FMachine;
  QLabel* FLabelCode = nullptr;
  QLabel* FLabelMotDePasse = nullptr;
  TKvbsSkinEdit* FEditCode = nullptr;
  TKvbsSkinEdit* FEditMotDePasse = nullptr;
  TKvbsSkinButton* FBtnValider = nullptr;
  TKvbsSkinButton* FBtnAnnuler = nullptr;
  bool FValidee = false;
};

}  // namespace korvo
