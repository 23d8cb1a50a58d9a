#include "planning/entites/ResultatMaquette.h"

#include "Librairies/LibrairiesKorvo/Idiomes/UneSeuleFois.h"

namespace korvo {

void InitialiserResultatMaquette() {
  UneSeuleFois([] {
    InitialiserResultatBase();
    DeclarerMetaInfoClasse<TResultatBaseAffectationMaquetteParDefaut>();
  });
}

}  // namespace korvo
