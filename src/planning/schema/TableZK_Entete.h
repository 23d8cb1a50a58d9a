// TXiEntete: the letterhead table of a planning base.
#pragma once

#include "planning/schema/TableCP_Entete.h"

namespace korvo {

class TXiEntete : public TXiEnteteCP {
  KORVO_CLASSE(TXiEntete, TXiEnteteCP)
 public:
  TXiEntete();
  ~TXiEntete() override;
};

}  // namespace korvo
