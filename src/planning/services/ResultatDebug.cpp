#include "planning/services/ResultatDebug.h"

#include "Librairies/LibrairiesKorvo/Idiomes/UneSeuleFois.h"

namespace korvo {

void DeclencherContexteIncorrect() { TRef<IResultat>(CreerRef<TResultatBaseContexteIncorrect>())->Declencher(); }

void InitialiserResultatDebug() {
  UneSeuleFois([] {
    InitialiserResultat();
    DeclarerMetaInfoClasse<TResultatBaseContexteIncorrect>();
  });
}

}  // namespace korvo
