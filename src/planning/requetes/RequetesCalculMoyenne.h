// TRequetesCalculMoyenne: the query object of the arithmetic of grades and means under the grading parameters; it
// holds the references below (set once, not owned).
#pragma once

#include "tables/BaseXi.h"

namespace korvo {

class TParametresNotation;

// Main thread only, as the base that owns it.
class TRequetesCalculMoyenne : public TRequetesXi {
  KORVO_CLASSE(TRequetesCalculMoyenne, TRequetesXi)
 public:
  TRequetesCalculMoyenne(TParametresNotation* AParametresNotation) : ParametresNotation(AParametresNotation) {}

  TParametresNotation* const ParametresNotation;
};

}  // namespace korvo
