#include "tables/EtatDerniereOperationXi.h"

namespace korvo {

namespace {
thread_local int32_t GEtatDerniereOperation = 0;
}

int32_t EtatDerniereOperationXi() { return GEtatDerniereOperation; }
void DefinirEtatDerniereOperationXi(int32_t etat) { GEtatDerniereOperation = etat; }

}  // namespace korvo
