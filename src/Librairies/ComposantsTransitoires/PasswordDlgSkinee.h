// TPasswordDlgSkinee, Identifier and ConfirmerIdentite: the small skinned dialog that asks for a login and a password
// (with the Caps Lock warning), the three tries against the connected-user service (Identification), and the
// confirmation of the super user, of a planning's administrator or of a potential administrator. With the switch
// "-autologin" the fields are checked as they stand without showing the dialog. The password field is emptied each
// time the dialog shows, and a password is never written to a journal. Without a display Identifier answers 0 and
// ConfirmerIdentite false at once, with a journal line. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "Librairies/DialoguesKorvo/KvFormArrondie.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"

class QLabel;

namespace korvo {

class TKvbsSkinButton;
class TKvbsSkinEdit;
class TKvbsSkinPasswordEdit;
class TKvLabelVerrMaj;

KORVO_RS(PasswordDlgSkinee, Titre, "Identification");
KORVO_RS(PasswordDlgSkinee, Login, "Identifiant de connexion");
KORVO_RS(PasswordDlgSkinee, MotDePasse, "Mot de passe");
KORVO_RS(PasswordDlgSkinee, Valider, "Valider");
KORVO_RS(PasswordDlgSkinee, Annuler, "Annuler");

inline constexpr int32_t kLongueurLoginMax = 32;

class TPasswordDlgSkinee : public TKvSkinFormArrondie {
 public:
  explicit TPasswordDlgSkinee(QWidget* AOwner = nullptr);

  QLabel* Label2() const { return FLabel2; }
  TKvbsSkinEdit* EditLogin() const { return FEditLogin; }
  QLabel* Label1() const { return FLabel1; }
  TKvbsSkinPasswordEdit* EditMotDePasse() const { return FEditMotDePasse; }
  TKvLabelVerrMaj* KvLabelVerrMaj1() const { return FVerrMaj; }
  TKvbsSkinButton* OKBtn() const { return FOKBtn; }
  TKvbsSkinButton* CancelBtn() const { return FCancelBtn; }
  // 0 none, 1 validated, 2 cancelled.
  int32_t Resultat() const { return FResultat; }
  // The field that gets the focus when shown.
  void SetCibleFocus(QWidget* ACible) { FCible = ACible; }
  // Shown modal and waited for until closed; the result.
  int32_t Executer();
  void Fermer(int32_t AResultat);

 protected:
  void showEvent(QShowEvent* AEvent) override;
  void closeEvent(QCloseEvent* AEvent) override;
  bool eventFilter(QObject* AObjet, QEvent* AEvent) override;

 private:
  QLabel* FLabel2 = nullptr;
  TKvbsSkinEdit* FEditLogin = nullptr;
  QLabel* FLabel1 = nullptr;
  TKvbsSkinPasswordEdit* FEditMotDePasse = nullptr;
  TKvLabelVerrMaj* FVerrMaj = nullptr;
  TKvbsSkinButton* FOKBtn = nullptr;
  TKvbsSkinButton* FCancelBtn = nullptr;
  QWidget* FCible = nullptr;
  int32_t FResultat = 0;
};

// The title: ATitre, or "Connexion à <application> V<version>". The login field: ALogin, or the last login used;
// locked with ALoginFige. The user's Ident (0 given up or all tries failed) and its article number in AUtilisateur.
uint32_t Identifier(const std::string& ATitre, const std::string& ALogin, bool ASansControleAcces, bool AMemoriser,
                    bool ALoginFige, uint32_t& AUtilisateur, const std::string& AMotDePasse = {});
// AGenre 0 the super user (login "SPR", locked), 1 an administrator of the planning APlanning (a data server's
// name), 2 a potential administrator.
bool ConfirmerIdentite(const std::string& APlanning, uint8_t AGenre, bool AMemoriser, uint32_t& AUtilisateur);

}  // namespace korvo
