#include "Librairies/LibrairiesKorvo/Reglages/PaysEdition.h"

#include <atomic>

namespace korvo {

namespace {
std::atomic<TypePaysDistribution> gPays{TypePaysDistribution::FRANCE};
}

TypePaysDistribution GetPaysEdition() { return gPays.load(); }
void SetPaysEdition(TypePaysDistribution APays) { gPays.store(APays); }

}  // namespace korvo
