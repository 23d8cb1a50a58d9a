#include "planning/requetes/RequetesCalculMoyenne.h"

#include <algorithm>

#include "planning/schema/ParametresZK_Notation.h"

namespace korvo {

TypeNote TRequetesCalculMoyenne::NoteMaximale() const {
  return FabriquerNote(static_cast<uint32_t>(std::clamp(ParametresNotation->GetBaremeNotation(), 0, 127)), 0);
}

}  // namespace korvo
