#include "planning/schema/TableZK_LettreType.h"

namespace korvo {

TXiLettreType::TXiLettreType(TXiEntete* AXiEntete, TXiFichierExterne* AXiFichierExterne)
    : TXiLettreTypeCP(AXiEntete, AXiFichierExterne) {}

TXiLettreType::~TXiLettreType() = default;

}  // namespace korvo
