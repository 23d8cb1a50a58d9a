// TXiMailType: the mail-template table of a planning base.
#pragma once

#include "planning/schema/TableCP_MailType.h"

namespace korvo {

class TXiMailType : public TXiMailTypeCP {
  KORVO_CLASSE(TXiMailType, TXiMailTypeCP)
 public:
  using TXiMailTypeCP::TXiMailTypeCP;
  ~TXiMailType() override;
};

}  // namespace korvo
