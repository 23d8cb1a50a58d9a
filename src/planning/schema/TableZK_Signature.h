// TXiSignature: the signature table of a planning base.
#pragma once

#include "planning/schema/TableCP_Signature.h"

namespace korvo {

class TXiSignature : public TXiSignatureCP {
  KORVO_CLASSE(TXiSignature, TXiSignatureCP)
 public:
  TXiSignature();
  ~TXiSignature() override;
};

}  // namespace korvo
