// TMonsieurFiche: IMonsieurFiche over the program's help-sheet resources: a sheet shown modally in its box, or its
// title read straight from its text. Registered by the windowed application. Main thread only.
#pragma once

#include <string>

#include "Librairies/LibrairiesKorvo/I_MonsieurFiche.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"

namespace korvo {

class TMonsieurFiche : public TObjetInterfacable, public virtual IMonsieurFiche {
  KORVO_CLASSE(TMonsieurFiche, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IMonsieurFiche)
 public:
  TMonsieurFiche() : TObjetInterfacable(true) {}
  // The sheet in a TKvTraductionEditeur whose boxes are windows of their own, with the skin manager's main skin
  // data; its box run modally: the pressed button's modal result. 0 for an empty name, without a QApplication (a
  // journal line) and on any failure.
  int AfficherAide(const std::string& ANomRessource) override;
  void GetTitreAide(const std::string& ANomRessource, std::string& ATitre) override;
};

}  // namespace korvo
