#include "planning/entites/ImplServiceZK_Partie.h"

#include <utility>

#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_Partition.h"
#include "planning/services/ResultatBase.h"

namespace korvo {

TRef<IResultat> TServicePartie::CreerPourPartitions(TypeGenreRessource AGenre, const std::string& ACode,
                                                    const std::string& ANom, TColor ACouleur,
                                                    const TTableau& APartitions, bool ACreerRelationsTDs,
                                                    uint32_t AEffectif, TypeOptionOperationTableau AOption,
                                                    TTableau& ANumerosCrees) {
  ANumerosCrees.clear();
  TTableau crees;
  TRef<ITransactionBase> transaction;
  if (AOption == OOT_AnnulerSiErreur) transaction = CreerTransaction(false);
  try {
    TRef<IEditionResultatOperationTableau> r = CreerResultatModificationTableau(false);
    TRef<IResultat> resultat =
        OperationTableau(r.get(), BaseZK()->XiPartition, APartitions, AOption, [&](uint32_t APartition) {
          uint32_t cree = 0;
          CreerRessource(AGenre, ACode, ANom, {}, ACouleur, APartition, ACreerRelationsTDs, AEffectif, 0, false, cree);
          crees.push_back(cree);
        });
    if (transaction) TerminerTransaction(transaction.get(), resultat.get());
    ANumerosCrees = std::move(crees);
    return resultat;
  } catch (...) {
    if (transaction) transaction->Rollback();
    throw;
  }
}

}  // namespace korvo
