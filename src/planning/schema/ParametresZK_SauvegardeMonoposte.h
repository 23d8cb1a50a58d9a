// TParametresSauvegardeMonoposte: the backup settings of a planning base used by a single-user program, the same
// settings as the base's backup settings, kept apart.
#pragma once

#include "planning/schema/ParametresCP_Sauvegarde.h"

namespace korvo {

class TParametresSauvegardeMonoposte : public TParametresCPSauvegarde {
  KORVO_CLASSE(TParametresSauvegardeMonoposte, TParametresCPSauvegarde)
 public:
  TParametresSauvegardeMonoposte();
  ~TParametresSauvegardeMonoposte() override;
};

}  // namespace korvo
