// TFrameParametresMessagerie: the server part of the SMTP settings (server, port, time-out slider of 10 to 60
// seconds, authentication with account and masked password, the three TLS choices), shown from and read back
// into a TypeParametresSmtp. Main thread only.
#pragma once

#include <QtWidgets/QLabel>

#include <string>

#include "CommunProduits/SMTP/ParametresSmtp.h"
#include "Librairies/DialoguesKorvo/KvFrame.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"

namespace korvo {

class TKvbsSkinEdit;
class TKvbsSkinSlider;
class TKvSkinCheckBox;
class TKvSkinGroupBox;
class TKvSkinRadioButton;

KORVO_RS(FrameParametresMessagerie, CourrierSortant, "Courrier sortant (SMTP) :");
KORVO_RS(FrameParametresMessagerie, NumeroPort, "Numéro de port du courrier sortant (SMTP) :");
KORVO_RS(FrameParametresMessagerie, DelaiAttente, "Délai d'attente du serveur :");
KORVO_RS(FrameParametresMessagerie, Secondes, "%d secondes");
KORVO_RS(FrameParametresMessagerie, AvecAuthentification, "Mon serveur requiert une authentification");
KORVO_RS(FrameParametresMessagerie, NomCompte, "Nom de compte :");
KORVO_RS(FrameParametresMessagerie, MotDePasse, "Mot de passe :");
KORVO_RS(FrameParametresMessagerie, Chiffrement, "Chiffrement de la communication avec TLS (SSL)");
KORVO_RS(FrameParametresMessagerie, TlsImplicite, "Communication chiffrée dès la connexion");
KORVO_RS(FrameParametresMessagerie, StartTls, "Communication chiffrée sur demande du serveur (commande STARTTLS)");
KORVO_RS(FrameParametresMessagerie, SansTls, "Communication non chiffrée");
KORVO_RS(FrameParametresMessagerie, ServeurVide,
         "Vous devez spécifier le nom ou l'adresse IP du serveur de messagerie dans la rubrique \"Courrier sortant "
         "(SMTP)\".");
KORVO_RS(FrameParametresMessagerie, IdentifiantVide,
         "Vous devez spécifier un identifiant pour la connexion au serveur de messagerie.");

// A failed check: its message and the control to give the focus to.
struct TEchecValidation {
  std::string Message;
  QWidget* Controle = nullptr;
};

// Made with TKvCustomFrame::Creer<TFrameParametresMessagerie>(AOwner), which builds its controls.
class TFrameParametresMessagerie : public TKvCustomFrame {
 public:
  using TKvCustomFrame::TKvCustomFrame;

  // The server values of the settings: account name and password deciphered (both empty when that fails),
  // IgnorerStartTls winning over TLSImplicite, the time-out in seconds within the slider's range.
  void Afficher(const TypeParametresSmtp& AParametres);
  // The server values into the settings (trimmed server, password sealed); an empty port field is refilled with
  // 25 first; raises EConvertError for a port that is not a decimal number.
  void Lire(TypeParametresSmtp& AParametres);
  // The server's checks in order (server, account name with authentication, no authentication without TLS);
  // false with the first failure.
  bool Valider(TEchecValidation& AEchec) const;

  TKvbsSkinEdit* EditServeur() const { return FServeur; }
  TKvbsSkinEdit* EditPort() const { return FPort; }
  TKvbsSkinSlider* Delai() const { return FDelai; }
  QLabel* LibelleDelai() const { return FLibelleDelai; }
  TKvSkinCheckBox* CaseAuthentification() const { return FAuthentification; }
  TKvbsSkinEdit* EditCompte() const { return FCompte; }
  TKvbsSkinEdit* EditMotDePasse() const { return FMotDePasse; }
  TKvSkinRadioButton* ChoixTlsImplicite() const { return FTlsImplicite; }
  TKvSkinRadioButton* ChoixStartTls() const { return FStartTls; }
  TKvSkinRadioButton* ChoixSansTls() const { return FSansTls; }

 protected:
  bool ConstruireFiche() override;

 private:
  void MAJAuthentification();
  void MAJLibelleDelai();

  TKvbsSkinEdit* FServeur = nullptr;
  TKvbsSkinEdit* FPort = nullptr;
  TKvbsSkinSlider* FDelai = nullptr;
  QLabel* FLibelleDelai = nullptr;
  TKvSkinCheckBox* FAuthentification = nullptr;
  QWidget* FPanneauCompte = nullptr;
  TKvbsSkinEdit* FCompte = nullptr;
  TKvbsSkinEdit* FMotDePasse = nullptr;
  TKvSkinGroupBox* FGroupeTls = nullptr;
  TKvSkinRadioButton* FTlsImplicite = nullptr;
  TKvSkinRadioButton* FStartTls = nullptr;
  TKvSkinRadioButton* FSansTls = nullptr;
};

}  // namespace korvo
