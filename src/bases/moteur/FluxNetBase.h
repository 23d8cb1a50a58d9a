// The streams of a whole base handed to clients: the full stream of a base (its file name, then the whole base or
// the selected data) and the minimal stream built against a client's fingerprints. Main thread only (they read the
// base).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bases/moteur/I_GestionSqueletteNetBase.h"
#include "bases/moteur/SqueletteNetFichier.h"

namespace korvo {

class IBaseFichier;

// The served image of the base for a selection: the image itself for the whole base, else a copy without the
// excluded data sections (with its skeleton in `squelette` when asked). Raises on a malformed image.
std::vector<uint8_t> ImageSelectionnee(IBaseFichier& base, const TypeSelectionDonnees& selection,
                                       IDecoupeurDonneesBrutes* decoupeur,
                                       std::unique_ptr<TSqueletteNetFichier>* squelette = nullptr);
// Writes the full stream of the base for the selection into the stream; false on failure (nothing raised).
bool EcrireFluxNetBase(IBaseFichier& base, const TypeSelectionDonnees& selection, int32_t argumentSelection,
                       TStream& flux) noexcept;

}  // namespace korvo
