#include "planning/schema/ParametresZK_SauvegardeMonoposte.h"

namespace korvo {

TParametresSauvegardeMonoposte::TParametresSauvegardeMonoposte() = default;

TParametresSauvegardeMonoposte::~TParametresSauvegardeMonoposte() = default;

}  // namespace korvo
