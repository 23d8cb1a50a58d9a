// TXiLettreType: the letter-template table of a planning base.
#pragma once

#include "planning/schema/TableCP_LettreType.h"

namespace korvo {

class TXiLettreType : public TXiLettreTypeCP {
  KORVO_CLASSE(TXiLettreType, TXiLettreTypeCP)
 public:
  using TXiLettreTypeCP::TXiLettreTypeCP;
};

}  // namespace korvo
