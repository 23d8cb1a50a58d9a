#include "planning/schema/TableZK_Signature.h"

namespace korvo {

TXiSignature::TXiSignature() = default;

TXiSignature::~TXiSignature() = default;

}  // namespace korvo
