// TFicheParametresInternet: the dialog "Paramètres de connexion": the mail group (sender's part, full or reduced,
// the profile menu, the server frame, the SMTP test) and the SMS group (its test), with "Annuler" and "Valider";
// "Valider" and the SMTP test check the fields first, each failure shown with the focus on its field. Main thread
// only.
#pragma once

#include <QtWidgets/QLabel>

#include <string>

#include "CommunProduits/CommunProduitsEcrans/FrameParametresMessagerie.h"
#include "CommunProduits/SMTP/StockageParametresSmtp.h"
#include "Librairies/DialoguesKorvo/KvBoiteDeDialogue.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"

class QMenu;

namespace korvo {

class TCustomTraceur;

KORVO_RS(FicheParametresInternet, Titre, "Paramètres de connexion");
KORVO_RS(FicheParametresInternet, EnvoiEmails, "Envoi d'e-mails");
KORVO_RS(FicheParametresInternet, ParametresUtilisateurs, "Paramètres utilisateurs");
KORVO_RS(FicheParametresInternet, Nom, "Nom :");
KORVO_RS(FicheParametresInternet, AdresseMessagerie, "Adresse de messagerie :");
KORVO_RS(FicheParametresInternet, AdresseReponse, "Adresse de réponse :");
KORVO_RS(FicheParametresInternet, CopieCachee, "Masquer les adresses des destinataires des e-mails (Copie Cachée)");
KORVO_RS(FicheParametresInternet, ConserverCopie, "Conserver une copie des e-mails envoyés dans la boite mail :");
KORVO_RS(FicheParametresInternet, ParametresServeur, "Paramètres du serveur de messagerie");
KORVO_RS(FicheParametresInternet, RecupererProfil, "Récupérer un profil de messagerie");
KORVO_RS(FicheParametresInternet, TesterSmtp, "Tester les paramètres de messagerie");
KORVO_RS(FicheParametresInternet, EnvoiSms, "Envoi de SMS");
KORVO_RS(FicheParametresInternet, TesterSms, "Tester l'envoi de SMS");
KORVO_RS(FicheParametresInternet, NomVide, "Vous devez spécifier le nom de l'expéditeur.");
KORVO_RS(FicheParametresInternet, AdresseVide, "Vous devez spécifier l'adresse électronique de l'expéditeur.");
KORVO_RS(FicheParametresInternet, CopiesVide, "Vous devez spécifier l'adresse électronique de destination des copies.");
KORVO_RS(FicheParametresInternet, TestSmtpEnCours, "Test des paramètres de messagerie");
KORVO_RS(FicheParametresInternet, SmtpReussi,
         "La connexion avec le serveur de messagerie a pu être établie à partir de ce poste.");
KORVO_RS(FicheParametresInternet, SmtpEchoue, "La connexion avec le serveur de messagerie a échoué");
KORVO_RS(FicheParametresInternet, TestSmsEnCours, "Test de l'envoi de SMS");
KORVO_RS(FicheParametresInternet, SmsReussiTitre,
         "La communication avec le serveur de SMS a pu être établie à partir de ce poste");
KORVO_RS(FicheParametresInternet, SmsReussi,
         "Vous pourrez envoyer des SMS dès que le numéro d'identification de l'établissement sera renseigné dans les "
         "paramètres d'identité de l'établissement.");
KORVO_RS(FicheParametresInternet, SmsImpossible, "L'envoi de SMS est impossible");
// The proxy is read from the HTTP client's environment (https_proxy, http_proxy, all_proxy) on this system.
KORVO_RS(FicheParametresInternet, DiagnosticAncienProxy,
         "- Si vous utilisez un proxy, vérifiez que ce dernier est bien déclaré dans les paramètres de proxy du "
         "système.\r\nDans une version précédente vous aviez déclaré le proxy : %1:s sur le port %2:d\r\nCe dernier "
         "n'est pas déclaré dans les paramètres de proxy du système.\r\nDéclarez-le dans les variables "
         "d'environnement « https_proxy » et « http_proxy » du processus.\r\nEt reportez-y l'adresse et le numéro de "
         "port ci-dessus avant de relancer le test d'envoi de SMS.\r\n\r\n- Vérifiez que votre anti-virus ne bloque "
         "pas le processus %0:s.\r\n\r\n- Vérifiez que le pare-feu de votre ordinateur autorise le processus %0:s à "
         "utiliser le port http (80).\r\n\r\n- Le cas échéant, vérifiez que le pare-feu de votre réseau ne filtre pas "
         "ce qui transite par le port http (80).");
KORVO_RS(FicheParametresInternet, Diagnostic,
         "- Si vous utilisez un proxy, vérifiez que ce dernier est bien déclaré dans les paramètres de proxy du "
         "système.\r\n  Déclarez-le dans les variables d'environnement « https_proxy » et « http_proxy » du "
         "processus.\r\n\r\n- Vérifiez que votre anti-virus ne bloque pas le processus %0:s.\r\n\r\n- Vérifiez que "
         "le pare-feu de votre ordinateur autorise le processus %0:s à utiliser le port http (80).\r\n\r\n- Le cas "
         "échéant, vérifiez que le pare-feu de votre réseau ne filtre pas ce qui transite par le port http (80).");

inline constexpr const char* kFichierTraceTestSmtp = "TestParametresSmtp.log";

class TFicheParametresInternet : public TKvSkinBoiteDeDialogue {
 public:
  explicit TFicheParametresInternet(QWidget* AOwner = nullptr, TKvbsSkinData* ASkinData = nullptr);

