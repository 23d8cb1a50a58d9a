#include "Librairies/DialoguesKorvo/KvEditEntier.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>

#include "Librairies/DialoguesKorvo/ClavierSaisie.h"

namespace korvo {

TKvEditEntier::TKvEditEntier(QWidget* AOwner) : QLineEdit(AOwner) {
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  connect(this, &QLineEdit::textChanged, this, [this] { TexteChange(); });
}

void TKvEditEntier::EcrireTexte(const QString& ATexte) {
  FMiseAJour = true;
  setText(ATexte);
  FMiseAJour = false;
}

void TKvEditEntier::SetValeur(int32_t AValeur) {
  FValeur = AValeur;
  EcrireTexte(QString::number(AValeur));
}

void TKvEditEntier::SetBornes(bool ANegatifs, int32_t AMinimum, int32_t AMaximum) {
  FBornes = BornesEntier(ANegatifs, AMinimum, AMaximum);
}

void TKvEditEntier::SetIndefini(const std::optional<QString>& ATexte) {
  if (ATexte) {
    FTexteIndefini = *ATexte;
  }
  FValeur = 0;
  EcrireTexte(FTexteIndefini);
}

bool TKvEditEntier::EstIndefini() const { return text().compare(FTexteIndefini, Qt::CaseInsensitive) == 0; }

bool TKvEditEntier::event(QEvent* AEvent) {
  if (QKeyEvent* tabulation = TabulationPressee(AEvent)) {
    keyPressEvent(tabulation);
    return true;
  }
  return QLineEdit::event(AEvent);
}

void TKvEditEntier::keyPressEvent(QKeyEvent* AEvent) {
  const QString texte = AEvent->text();
  const bool caractere = TapeUnCaractere(*AEvent);
  if (caractere) {
    const int debut = hasSelectedText() ? selectionStart() : cursorPosition();
    const int longueur = hasSelectedText() ? static_cast<int>(selectedText().size()) : 0;
    const char clef = texte.front().unicode() < 128 ? static_cast<char>(texte.front().unicode()) : '\0';
    if (!ToucheEntierAcceptee(text().toStdString(), debut, longueur, clef, FBornes)) {
      QApplication::beep();
      AEvent->accept();
      return;
    }
  }
  QLineEdit::keyPressEvent(AEvent);
}

void TKvEditEntier::TexteChange() {
  if (FMiseAJour) {
    return;
  }
  const std::string texte = text().toStdString();
  if (TexteEntierEnCours(texte, FBornes)) {
    // Kept: the sign of a number being typed.
  } else if (const auto valeur = ValeurTexteEntier(texte, FBornes, FVideAutorise)) {
    FValeur = *valeur;
  } else {
    EcrireTexte(QString::number(FValeur));
  }
  if (OnChange) {
    OnChange(this);
  }
}

void TKvEditEntier::focusOutEvent(QFocusEvent* AEvent) {
  // An empty text the field allows stays empty (the entry reports it as empty).
  if (!EstIndefini() && !(FVideAutorise && EstVide())) {
    EcrireTexte(QString::number(FValeur));
  }
  QLineEdit::focusOutEvent(AEvent);
}

}  // namespace korvo
