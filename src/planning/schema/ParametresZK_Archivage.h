// TParametresArchivage: the archiving settings of a planning base.
#pragma once

#include "planning/schema/ParametresCP_Archivage.h"

namespace korvo {

class TParametresArchivage : public TParametresCPArchivage {
  KORVO_CLASSE(TParametresArchivage, TParametresCPArchivage)
 public:
  TParametresArchivage();
  ~TParametresArchivage() override;
};

}  // namespace korvo
