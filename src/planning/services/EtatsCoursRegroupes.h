// The state that the grouping of simple courses gives their new parent: from Impose, a course that is neither Impose
// nor Pose makes it APoser, a Pose course turns an Impose parent into Pose. It differs from the placement engine's
// merge of the children's states for children that are TjsPose, EnEchec or NonPlacable.
#pragma once

#include "planning/schema/Type_Cours.h"

namespace korvo {

// The parent's state once the course in state AEtatCours has joined it (AEtatPere: the state so far, Impose first).
TypeEtatCours EtatPereRegroupement(TypeEtatCours AEtatPere, TypeEtatCours AEtatCours);

}  // namespace korvo
