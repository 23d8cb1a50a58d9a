// TXiSMSType: the SMS-template table of a planning base.
#pragma once

#include "planning/schema/TableCP_SMSType.h"

namespace korvo {

class TXiSMSType : public TXiSMSTypeCP {
  KORVO_CLASSE(TXiSMSType, TXiSMSTypeCP)
 public:
  TXiSMSType();
  ~TXiSMSType() override;
};

}  // namespace korvo
