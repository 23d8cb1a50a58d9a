#include "planning/services/ResultatBase.h"

#include "Librairies/LibrairiesKorvo/Idiomes/UneSeuleFois.h"
#include "bases/Bases.h"

namespace korvo {

namespace {

template <class T>
[[nodiscard]] TRef<IEditionResultatOperationTableau> NouveauResultatTableau(bool tolerance) {
  TRef<IEditionResultatOperationTableau> edition(CreerRef<T>());
  edition->DefinirIdentifiantsTolerants(tolerance);
  return edition;
}

}  // namespace

[[nodiscard]] TRef<IEditionResultatOperationTableau> CreerResultatSuppressionTableau(bool AToleranceArticlesAbsents) {
  return NouveauResultatTableau<TResultatBaseSuppressionTableauPartielle>(AToleranceArticlesAbsents);
}

[[nodiscard]] TRef<IEditionResultatOperationTableau> CreerResultatModificationTableau(bool AToleranceArticlesAbsents) {
  return NouveauResultatTableau<TResultatBaseModificationTableauPartielle>(AToleranceArticlesAbsents);
}

[[nodiscard]] TRef<IEditionResultatOperationTableau> CreerResultatCreationTableau(bool AToleranceArticlesAbsents) {
  return NouveauResultatTableau<TResultatBaseCreationTableauPartielle>(AToleranceArticlesAbsents);
}

void InitialiserResultatBase() {
  UneSeuleFois([] {
    InitialiserBases();
    DeclarerMetaInfoClasse<TResultatBaseSuppressionTableauPartielle>();
    DeclarerMetaInfoClasse<TResultatBaseModificationTableauPartielle>();
    DeclarerMetaInfoClasse<TResultatBaseCreationTableauPartielle>();
    DeclarerMetaInfoClasse<TResultatBaseDroitsInsuffisants>();
    DeclarerMetaInfoClasse<TResultatBaseSuppressionElementImpossible>();
    DeclarerMetaInfoClasse<TResultatBaseModificationElementImpossible>();
    DeclarerMetaInfoClasse<TResultatBaseModificationElementParDefautImpossible>();
    DeclarerMetaInfoClasse<TResultatBaseAnnulationTraitementAvecErreur>();
    DeclarerMetaInfoClasse<TResultatBaseAnnulationTraitementSansErreur>();
    DeclarerMetaInfoClasse<TResultatBaseLoginDejaUtilise>();
    DeclarerMetaInfoClasse<TResultatErreurFichierPhoto>();
    // Raised by the letter services as well: a client must be able to make them again.
    DeclarerMetaInfoClasse<TResultatLettreOriginaleInexistante>();
    DeclarerMetaInfoClasse<TResultatRepertoireLettresOriginalesInexistant>();
  });
}

}  // namespace korvo
