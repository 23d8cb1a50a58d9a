#include "planning/schema/ParametresZK_StatutProfesseur.h"

namespace korvo {

TParametresStatutProfesseur::TParametresStatutProfesseur() { Reinitialiser(); }

TParametresStatutProfesseur::~TParametresStatutProfesseur() = default;

}  // namespace korvo
