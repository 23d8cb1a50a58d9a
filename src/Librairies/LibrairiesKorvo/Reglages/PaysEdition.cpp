#include "Librairies/LibrairiesKorvo/Reglages/PaysEdition.h"

#include <atomic>

namespace korvo {

namespace {
std::atomic<TypePaysDistribution> gPays{TypePaysDistribution::FRANCE};
}

TypePaysDistribution GetPaysEdition() { return gPays.load(); }
void SetPaysEdition(TypePaysDistribution APays) { gPays.store(APays); }

std::string CodePaysEdition() {
  switch (GetPaysEdition()) {
    case TypePaysDistribution::ITALIE:
      return "IT";
    case TypePaysDistribution::BELGIQUE:
      return "BE";
    case TypePaysDistribution::SUISSE:
      return "CH";
    case TypePaysDistribution::PAYSBAS:
      return "NL";
    case TypePaysDistribution::ALLEMAGNE:
      return "DE";
    case TypePaysDistribution::ANGLETERRE:
      return "GB";
    case TypePaysDistribution::MAROC:
      return "MA";
    case TypePaysDistribution::FRANCE:
      break;
  }
  return "FR";
}

}  // namespace korvo
