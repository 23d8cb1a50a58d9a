#include "planning/services/EtatsCoursRegroupes.h"

namespace korvo {

TypeEtatCours EtatPereRegroupement(TypeEtatCours AEtatPere, TypeEtatCours AEtatCours) {
  if (AEtatCours == Pose) return AEtatPere == Impose ? Pose : AEtatPere;
  return AEtatCours == Impose ? AEtatPere : APoser;
}

}  // namespace korvo
