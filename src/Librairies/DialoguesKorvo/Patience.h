// TPatienter: the plain wait window of FairePatienterStandard, a white panel with the logo above a navy band that
// carries the text; while shown every other window is disabled, hiding enables exactly those again.
// FairePatienterStandard shows one around a procedure and hides and frees it whatever happens (the exception passes
// on). Main thread only.
#pragma once

#include <QtCore/QPointer>
#include <QtWidgets/QLabel>
#include <QtWidgets/QWidget>
#include <functional>
#include <string>
#include <vector>

#include "Librairies/DialoguesKorvo/FenetresDesactivees.h"
#include "Librairies/DialoguesKorvo/graphpan.h"

namespace korvo {

class TPatienter : public QWidget {
 public:
  TPatienter(QWidget* AOwner, const std::string& AText);
  ~TPatienter() override;
  QLabel* Image1() const { return FImage1; }
  TGraphicPanel* Texte() const { return FTexte; }

 protected:
  void showEvent(QShowEvent* AEvent) override;
  void hideEvent(QHideEvent* AEvent) override;

 private:
  QFrame* FPanel1 = nullptr;
  QLabel* FImage1 = nullptr;
  TGraphicPanel* FTexte = nullptr;
  TFenetresDesactivees FDesactivees;
};

void FairePatienterStandard(const std::string& AText, const std::function<void()>& AProc);

}  // namespace korvo
