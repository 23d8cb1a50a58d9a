// The twenty-one colour sets of the skinned interface, numbered 0 to 20. Set 0 (greys) gives the default border and
// disabled colours; set 3 is the set in which the program's own images are drawn.
#pragma once

#include "Librairies/DialoguesKorvo/KvGraphicType.h"

namespace korvo {

inline constexpr int kNombreJeuxCouleurs = 21;
inline constexpr int kJeuCouleursGris = 0;
inline constexpr int kJeuCouleursImages = 3;

// Set `numero` (0 to 20; ERangeError otherwise). Any thread (built on first use).
const TJeuxCouleurs& JeuCouleurs(int numero);

}  // namespace korvo
