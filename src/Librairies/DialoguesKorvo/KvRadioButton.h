// TKvCustomRadioButton: our owner-drawn radio button on the check-box base: a ring and a dot, a caption that may
// wrap, groups by GroupeIndex among the radio buttons of one parent, and checked when the focus arrives from
// another kind of control. Main thread only.
#pragma once

#include <cstdint>

#include "Librairies/DialoguesKorvo/KvCheckBox.h"

namespace korvo {

class TKvCustomRadioButton : public TKvCustomCBRB {
 public:
  explicit TKvCustomRadioButton(QWidget* AOwner = nullptr);

  int32_t GroupeIndex() const { return FGroupeIndex; }
  void SetGroupeIndex(int32_t AValeur) { FGroupeIndex = AValeur; }
  TGeometrieRadio Geometrie() const;
  TRectControle RectangleFocus() const;

 protected:
  // Checked: a tab stop, the others of the group unchecked (and out of the tab chain), OnClick unless loading.
  void Changer() override;
  // An unchecked button becomes checked; a checked one stays.
  void Basculer() override;
  bool AccepteClavier() const override { return false; }
  void RecalculerTaille() override;
  void resizeEvent(QResizeEvent* AEvent) override;
  void paintEvent(QPaintEvent* AEvent) override;

 private:
  void SurFocus(QWidget* AAncien, QWidget* ANouveau);
  TTailleControle Mesure() const;

  int32_t FGroupeIndex = 0;
};

}  // namespace korvo
