#include "planning/schema/TableZK_Sorelo.h"

namespace korvo {

TXiSorelo::TXiSorelo() = default;

TXiSorelo::~TXiSorelo() = default;

void TXiSorelo_Base::ApresConstruction() { TXiClientServeur<TypeSorelo>::ApresConstruction(); }

}  // namespace korvo
