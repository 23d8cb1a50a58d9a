// TParametresSauvegarde: the backup settings of a planning base.
#pragma once

#include "planning/schema/ParametresCP_Sauvegarde.h"

namespace korvo {

class TParametresSauvegarde : public TParametresCPSauvegarde {
  KORVO_CLASSE(TParametresSauvegarde, TParametresCPSauvegarde)
 public:
  TParametresSauvegarde();
  ~TParametresSauvegarde() override;
};

}  // namespace korvo
