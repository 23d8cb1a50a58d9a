#include "planning/schema/ParametresZK_Notation.h"

namespace korvo {

TParametresNotation::TParametresNotation() = default;

TParametresNotation::~TParametresNotation() = default;

}  // namespace korvo
