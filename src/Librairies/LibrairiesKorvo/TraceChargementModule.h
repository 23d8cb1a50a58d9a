// The trace hook that unit initialisations and finalisations call ("Initialisation du module Resultat.").
#pragma once

#include <string_view>

namespace korvo {

// Records nothing and has no effect: the hook is kept so that units call it where the product does.
inline void TracerChargementModule(std::string_view /*texte*/) {}

}  // namespace korvo
