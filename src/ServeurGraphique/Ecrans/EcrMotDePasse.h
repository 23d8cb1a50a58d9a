// TEcranMotDePasse: the modal dialog "Édition du mot de passe" in which a user of the user base changes his own
// password: code, current password, new one twice. Every field is enabled from the start, so the dialog never shows
// whether a code exists: the identity is checked when the current password is validated (Enter there, in the
// confirmation, or "Valider"); an unknown code and a wrong password give the same message and use one of three
// attempts, the third closing the dialog; a locked password is told only after the right one. The change is sent
// forced for the user found; a refused change leaves the dialog open. Main thread only.
#pragma once

#include <cstdint>

#include "Librairies/DialoguesKorvo/KvFormArrondie.h"
#include "ServeurGraphique/Ecrans/ReglesMotDePasse.h"

class QLabel;

namespace korvo {

class TKvbsSkinButton;
class TKvbsSkinEdit;
class TKvbsSkinPasswordEdit;
class TKvLabelVerrMaj;

class TEcranMotDePasse : public TKvSkinFormArrondie {
 public:
  explicit TEcranMotDePasse(QWidget* AOwner = nullptr);

  TKvbsSkinEdit* PUserName() const { return FUserName; }
  TKvbsSkinPasswordEdit* POldPassword() const { return FOldPassword; }
  TKvbsSkinPasswordEdit* PNewPassword() const { return FNewPassword; }
  TKvbsSkinPasswordEdit* PConfirmation() const { return FConfirmation; }
  TKvbsSkinButton* BAnnuler() const { return FAnnuler; }
  TKvbsSkinButton* BValider() const { return FValider; }
  int32_t EssaisRestants() const { return FEssais.Restants(); }
  // 0 none, 1 (mrOk) changed, 2 (mrCancel) cancelled.
  int32_t Resultat() const { return FResultat; }

  // Shown modal and waited for; the result.
  int32_t Executer();
  void Fermer(int32_t AResultat);
  // The identity of the code and the current password: false after its message (the dialog closed when the
  // attempts are used up or the password is locked).
  bool ControlerIdentite();
  // Enter in each field.
  void ValiderCode();
  void ValiderAncien();
  void ValiderNouveau();
  void ValiderConfirmation();
  void BValiderClick();

 protected:
  void showEvent(QShowEvent* AEvent) override;
  void closeEvent(QCloseEvent* AEvent) override;
  bool eventFilter(QObject* AObjet, QEvent* AEvent) override;

 private:
  void MettreAJourBoutons();

  QLabel* FLabelCode = nullptr;
  TKvbsSkinEdit* FUserName = nullptr;
  QLabel* FLabelAncien = nullptr;
  TKvbsSkinPasswordEdit* FOldPassword = nullptr;
  QLabel* FLabelNouveau = nullptr;
  TKvbsSkinPasswordEdit* FNewPassword = nullptr;
  QLabel* FLabelConfirmation = nullptr;
  TKvbsSkinPasswordEdit* FConfirmation = nullptr;
  TKvLabelVerrMaj* FVerrMaj = nullptr;
  TKvbsSkinButton* FAnnuler = nullptr;
  TKvbsSkinButton* FValider = nullptr;
  uint32_t FUtilisateur = 0;
  TEssaisMotDePasse FEssais;
  int32_t FResultat = 0;
};

// The dialog made through the skin manager, shown and freed; true when the password was changed. Without a display
// false at once with a journal line.
bool EditerMotDePasse(QWidget* AOwner = nullptr);

}  // namespace korvo
