#include "planning/schema/ParametresZK_ModificationTraduction.h"

namespace korvo {

TParametresModificationTraduction::TParametresModificationTraduction() = default;

TParametresModificationTraduction::~TParametresModificationTraduction() = default;

}  // namespace korvo
