#include "Librairies/DialoguesKorvo/KvEditHeure.h"

#include <QtCore/QLocale>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>

#include "Librairies/DialoguesKorvo/ClavierSaisie.h"

#include "Librairies/DialoguesKorvo/ReglesSaisie.h"

namespace korvo {

namespace {

// The first character of the locale's short time format that is not a field letter (":" when there is none).
QChar SeparateurHeureLocale() {
  for (const QChar c : QLocale().timeFormat(QLocale::ShortFormat)) {
    if (!c.isLetter() && !c.isSpace()) {
      return c;
    }
  }
  return QLatin1Char(':');
}

}  // namespace

TKvEditHeure::TKvEditHeure(QWidget* AOwner) : QLineEdit(AOwner) { SetSeparateur(SeparateurHeureLocale()); }

void TKvEditHeure::SetSeparateur(QChar ASeparateur) {
  FSeparateur = ASeparateur;
  // Qt's mask: 0 an optional digit, 9 a required one, "\" before a literal; blanks shown as spaces.
  setInputMask(QStringLiteral("09\\") + ASeparateur + QStringLiteral("99; "));
}

void TKvEditHeure::SetHeure(double AHeure) {
  setText(QString::fromStdString(TexteHeure(AHeure, static_cast<char>(FSeparateur.toLatin1()))));
}

double TKvEditHeure::GetHeure() {
  const double heure = HeureDepuisTexte(TexteMasque().toStdString());
  SetHeure(heure);
  return heure;
}

bool TKvEditHeure::event(QEvent* AEvent) {
  if (QKeyEvent* tabulation = TabulationPressee(AEvent)) {
    keyPressEvent(tabulation);
    return true;
  }
  return QLineEdit::event(AEvent);
}

void TKvEditHeure::keyPressEvent(QKeyEvent* AEvent) {
  const QString texte = AEvent->text();
  const bool caractere = TapeUnCaractere(*AEvent);
  if (!caractere) {
    QLineEdit::keyPressEvent(AEvent);
    return;
  }
  AEvent->accept();
  const int curseur = hasSelectedText() ? selectionStart() : cursorPosition();
  const char clef = texte.front().unicode() < 128 ? static_cast<char>(texte.front().unicode()) : '\0';
  const auto apres = ToucheHeure(TexteMasque().toStdString(), curseur, clef);
  if (!apres) {
    QApplication::beep();
    return;
  }
  setText(QString::fromStdString(apres->Texte));
  setCursorPosition(apres->Curseur);
}

}  // namespace korvo
