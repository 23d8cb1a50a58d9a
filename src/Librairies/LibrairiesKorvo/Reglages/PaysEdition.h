// The distribution country of the running edition, a process-wide setting of the product.
#pragma once

#include <cstdint>
#include <string>

namespace korvo {

enum class TypePaysDistribution : uint8_t { FRANCE, ITALIE, BELGIQUE, SUISSE, PAYSBAS, ALLEMAGNE, ANGLETERRE, MAROC };

// FRANCE until the product sets its edition.
TypePaysDistribution GetPaysEdition();
void SetPaysEdition(TypePaysDistribution APays);
// The edition's two-letter country code (ISO 3166, upper case: "FR", "IT", "BE", "CH", "NL", "DE", "GB", "MA").
std::string CodePaysEdition();
// The Italian edition, whose address fields carry a province.
inline bool EditionItalienne() { return GetPaysEdition() == TypePaysDistribution::ITALIE; }

}  // namespace korvo
