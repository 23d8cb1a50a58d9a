// TServicePonderation: the weighting service of a planning base. A fraction is refused before it is written when a
// term is above 999999, the denominator is not positive or the ratio is above 10; a weighting a course uses is not
// deleted. Remote calls need a user whose group may modify the base. Main thread only.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "planning/entites/ServiceZK_Ponderation.h"
#include "planning/services/ServiceZK.h"

namespace korvo {

class TServicePonderation : public TServiceZK, public virtual IServicePonderation {
  KORVO_CLASSE(TServicePonderation, TServiceZK)
  KORVO_INTERFACES(TServiceZK, IServicePonderation)
 public:
  // AGarde: the guard of every remote call (nil: none).
  TServicePonderation(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiZK* ABaseZK,
                      TRef<TGardeAppelsDistants> AGarde = nullptr)
      : TServiceZK(AListeProxies, ANetBase, ABaseZK), FGarde(std::move(AGarde)) {}

  void CreerPonderation(int32_t ANumerateur, int32_t ADenominateur, uint32_t& ANumeroCree) override;
  void ModifierPonderation(uint32_t ANumeroPonderation, int32_t ANumerateur, int32_t ADenominateur) override;
  void SupprimerPonderation(uint32_t ANumeroPonderation) override;
  [[nodiscard]] TRef<IResultat> SupprimerTableauPonderations(const std::vector<uint32_t>& ATableauPonderations,
                                                             TypeOptionOperationTableau AOption) override;

  // TResultatBaseAnnulationTraitementAvecErreur raised for a fraction out of bounds.
  static void VerifierBornes(int32_t ANumerateur, int32_t ADenominateur);

 protected:
  void DefinirProxies() override;

 private:
  TRef<TGardeAppelsDistants> FGarde;
};

}  // namespace korvo
