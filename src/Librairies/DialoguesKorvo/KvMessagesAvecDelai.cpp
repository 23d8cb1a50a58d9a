#include "Librairies/DialoguesKorvo/KvMessagesAvecDelai.h"

#include <QtCore/QTimer>
#include <QtWidgets/QDialog>
#include <algorithm>
#include <cstdint>

#include "Librairies/LibrairiesKorvo/Format.h"
#include "platform/JournalSysteme.h"

namespace korvo {

IDelai* SupportsDelai(QWidget* AControle) {
  auto* avec = dynamic_cast<TAvecDelai*>(AControle);
  return avec != nullptr ? avec->Delai() : nullptr;
}

TKvCustomDelai::TKvCustomDelai(QDialog* AParent) : FParent(AParent) {}

TKvCustomDelai::~TKvCustomDelai() { delete FTimer.data(); }

uint32_t TKvCustomDelai::GetDelai() { return FTimer.isNull() ? 0 : static_cast<uint32_t>(FTimer->interval()); }

void TKvCustomDelai::SetDelai(uint32_t AValeur) {
  if (FParent.isNull()) return;
  if (AValeur == 0) {
    delete FTimer.data();
    return;
  }
  if (FTimer.isNull()) {
    FTimer = new QTimer(FParent.data());
    QTimer* timer = FTimer.data();
    QObject::connect(timer, &QTimer::timeout, timer, [this, timer] { DelaiEcoule(timer); });
  } else {
    FTimer->stop();
  }
  FTimer->setInterval(static_cast<int>(std::min<uint32_t>(AValeur, INT32_MAX)));
  FTimer->start();
}

void TKvCustomDelai::DelaiEcoule(QObject*) {
  if (FParent.isNull()) return;
  FParent->setResult(1);
  if (FParent->isVisible() && FParent->testAttribute(Qt::WA_ShowModal)) {
    plateforme::EcrireJournalSysteme(
        plateforme::TNiveauJournalSysteme::Information,
        Format(KvMessagesAvecDelai_RS_DelaiEcoule, {GetDelai(), FParent->windowTitle().toStdString()}));
    FParent->close();
  }
}

TKvSkinBoiteDeDialogueNCheckBoxAvecDelai::TKvSkinBoiteDeDialogueNCheckBoxAvecDelai(QWidget* AOwner,
                                                                                   TKvbsSkinData* ASkinData,
                                                                                   const QString& ACaption,
                                                                                   TKvBDBoutons ABoutons)
    : TKvSkinBoiteDeDialogueNCheckBox(AOwner, ASkinData, ACaption, ABoutons) {
  CreerDelai(this);
}

TKvConfirmationNCheckBoxAvecDelai::TKvConfirmationNCheckBoxAvecDelai(QWidget* AOwner, TKvbsSkinData* ASkinData,
                                                                     TKvBDBoutons ABoutons)
    : TKvConfirmationNCheckBox(AOwner, ASkinData, ABoutons) {
  CreerDelai(this);
}

TKvInformationNCheckBoxAvecDelai::TKvInformationNCheckBoxAvecDelai(QWidget* AOwner, TKvbsSkinData* ASkinData)
    : TKvInformationNCheckBox(AOwner, ASkinData) {
  CreerDelai(this);
}

TKvMrFicheNCheckBoxAvecDelai::TKvMrFicheNCheckBoxAvecDelai(QWidget* AOwner, TKvbsSkinData* ASkinData,
                                                           const QString& ATexte)
    : TKvMrFicheNCheckBox(AOwner, ASkinData, ATexte) {
  CreerDelai(this);
}

}  // namespace korvo
