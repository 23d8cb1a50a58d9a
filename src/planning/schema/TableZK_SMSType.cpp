#include "planning/schema/TableZK_SMSType.h"

namespace korvo {

TXiSMSType::TXiSMSType() = default;

TXiSMSType::~TXiSMSType() = default;

}  // namespace korvo
