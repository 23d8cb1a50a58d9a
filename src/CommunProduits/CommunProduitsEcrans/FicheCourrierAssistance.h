// TFicheEnvoiCourrierAssistance: the form "Poser une question au service d'assistance": recipient, contact,
// sender (with the customer reference), telephone (six groups of two digits) with its direct or switchboard line,
// establishment, the base to attach ("Parcourir..."), the screen capture, the description; "Envoyer" checks the
// request first, each failure shown with the focus on its field. Every field writes back to the request. Its
// registration answers IDemandeCourrierAssistance. Main thread only.
#pragma once

#include <QtWidgets/QLabel>

#include <cstdint>
#include <string>

#include "CommunProduits/CourrierAssistance/SupEnvoiBaseAssistance.h"
#include "Librairies/DialoguesKorvo/KvBoiteDeDialogue.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"

namespace korvo {

class TKvbsSkinEdit;
class TKvSkinCheckBox;
class TKvSkinMemo;
class TKvSkinRadioButton;

KORVO_RS(FicheCourrierAssistance, Titre, "Poser une question au service d'assistance");
KORVO_RS(FicheCourrierAssistance, EmailDestinataire, "E-Mail du destinataire :");
KORVO_RS(FicheCourrierAssistance, NomContact, "Nom de votre contact :");
KORVO_RS(FicheCourrierAssistance, NomExpediteur, "Nom de l'expéditeur");
KORVO_RS(FicheCourrierAssistance, RefClient, "Réf. client :");
KORVO_RS(FicheCourrierAssistance, Telephone, "Téléphone :");
KORVO_RS(FicheCourrierAssistance, Direct, "Direct");
KORVO_RS(FicheCourrierAssistance, Standard, "Standard");
KORVO_RS(FicheCourrierAssistance, NomEtablissement, "Nom de l'établissement :");
KORVO_RS(FicheCourrierAssistance, AvecBase, "Joindre une base de données");
KORVO_RS(FicheCourrierAssistance, Parcourir, "Parcourir...");
KORVO_RS(FicheCourrierAssistance, CaptureEcran, "Insérer la capture écran");
KORVO_RS(FicheCourrierAssistance, AideCapture,
         "(Vous pouvez faire une capture à tout moment avec [Ctrl + Impr. écran])");
KORVO_RS(FicheCourrierAssistance, Description, "Description du problème :");
KORVO_RS(FicheCourrierAssistance, Legende, "Les champs marqués d'un astérisque (*) sont obligatoires.");
KORVO_RS(FicheCourrierAssistance, Envoyer, "Envoyer");
KORVO_RS(FicheCourrierAssistance, BaseAbsente,
         "La base de données n'existe pas ou le chemin d'accès n'est pas correct.");
KORVO_RS(FicheCourrierAssistance, EnvoiImpossible, "Envoi impossible !");
KORVO_RS(FicheCourrierAssistance, ChampsObligatoires, "Un des champs obligatoires n'est pas rempli.");
KORVO_RS(FicheCourrierAssistance, VerifierNom, "Vérifier le nom et le chemin d'accès de la base.");
KORVO_RS(FicheCourrierAssistance, BaseInexistante, "Base de données inexistante !");

// Qt's mask of six groups of two digits, blanks shown as "-".
inline constexpr const char* kMasqueTelephone = "00 00 00 00 00 00;-";

class TFicheEnvoiCourrierAssistance : public TKvSkinBoiteDeDialogue {
 public:
  explicit TFicheEnvoiCourrierAssistance(QWidget* AOwner = nullptr, TKvbsSkinData* ASkinData = nullptr);
  ~TFicheEnvoiCourrierAssistance() override;

  // Binds the request (not owned) in the mode: bit 0 the base fixed (its choice disabled and hidden), bit 1 the
  // capture panel shown. Every field then shows the request's values.
  void AssocierCourrier(TCourrierAssistance* ACourrier, int32_t AMode);
  // False hides the file panel and shortens the form by its height.
  void SetChoixFichierVisible(bool AVisible);
  // The checks of "Envoyer": false, the message shown and the focus given, when the form must stay open.
  bool VerifierAvantEnvoi();
  // Leaving the telephone field: a complete entry becomes the request's telephone, shown again formatted.
  void SortieTelephone();
  // Leaving the file field (outside mode bit 0): an empty or existing name becomes the base, otherwise the message
  // and the focus kept; false in that case.
  bool SortieNomFichier();

  TKvbsSkinEdit* EditEmailDest() const { return FEmail; }
  TKvbsSkinEdit* EditContact() const { return FContact; }
  TKvbsSkinEdit* EditNomExpediteur() const { return FExpediteur; }
  QLabel* LibelleNomExpediteur() const { return FLibelleExpediteur; }
  TKvbsSkinEdit* EditTelephone() const { return FTelephone; }
  TKvSkinRadioButton* ChoixDirect() const { return FDirect; }
  TKvSkinRadioButton* ChoixStandard() const { return FStandard; }
  TKvbsSkinEdit* EditNomEtablissement() const { return FEtablissement; }
  QWidget* PanneauFichier() const { return FPanneauFichier; }
  TKvSkinCheckBox* CBAvecBase() const { return FAvecBase; }
  TKvbsSkinEdit* EditNomFichier() const { return FNomFichier; }
  TKvbsSkinButton* BtnParcourir() const { return FParcourir; }
  QWidget* PanneauCapture() const { return FPanneauCapture; }
  TKvSkinCheckBox* CBAvecCaptureEcran() const { return FAvecCapture; }
  TKvSkinMemo* MemoDescription() const { return FDescription; }

 protected:
  void closeEvent(QCloseEvent* AEvent) override;

 private:
  void Afficher();
  void Parcourir();
  void LireDescription();
  static void Montrer(const TChaineRessource& AMessage, const TChaineRessource& ATitre);

  TCourrierAssistance* FCourrier = nullptr;
  int32_t FMode = 0;
  QLabel* FLibelleExpediteur = nullptr;
  TKvbsSkinEdit* FEmail = nullptr;
  TKvbsSkinEdit* FContact = nullptr;
  TKvbsSkinEdit* FExpediteur = nullptr;
  TKvbsSkinEdit* FTelephone = nullptr;
  TKvSkinRadioButton* FDirect = nullptr;
  TKvSkinRadioButton* FStandard = nullptr;
  TKvbsSkinEdit* FEtablissement = nullptr;
  QWidget* FPanneauFichier = nullptr;
  TKvSkinCheckBox* FAvecBase = nullptr;
  TKvbsSkinEdit* FNomFichier = nullptr;
  TKvbsSkinButton* FParcourir = nullptr;
  QWidget* FPanneauCapture = nullptr;
  TKvSkinCheckBox* FAvecCapture = nullptr;
  QWidget* FBas = nullptr;
  TKvSkinMemo* FDescription = nullptr;
};

// Registers the form as the request's dialog and the clipboard as the source of its capture.
void EnregistrerDemandeCourrierAssistance();

}  // namespace korvo
