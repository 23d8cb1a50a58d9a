#include "planning/schema/TableZK_Entete.h"

namespace korvo {

TXiEntete::TXiEntete() = default;

TXiEntete::~TXiEntete() = default;

}  // namespace korvo
