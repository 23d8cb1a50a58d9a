#include "planning/schema/TableZK_MailType.h"

namespace korvo {

TXiMailType::~TXiMailType() = default;

}  // namespace korvo
