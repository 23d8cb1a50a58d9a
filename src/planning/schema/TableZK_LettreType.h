// TXiLettreType: the letter-template table of a planning base.
#pragma once

#include "planning/schema/TableCP_LettreType.h"

namespace korvo {

class TXiLettreType : public TXiLettreTypeCP {
  KORVO_CLASSE(TXiLettreType, TXiLettreTypeCP)
 public:
  // The tables received are not owned; they belong to the same base.
  TXiLettreType(TXiEntete* AXiEntete, TXiFichierExterne* AXiFichierExterne);
  ~TXiLettreType() override;
};

}  // namespace korvo
