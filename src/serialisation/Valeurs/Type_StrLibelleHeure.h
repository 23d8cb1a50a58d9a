// The small types naming the hour labels of the grid's places: start or end of a place, label and sequence
// numbers, breaks, and the stored label itself (a short string of six characters).
#pragma once

#include <cstdint>

#include "serialisation/ChainesCourtes.h"

namespace korvo {

enum TypePositionPlage : uint8_t { H_Debut, H_Fin };
using TypePlaceLibelleHeure = uint8_t;     // 0..144
using TypePlaceLibelleSequence = uint8_t;  // 0..23
using TypePause = uint8_t;                 // 1..4
inline constexpr int32_t NombreLibellesHeureParPosition = 145;

// One hour label as stored ("08h30"): the short-string family's conversions with capacity 6.
using TypeStrLibelleHeure = TChaineCourte<6>;

}  // namespace korvo
