#include "Librairies/LibrairiesKorvo/OptionsLibrairies.h"

namespace korvo {

namespace {
TypeOptionsLibrairies gOptions;
}

TypeOptionsLibrairies& OptionsLibrairies() { return gOptions; }

void ReinitialiserOptionsLibrairies() { gOptions = TypeOptionsLibrairies{}; }

}  // namespace korvo
