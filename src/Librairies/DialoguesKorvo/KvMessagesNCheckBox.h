// The text message boxes: the four kinds of boxes (plain skinned dialog, confirmation, information, assistant)
// around a TFrameNCheckBox, all reached through INCheckBoxable: the texts, the sizes, named choices added before the
// run and read back after it (the box closed, not yet freed). On a dialog without that frame, or for a name that is
// not there, getters answer empty values and setters do nothing. The interfaces are not reference counted: the box
// is freed by its maker or its owner. Main thread only.
#pragma once

#include <QtCore/QPointer>
#include <QtCore/QString>
#include <cstdint>
#include <memory>

#include "Librairies/DialoguesKorvo/KvCheckBox.h"
#include "Librairies/DialoguesKorvo/KvMessages.h"
#include "Librairies/DialoguesKorvo/KvMrFiche.h"
#include "Librairies/DialoguesKorvo/KvReglesControles.h"
#include "Librairies/DialoguesKorvo/KvSkinCadreNCheckBox.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"

namespace korvo {

class INCheckBoxable {
  KORVO_INTERFACE(INCheckBoxable, "{AD9A1CDA-A97F-4F4F-8E42-B47B917A2C1F}")
 public:
  virtual QString GetTexteMessage() = 0;
  virtual QString GetTexteQuestion() = 0;
  virtual QString GetTexteCheckBoxBas() = 0;
  virtual QString GetTitreMessage() = 0;
  virtual QString GetTitreQuestion() = 0;
  virtual void SetTexteMessage(const QString& AValeur) = 0;
  virtual void SetTexteQuestion(const QString& AValeur) = 0;
  virtual void SetTexteCheckBoxBas(const QString& AValeur) = 0;
  virtual void SetTitreMessage(const QString& AValeur) = 0;
  virtual void SetTitreQuestion(const QString& AValeur) = 0;
  virtual bool GetCheckBoxBasChecked() = 0;
  virtual void SetCheckBoxBasChecked(bool AValeur) = 0;
  virtual bool GetCheckBoxChecked(const QString& ANom) = 0;
  virtual bool GetCheckBoxEnabled(const QString& ANom) = 0;
  virtual uint32_t GetCheckBoxGroupe(const QString& ANom) = 0;
  virtual TNotifyEventControle GetCheckBoxOnClick(const QString& ANom) = 0;
  virtual void SetCheckBoxChecked(const QString& ANom, bool AValeur) = 0;
  virtual void SetCheckBoxEnabled(const QString& ANom, bool AValeur) = 0;
  virtual void SetCheckBoxGroupe(const QString& ANom, uint32_t AValeur) = 0;
  virtual void SetCheckBoxOnClick(const QString& ANom, const TNotifyEventControle& AValeur) = 0;
  // The visible choices, of the three kinds.
  virtual uint32_t GetNbCheckBox() = 0;
  // From 1; empty beyond the visible choices.
  virtual QString GetNomIemeCheckBoxVisible(int AIeme) = 0;
  virtual void SetHauteurMin(int AValeur) = 0;
  virtual int GetHauteurMin() = 0;
  virtual void SetHauteurMax(int AValeur) = 0;
  virtual int GetHauteurMax() = 0;
  virtual void SetLargeur(int AValeur) = 0;
  virtual int GetLargeur() = 0;
  virtual void AjouterUneCheckBox(const QString& ATexte, int ANiveau, const QString& ANom, int APosition, bool AChecked,
                                  const TNotifyEventControle& AOnClick) = 0;
  virtual void AjouterUnRadioButton(const QString& ATexte, int ANiveau, const QString& ANom, int APosition,
                                    bool AChecked, const TNotifyEventControle& AOnClick) = 0;
  virtual void AjouterUnBouton(const QString& ATitre, const QString& ANom, int APosition,
                               const TNotifyEventControle& AOnClick) = 0;
  virtual void SupprimerUneCkeckBox(const QString& ANom) = 0;
  virtual void SupprimerUnRadioButton(const QString& ANom) = 0;

 protected:
  ~INCheckBoxable() = default;
};

// INCheckBoxable over the content frame of the dialog it serves; the dialog re-sizes itself to the frame after the
// additions, removals, texts and sizes.
class TKvCustomNCheckBox final : public INCheckBoxable {
 public:
  explicit TKvCustomNCheckBox(TKvCustomBoiteDeDialogue* AParent);

