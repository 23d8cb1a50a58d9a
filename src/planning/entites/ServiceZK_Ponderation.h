// IServicePonderation: the weightings of course hours of a planning base (methods 3 to 6), fractions whose terms
// are at most 999999, whose denominator is positive and whose ratio is at most 10; and its accessors. Main thread
// only.
#pragma once

#include <cstdint>
#include <vector>

#include "bases/ResultatOperationTableau.h"
#include "planning/schema/I_ServicesCours.h"
#include "serialisation/DeclarationInvocable.h"
#include "serialisation/Resultat.h"

namespace korvo {

class IServicePonderation : public virtual IInterface {
  KORVO_INTERFACE(IServicePonderation, "{0BB5485B-A836-4E73-84C1-B1557F5E9B0A}")
 public:
  // A fraction out of bounds: TResultatBaseAnnulationTraitementAvecErreur.
  virtual void CreerPonderation(int32_t ANumerateur, int32_t ADenominateur, uint32_t& ANumeroCree) = 0;
  virtual void ModifierPonderation(uint32_t ANumeroPonderation, int32_t ANumerateur, int32_t ADenominateur) = 0;
  // Refused (TResultatBaseAnnulationElementAffecteAAutreElement) while a course uses the weighting.
  virtual void SupprimerPonderation(uint32_t ANumeroPonderation) = 0;
  [[nodiscard]] virtual TRef<IResultat> SupprimerTableauPonderations(const std::vector<uint32_t>& ATableauPonderations,
                                                                     TypeOptionOperationTableau AOption) = 0;

 protected:
  ~IServicePonderation() = default;
};
KORVO_INVOCABLE(IServicePonderation, (CreerPonderation, ANumerateur, ADenominateur, out ANumeroCree),
                (ModifierPonderation, ANumeroPonderation, ANumerateur, ADenominateur),
                (SupprimerPonderation, ANumeroPonderation),
                (SupprimerTableauPonderations, ATableauPonderations, AOption));

inline TRef<IServicePonderation> ServicePonderation(const TListeProxiesServicesInvocables& AListe) {
  return AListe.GetService<IServicePonderation>();
}
inline TRef<IServicePonderation> ServicePonderation(TBaseXi& ABase) {
  return ServiceDeBase<IServicePonderation>(ABase);
}

}  // namespace korvo
