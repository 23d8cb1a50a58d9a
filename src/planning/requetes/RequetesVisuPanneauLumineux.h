// TRequetesVisuPanneauLumineux: the display query of display panels; it holds the references below (set once, not
// owned) and has no text of its own yet.
#pragma once

#include "tables/BaseXi.h"

namespace korvo {

class TRequetesPanneauLumineux;
class TXiAuthentifiant;

// Main thread only, as the base that owns it.
class TRequetesVisuPanneauLumineux : public TRequetesVisu {
  KORVO_CLASSE(TRequetesVisuPanneauLumineux, TRequetesVisu)
 public:
  TRequetesVisuPanneauLumineux(TXiAuthentifiant* AXiAuthentifiant, TRequetesPanneauLumineux* ARequetesPanneauLumineux)
      : XiAuthentifiant(AXiAuthentifiant), RequetesPanneauLumineux(ARequetesPanneauLumineux) {}

  TXiAuthentifiant* const XiAuthentifiant;
  TRequetesPanneauLumineux* const RequetesPanneauLumineux;
};

}  // namespace korvo
