// TServicePonderation: the weighting service of a planning base. A fraction is refused before it is written when a
// term is above 999999, the denominator is not positive or the ratio is above 10; a weighting a course uses is not
// deleted. Remote calls need a user whose group may modify the base. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "planning/entites/ServiceZK_Ponderation.h"
#include "planning/entites/ServicesEntites.h"

namespace korvo {

class TServicePonderation : public TServiceEntite, public virtual IServicePonderation {
  KORVO_CLASSE(TServicePonderation, TServiceEntite)
  KORVO_INTERFACES(TServiceEntite, IServicePonderation)
 public:
  using TServiceEntite::TServiceEntite;

  void CreerPonderation(int32_t ANumerateur, int32_t ADenominateur, uint32_t& ANumeroCree) override;
  void ModifierPonderation(uint32_t ANumeroPonderation, int32_t ANumerateur, int32_t ADenominateur) override;
  void SupprimerPonderation(uint32_t ANumeroPonderation) override;
  [[nodiscard]] TRef<IResultat> SupprimerTableauPonderations(const std::vector<uint32_t>& ATableauPonderations,
                                                             TypeOptionOperationTableau AOption) override;

  // TResultatBaseAnnulationTraitementAvecErreur raised for a fraction out of bounds.
  static void VerifierBornes(int32_t ANumerateur, int32_t ADenominateur);

 protected:
  void DefinirProxies() override;
};

}  // namespace korvo
