// TCustomFournisseurFichiersExternes: what serves the content of a planning base's external files piece by piece to
// the connections that download them. A served base holds one in its per-class dictionary under this class. Main
// thread only.
#pragma once

#include <cstdint>

#include "Librairies/LibrairiesKorvo/Flux.h"
#include "bases/Type_GestionFichiersExternes.h"

namespace korvo {

class TCustomFournisseurFichiersExternes : public TObjet {
  KORVO_CLASSE(TCustomFournisseurFichiersExternes, TObjet)
 public:
  // Appends to `flux` at most `taille` bytes of the file `cle` (the Ident of its record) from `position` on, for the
  // connection; `compteRendu` says how it went.
  virtual void GetStream(uint32_t identConnexion, uint32_t cle, TypeCompteRenduActionFichierExterne& compteRendu,
                         TStream& flux, int64_t taille, int64_t position) = 0;
};

}  // namespace korvo
