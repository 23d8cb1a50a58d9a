// Message boxes that close themselves: the four text message boxes with a timer of the main loop (IDelai). A delay
// of 0 waits for the user; when the delay runs out a box in its modal run closes with no button pressed (answer 0,
// one journal line), a box not in a modal run only gets the result and the timer fires again. Setting a delay again
// restarts the count. The timer dies with the box. Main thread only.
#pragma once

#include <QtCore/QPointer>
#include <cstdint>
#include <memory>

#include "Librairies/DialoguesKorvo/KvMessagesNCheckBox.h"

class QDialog;
class QTimer;

namespace korvo {

KORVO_RS(KvMessagesAvecDelai, DelaiEcoule, "Message fermé à la fin de son délai de %d ms : %s");

class IDelai {
  KORVO_INTERFACE(IDelai, "{DB79A92D-6C78-4E8C-AA51-07D518D650BC}")
 public:
  // The timer's interval in milliseconds; 0 without a timer.
  virtual uint32_t GetDelai() = 0;
  // 0 frees the timer; otherwise (re)starts it with that interval.
  virtual void SetDelai(uint32_t AValeur) = 0;
  // The timer's handler.
  virtual void DelaiEcoule(QObject* ASender) = 0;

 protected:
  ~IDelai() = default;
};

class TKvCustomDelai final : public IDelai {
 public:
  explicit TKvCustomDelai(QDialog* AParent);
  ~TKvCustomDelai();
  TKvCustomDelai(const TKvCustomDelai&) = delete;
  TKvCustomDelai& operator=(const TKvCustomDelai&) = delete;

  uint32_t GetDelai() override;
  void SetDelai(uint32_t AValeur) override;
  void DelaiEcoule(QObject* ASender) override;

 private:
  QPointer<QDialog> FParent;
  QPointer<QTimer> FTimer;
};

// The delegation of IDelai to an owned TKvCustomDelai, freed before the box.
class TAvecDelai {
 public:
  IDelai* Delai() { return FDelai.get(); }

 protected:
  void CreerDelai(QDialog* ABoite) { FDelai = std::make_unique<TKvCustomDelai>(ABoite); }
  ~TAvecDelai() = default;

 private:
  std::unique_ptr<TKvCustomDelai> FDelai;
};

// The box's IDelai; nil for a widget that has none.
IDelai* SupportsDelai(QWidget* AControle);

class TKvSkinBoiteDeDialogueNCheckBoxAvecDelai : public TKvSkinBoiteDeDialogueNCheckBox, public TAvecDelai {
 public:
  explicit TKvSkinBoiteDeDialogueNCheckBoxAvecDelai(QWidget* AOwner, TKvbsSkinData* ASkinData = nullptr,
                                                    const QString& ACaption = {}, TKvBDBoutons ABoutons = {});
};

class TKvConfirmationNCheckBoxAvecDelai : public TKvConfirmationNCheckBox, public TAvecDelai {
 public:
  explicit TKvConfirmationNCheckBoxAvecDelai(QWidget* AOwner, TKvbsSkinData* ASkinData = nullptr,
                                             TKvBDBoutons ABoutons = {});
};

class TKvInformationNCheckBoxAvecDelai : public TKvInformationNCheckBox, public TAvecDelai {
 public:
  explicit TKvInformationNCheckBoxAvecDelai(QWidget* AOwner, TKvbsSkinData* ASkinData = nullptr);
};

class TKvMrFicheNCheckBoxAvecDelai : public TKvMrFicheNCheckBox, public TAvecDelai {
 public:
  explicit TKvMrFicheNCheckBoxAvecDelai(QWidget* AOwner, TKvbsSkinData* ASkinData = nullptr,
                                        const QString& ATexte = {});
};

}  // namespace korvo
