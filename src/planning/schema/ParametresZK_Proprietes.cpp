#include "planning/schema/ParametresZK_Proprietes.h"

namespace korvo {

TParametresProprietes::TParametresProprietes() { Reinitialiser(); }

TParametresProprietes::~TParametresProprietes() = default;

}  // namespace korvo
