// TServicePartie: the base of the TD and option services, the resource service with the creation of one part of a
// class (a TD or an option) in each partition of an array. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "planning/services/ImplServiceZK_Ressource.h"

namespace korvo {

class TServicePartie : public TServiceRessource {
  KORVO_CLASSE(TServicePartie, TServiceRessource)
 public:
  using TServiceRessource::TServiceRessource;

 protected:
  // One part of genre AGenre in each partition, in order (CreerRessource); ANumerosCrees: the parts created, in
  // creation order. Each element is recorded under the partition table. Under OOT_AnnulerSiErreur the whole call is
  // one transaction: the first refusal raises the batch result and none stays created.
  [[nodiscard]] TRef<IResultat> CreerPourPartitions(TypeGenreRessource AGenre, const std::string& ACode,
                                                    const std::string& ANom, TColor ACouleur,
                                                    const TTableau& APartitions, bool ACreerRelationsTDs,
                                                    uint32_t AEffectif, TypeOptionOperationTableau AOption,
                                                    TTableau& ANumerosCrees);
};

}  // namespace korvo
