// The file seam of the benchmarks that count flushes (and may slow each file flush down).
#pragma once

#include "platform/SystemeFichiersInstrumente.h"

namespace korvo::bench {

using TCompteurForcages = plateforme::TSystemeFichiersInstrumente;

}  // namespace korvo::bench
