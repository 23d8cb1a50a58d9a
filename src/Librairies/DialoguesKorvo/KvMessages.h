// The message boxes on the dialog base: TKvCustomMessage (the look, the default focus, the pending queue of
// informations and the list of boxes in their modal run), the information (green band, "&Fermer", queued behind
// the box on screen) and the confirmation (red band, "&Oui" and "&Non" unless given). A missing icon leaves the title
// without picture. Main thread only.
#pragma once

#include <QtCore/QString>

#include "Librairies/DialoguesKorvo/KvBoiteDeDialogue.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"

namespace korvo {

KORVO_RS(KvMessages, Information, "Information");
KORVO_RS(KvMessages, Confirmation, "Confirmation");

// Title band colours (TColor).
inline constexpr TColor kCouleurBandeInformation = 0x99CC99;
inline constexpr TColor kCouleurBandeConfirmation = 0x9999CC;
inline constexpr TColor kCouleurBandeMrFiche = 0x77E4FC;

// ACaption + " - " + the application's display name.
QString CaptionAvecApplication(const QString& ACaption);

class TKvCustomMessage : public TKvCustomBoiteDeDialogue {
 public:
  TKvCustomMessage(QWidget* AOwner, TKvBDBoutons ABoutons, const QString& ACaption,
                   const TKvCustomFrameClass& AClassOfCadre, TKvbsSkinData* ASkinData);
  ~TKvCustomMessage() override;

  // A queued box is shown through the pending queue, after the boxes on screen.
  bool EnFileAttente() const { return FEnFileAttente; }
  // Not queued: shown modally now. Queued: appended to the pending queue; without AModal it returns at once and the
  // box frees itself once shown and closed (shown from the loop when no box is running); with AModal it waits for the
  // boxes on screen to close. Then the pending queue is shown, oldest first. Answers the pressed button's modal
  // result (0 for a queued box without AModal).
  int Executer(bool AModal) override;
  // True while at least one message box is in its modal run.
  static bool MessageEnCours();
  static size_t NombreEnAttente();

 protected:
  // Title without close button, Arial 9 bold black; white content; border 3; the colours of the skin data or of
  // "Souris"; not queued.
  virtual void AppliquerApparence();
  // The message icon into the title's picture; none here.
  virtual void ChargerIcone() {}
  virtual void FormShow();
  // "&Fermer" when the buttons are exactly that one, else "&Oui" when present.
  virtual void DonnerFocusDefaut();
  // AppliquerApparence, ChargerIcone and the size from the frame: the end of each kind's construction.
  void Preparer();
  // A picture for the title, none when the loader gave its stand-in for a missing resource.
  void PoserIcone(const QImage& AImage);
  void SurSkinData(TKvbsSkinData* ASkinData) override;
  void showEvent(QShowEvent* AEvent) override;
  void SetEnFileAttente(bool AValeur) { FEnFileAttente = AValeur; }

 private:
  int MontrerModal();
  static void MontrerFileAttente();
  bool FEnFileAttente = false;
  bool FLibererApresAffichage = false;
};

class TKvMessagesInformations : public TKvCustomMessage {
 public:
  // CreerInformation: "&Fermer" and the title's close button.
  TKvMessagesInformations(QWidget* AOwner, const QString& ACaption, const TKvCustomFrameClass& AClassOfCadre,
                          TKvbsSkinData* ASkinData);

 protected:
  void DonnerFocusDefaut() override;
  // After Preparer: the title's close button back.
  void PreparerInformation();
};

class TKvCustomInformation : public TKvMessagesInformations {
 public:
  TKvCustomInformation(QWidget* AOwner, const QString& ACaption, const TKvCustomFrameClass& AClassOfCadre,
                       TKvbsSkinData* ASkinData);

 protected:
  void AppliquerApparence() override;
  void ChargerIcone() override;
};

class TKvInformation : public TKvCustomInformation {
 public:
  // Caption "Information - " and the application's name.
  explicit TKvInformation(QWidget* AOwner, const TKvCustomFrameClass& AClassOfCadre = {},
                          TKvbsSkinData* ASkinData = nullptr);
};

class TKvcustomConfirmation : public TKvCustomMessage {
 public:
  TKvcustomConfirmation(QWidget* AOwner, TKvBDBoutons ABoutons, const QString& ACaption,
                        const TKvCustomFrameClass& AClassOfCadre, TKvbsSkinData* ASkinData);

 protected:
  void AppliquerApparence() override;
  void ChargerIcone() override;
};

class TKvConfirmation : public TKvcustomConfirmation {
 public:
  // Caption "Confirmation - " and the application's name; "&Oui" and "&Non" when ABoutons is empty.
  explicit TKvConfirmation(QWidget* AOwner, TKvBDBoutons ABoutons = {}, const TKvCustomFrameClass& AClassOfCadre = {},
                           TKvbsSkinData* ASkinData = nullptr);
};

// The frame class of a box that hosts a caller's control.
TKvCustomFrameClass ClasseCadreVide();

}  // namespace korvo
