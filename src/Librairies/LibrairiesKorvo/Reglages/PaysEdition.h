// The distribution country of the running edition, a process-wide setting of the product.
#pragma once

#include <cstdint>

namespace korvo {

enum class TypePaysDistribution : uint8_t { FRANCE, ITALIE, BELGIQUE, SUISSE, PAYSBAS, ALLEMAGNE, ANGLETERRE, MAROC };

// FRANCE until the product sets its edition.
TypePaysDistribution GetPaysEdition();
void SetPaysEdition(TypePaysDistribution APays);
// The Italian edition, whose address fields carry a province.
inline bool EditionItalienne() { return GetPaysEdition() == TypePaysDistribution::ITALIE; }

}  // namespace korvo