  // The settings into the fields; the reduced user part keeps the sender's name and address only.
  void Afficher(const TypeParametresSmtp& AParametres, bool AAvecUtilisateurComplet);
  // The fields into the settings (user part, then the frame's); raises EConvertError for a bad port.
  void Lire(TypeParametresSmtp& AParametres);
  // The checks in order; the first failure is shown and its field gets the focus.
  bool Valider();
  void SetTraceur(TCustomTraceur* ATraceur) { FTraceur = ATraceur; }
  // The profile button shows when there is at least one profile.
  void SetProfils(TArrayProfilMessagerie AProfils);
  // A profile's server settings into the frame, the user part untouched.
  void ChoisirProfil(size_t AIndice);
  QMenu* MenuProfils() const { return FMenuProfils; }

  // The tests; ATrace writes the SMTP conversation to the trace file of the temporary folder and opens it.
  void TesterSmtp(bool ATrace);
  void TesterSms();
  // Ctrl and Alt alone held: the traced test.
  void BtnTesterSmtpClick();

  TFrameParametresMessagerie* FrameMessagerie() const { return FFrame; }
  TKvbsSkinEdit* EditNom() const { return FNom; }
  TKvbsSkinEdit* EditAdresse() const { return FAdresse; }
  TKvbsSkinEdit* EditReponse() const { return FReponse; }
  TKvSkinCheckBox* CaseCopieCachee() const { return FCopieCachee; }
  TKvSkinCheckBox* CaseConserverCopie() const { return FConserverCopie; }
  TKvbsSkinEdit* EditCopies() const { return FCopies; }
  TKvbsSkinButton* BoutonProfil() const { return FBoutonProfil; }
  TKvbsSkinButton* BoutonTesterSmtp() const { return FBoutonTesterSmtp; }
  TKvbsSkinButton* BoutonTesterSms() const { return FBoutonTesterSms; }
  bool AvecUtilisateurComplet() const { return FComplet; }

 protected:
  // "Valider" closes only once the fields are valid.
  void closeEvent(QCloseEvent* AEvent) override;

 private:
  void Disposer();
  static void Montrer(const std::string& AMessage, const std::string& ATitre);

  TKvCustomFrame* FContenu = nullptr;
  QWidget* FGroupeMails = nullptr;
  QWidget* FGroupeSms = nullptr;
  QLabel* FTitreServeur = nullptr;
  QWidget* FLignesCompletes = nullptr;
  TKvbsSkinEdit* FNom = nullptr;
  TKvbsSkinEdit* FAdresse = nullptr;
  TKvbsSkinEdit* FReponse = nullptr;
  TKvSkinCheckBox* FCopieCachee = nullptr;
  TKvSkinCheckBox* FConserverCopie = nullptr;
  TKvbsSkinEdit* FCopies = nullptr;
  TKvbsSkinButton* FBoutonProfil = nullptr;
  TFrameParametresMessagerie* FFrame = nullptr;
  TKvbsSkinButton* FBoutonTesterSmtp = nullptr;
  TKvbsSkinButton* FBoutonTesterSms = nullptr;
  QMenu* FMenuProfils = nullptr;
  TArrayProfilMessagerie FProfils;
  TCustomTraceur* FTraceur = nullptr;
  bool FComplet = true;
};

}  // namespace korvo
