// TKvCustomCheckBoxGroupBox: a group box whose title is one of our check boxes, a child placed in the caption strip
// (outside the client area; at the right end right to left): clicking it toggles the box and fires OnCBClick, a
// double click toggles twice, a click elsewhere on the frame does nothing. The strip is at least the box's height.
// TKvSkinCheckBoxGroupBox takes its ancestors' skin (CouleurLight background, the box's colours, skin font 1).
// Main thread only.
#pragma once

#include "Librairies/DialoguesKorvo/KvCheckBox.h"
#include "Librairies/DialoguesKorvo/KvGroupBox.h"

namespace korvo {

class TKvCustomCheckBoxGroupBox : public TKvCustomGroupBox {
 public:
  explicit TKvCustomCheckBoxGroupBox(QWidget* AOwner = nullptr);

  // The check box's caption (the group's own stays empty).
  const QString& Caption() const { return FCase->Caption(); }
  void SetCaption(const QString& ACaption);
  bool CBChecked() const { return FCase->Checked(); }
  void SetCBChecked(bool AValeur) { FCase->SetChecked(AValeur); }
  TCheckBoxState CBState() const { return FCase->State(); }
  void SetCBState(TCheckBoxState AValeur) { FCase->SetState(AValeur); }
  bool CBAllowGrayed() const { return FCase->AllowGrayed(); }
  void SetCBAllowGrayed(bool AValeur) { FCase->SetAllowGrayed(AValeur); }
  TNotifyEventCase OnCBClick;
  TKvCustomCheckBox& CaseTitre() { return *FCase; }
  // The box's rectangle in the group's coordinates.
  QRect RectangleCase() const { return FCase->geometry(); }

 protected:
  void MettreAJourMarges() override;
  void resizeEvent(QResizeEvent* AEvent) override;
  void changeEvent(QEvent* AEvent) override;

 private:
  void PlacerCase();

  TKvCustomCheckBox* FCase;
};

class TKvSkinCheckBoxGroupBox : public TKvWidgetSkinnable<TKvCustomCheckBoxGroupBox> {
 public:
  explicit TKvSkinCheckBoxGroupBox(QWidget* AOwner = nullptr);
  TKvCustomSkinnable& KvSkinInformations() { return Attachement(); }

 protected:
  virtual void SurSkinData(TKvbsSkinData* ASkinData);
};

}  // namespace korvo
