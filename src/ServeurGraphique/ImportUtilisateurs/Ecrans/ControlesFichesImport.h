// What the user import dialogs share: resource texts as Qt texts, their labels and captioned controls, and the
// format files' names (the filter of the format dialogs, the name shown, the comparison of names). Main thread only.
#pragma once

#include <QtCore/QString>
#include <string>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"

class QLabel;
class QWidget;

namespace korvo {

KORVO_RS(ControlesFichesImport, FiltreFormat, "Fichiers de format d'import");

QString TexteQt(const TChaineRessource& ATexte);
// A label of the resource text, bold when asked.
QLabel* LibelleFiche(QWidget* AParent, const TChaineRessource& ATexte, bool AGras = false);

// A skinned control with that caption.
template <class W>
W* ControleFiche(QWidget* AParent, const TChaineRessource& ATexte) {
  auto* w = new W(AParent);
  w->SetCaption(TexteQt(ATexte));
  return w;
}

// "Fichiers de format d'import (*.xml)|*.xml".
std::string FiltreFormatsImport();
// The file's name without folder and extension, as the format's label shows it.
std::string NomFormatImport(const std::string& AFichier);
// Equal without regard to case.
bool MemeNomFormat(const std::string& A, const std::string& B);

}  // namespace korvo
