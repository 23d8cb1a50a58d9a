#include "planning/schema/ParametresZK_Sauvegarde.h"

namespace korvo {

TParametresSauvegarde::TParametresSauvegarde() = default;

TParametresSauvegarde::~TParametresSauvegarde() = default;

}  // namespace korvo
