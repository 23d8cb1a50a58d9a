// TKvEditEntier: an integer field with optional bounds, an optional minus sign and an "undefined" text; every typed
// key passes the rules of ReglesSaisie (a refused key beeps), a pasted or changed text that is not a well-formed
// integer is put back to the value, and leaving rewrites the text from the value ("007" becomes "7"). The base of
// the integer in-place entry. Main thread only.
#pragma once

#include <QtWidgets/QLineEdit>
#include <cstdint>
#include <functional>
#include <optional>

#include "Librairies/DialoguesKorvo/ReglesSaisie.h"

namespace korvo {

class TKvEditEntier : public QLineEdit {
 public:
  explicit TKvEditEntier(QWidget* AOwner = nullptr);

  int32_t Valeur() const { return FValeur; }
  // The text becomes the decimal form, without change handling.
  void SetValeur(int32_t AValeur);
  void SetBornes(bool ANegatifs, int32_t AMinimum, int32_t AMaximum);
  const TBornesEntier& Bornes() const { return FBornes; }
  bool ABornes() const { return FBornes.ABornes(); }
  bool DansLesBornes() const { return FBornes.DansLesBornes(FValeur); }
  // With a text, it becomes the undefined text; the value becomes 0 and the undefined text is shown.
  void SetIndefini(const std::optional<QString>& ATexte = std::nullopt);
  // Ignoring case.
  bool EstIndefini() const;
  bool EstVide() const { return text().isEmpty(); }
  const QString& TexteIndefini() const { return FTexteIndefini; }
  bool VideAutorise() const { return FVideAutorise; }
  void SetVideAutorise(bool AVideAutorise) { FVideAutorise = AVideAutorise; }

  // After each change of the text not made by the control itself (once the value is taken or the text put back).
  std::function<void(TKvEditEntier* ASender)> OnChange;

 protected:
  // Tab and the arrows come to the field's keys instead of moving the focus.
  bool event(QEvent* AEvent) override;
  void keyPressEvent(QKeyEvent* AEvent) override;
  void focusOutEvent(QFocusEvent* AEvent) override;

 private:
  void TexteChange();
  void EcrireTexte(const QString& ATexte);

  int32_t FValeur = 0;
  TBornesEntier FBornes;
  bool FMiseAJour = false;
  QString FTexteIndefini = QStringLiteral("XXX");
  bool FVideAutorise = false;
};

}  // namespace korvo
