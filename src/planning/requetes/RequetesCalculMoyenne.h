// TRequetesCalculMoyenne: the query object of the arithmetic of grades and means under the grading parameters; it
// holds the references below (set once, not owned).
#pragma once

#include "planning/requetes/RequetesCPCalculMoyenne.h"

namespace korvo {

class TParametresNotation;

// Main thread only, as the base that owns it.
class TRequetesCalculMoyenne : public TRequetesCPCalculMoyenne {
  KORVO_CLASSE(TRequetesCalculMoyenne, TRequetesCPCalculMoyenne)
 public:
  TRequetesCalculMoyenne(TParametresNotation* AParametresNotation) : ParametresNotation(AParametresNotation) {}

  // The grading scale of the base as a grade word (scale x 256, no hundredths); a scale above 127, which no grade
  // word holds, gives 127.00 rather than a word with the sign bit set.
  TypeNote NoteMaximale() const override;

  TParametresNotation* const ParametresNotation;
};

}  // namespace korvo