  QString GetTexteMessage() override;
  QString GetTexteQuestion() override;
  QString GetTexteCheckBoxBas() override;
  QString GetTitreMessage() override;
  QString GetTitreQuestion() override;
  void SetTexteMessage(const QString& AValeur) override;
  void SetTexteQuestion(const QString& AValeur) override;
  void SetTexteCheckBoxBas(const QString& AValeur) override;
  void SetTitreMessage(const QString& AValeur) override;
  void SetTitreQuestion(const QString& AValeur) override;
  bool GetCheckBoxBasChecked() override;
  void SetCheckBoxBasChecked(bool AValeur) override;
  bool GetCheckBoxChecked(const QString& ANom) override;
  bool GetCheckBoxEnabled(const QString& ANom) override;
  uint32_t GetCheckBoxGroupe(const QString& ANom) override;
  TNotifyEventControle GetCheckBoxOnClick(const QString& ANom) override;
  void SetCheckBoxChecked(const QString& ANom, bool AValeur) override;
  void SetCheckBoxEnabled(const QString& ANom, bool AValeur) override;
  void SetCheckBoxGroupe(const QString& ANom, uint32_t AValeur) override;
  void SetCheckBoxOnClick(const QString& ANom, const TNotifyEventControle& AValeur) override;
  uint32_t GetNbCheckBox() override;
  QString GetNomIemeCheckBoxVisible(int AIeme) override;
  void SetHauteurMin(int AValeur) override;
  int GetHauteurMin() override;
  void SetHauteurMax(int AValeur) override;
  int GetHauteurMax() override;
  void SetLargeur(int AValeur) override;
  int GetLargeur() override;
  void AjouterUneCheckBox(const QString& ATexte, int ANiveau, const QString& ANom, int APosition, bool AChecked,
                          const TNotifyEventControle& AOnClick) override;
  void AjouterUnRadioButton(const QString& ATexte, int ANiveau, const QString& ANom, int APosition, bool AChecked,
                            const TNotifyEventControle& AOnClick) override;
  void AjouterUnBouton(const QString& ATitre, const QString& ANom, int APosition,
                       const TNotifyEventControle& AOnClick) override;
  void SupprimerUneCkeckBox(const QString& ANom) override;
  void SupprimerUnRadioButton(const QString& ANom) override;

  // Outside the interface: check boxes and radio buttons by name.
  bool GetCheckBoxVisible(const QString& ANom);
  void SetCheckBoxVisible(const QString& ANom, bool AValeur);
  bool GetCheckBoxAllowGrayed(const QString& ANom);
  void SetCheckBoxAllowGrayed(const QString& ANom, bool AValeur);
  TCheckBoxState GetCheckBoxState(const QString& ANom);
  void SetCheckBoxState(const QString& ANom, TCheckBoxState AValeur);

  // The served dialog's frame; nil when the dialog is gone or its frame is of another class.
  TFrameNCheckBox* Cadre() const;

 private:
  void Ajuster();
  TKvCustomCBRB* CBRB(const QString& ANom) const;
  QPointer<TKvCustomBoiteDeDialogue> FParent;
};

// The delegation of INCheckBoxable to an owned TKvCustomNCheckBox (freed before the dialog).
class TAvecNCheckBox {
 public:
  INCheckBoxable* NCheckBoxable() { return FNCheckBox.get(); }
  TKvCustomNCheckBox* NCheckBox() { return FNCheckBox.get(); }

 protected:
  void CreerNCheckBox(TKvCustomBoiteDeDialogue* ADialogue) {
    FNCheckBox = std::make_unique<TKvCustomNCheckBox>(ADialogue);
  }
  ~TAvecNCheckBox() = default;

 private:
  std::unique_ptr<TKvCustomNCheckBox> FNCheckBox;
};

// The box's INCheckBoxable; nil for a widget that has none.
INCheckBoxable* SupportsNCheckBoxable(QWidget* AControle);
// The frame class of these boxes.
TKvCustomFrameClass ClasseCadreNCheckBox();

class TKvSkinBoiteDeDialogueNCheckBox : public TKvCustomSkinBoiteDeDialogue, public TAvecNCheckBox {
 public:
  explicit TKvSkinBoiteDeDialogueNCheckBox(QWidget* AOwner, TKvbsSkinData* ASkinData = nullptr,
                                           const QString& ACaption = {}, TKvBDBoutons ABoutons = {});
};

class TKvConfirmationNCheckBox : public TKvcustomConfirmation, public TAvecNCheckBox {
 public:
  // Caption "Confirmation - " and the application's name; "&Oui" and "&Non" when ABoutons is empty.
  explicit TKvConfirmationNCheckBox(QWidget* AOwner, TKvbsSkinData* ASkinData = nullptr, TKvBDBoutons ABoutons = {});
};

class TKvInformationNCheckBox : public TKvCustomInformation, public TAvecNCheckBox {
 public:
  // Caption "Information - " and the application's name; "&Fermer".
  explicit TKvInformationNCheckBox(QWidget* AOwner, TKvbsSkinData* ASkinData = nullptr);
};

class TKvMrFicheNCheckBox : public TKvMrFiche, public TAvecNCheckBox {
 public:
  // ATexte is the caption.
  explicit TKvMrFicheNCheckBox(QWidget* AOwner, TKvbsSkinData* ASkinData = nullptr, const QString& ATexte = {});
};

}  // namespace korvo
