// TFontSauvegarde, the guard that gives a canvas its font back, and the setters that fill check boxes, radio buttons
// and memos from stored settings without firing their click or change events. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "planning/impressionqt/CanvasImp.h"

namespace korvo {

class TKvSkinCheckBox;
class TKvSkinRadioButton;
class TKvSkinMemo;

class TFontSauvegarde {
 public:
  // Keeps a copy of the canvas's font (face, height, style, colour, resolution, orientation).
  explicit TFontSauvegarde(TCanvasImp& AFont) : FFontReference(&AFont), FFontSauvegarde(AFont.GetPolice()) {}
  ~TFontSauvegarde() {
    if (FFontReference != nullptr) FFontReference->SetPolice(FFontSauvegarde);
  }
  TFontSauvegarde(const TFontSauvegarde&) = delete;
  TFontSauvegarde& operator=(const TFontSauvegarde&) = delete;

 private:
  TCanvasImp* FFontReference;
  TPoliceImp FFontSauvegarde;
};

// Checked set with the button's OnClick taken away meanwhile.
void SetCheckedSansEvenement(TKvSkinRadioButton& ABouton, bool AValeur);
// The state checked or unchecked, with OnClick taken away meanwhile.
void SetStateSansEvenement(TKvSkinCheckBox& ACase, bool AValeur);
// Checked; a greyed box counts as not ticked.
bool EstCoche(const TKvSkinCheckBox& ACase);
// The memo's lines replaced without its change signal, given back even when this raises.
void SetLignesSansEvenement(TKvSkinMemo& AMemo, const std::vector<std::string>& ALignes);
void SetTexteSansEvenement(TKvSkinMemo& AMemo, const std::string& ATexte);

}  // namespace korvo
