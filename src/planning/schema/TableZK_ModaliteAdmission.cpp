#include "planning/schema/TableZK_ModaliteAdmission.h"

namespace korvo {

TXiModaliteAdmission::TXiModaliteAdmission() = default;

TXiModaliteAdmission::~TXiModaliteAdmission() = default;

}  // namespace korvo
