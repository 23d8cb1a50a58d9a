#include "planning/schema/TableZK_Sorelo.h"

namespace korvo {

void TXiSorelo_Base::ApresConstruction() { TXiClientServeur<TypeSorelo>::ApresConstruction(); }

}  // namespace korvo
