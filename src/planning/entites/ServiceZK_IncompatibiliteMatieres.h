// IServiceIncompatibiliteMatieres: the incompatibilities between subjects, each stored as a relation in both
// directions (one relation for a subject with itself), and its accessors.
#pragma once

#include <cstdint>
#include <vector>

#include "bases/ResultatOperationTableau.h"
#include "planning/schema/I_ServicesCours.h"
#include "serialisation/DeclarationInvocable.h"
#include "serialisation/Resultat.h"

namespace korvo {

class IServiceIncompatibiliteMatieres : public virtual IInterface {
  KORVO_INTERFACE(IServiceIncompatibiliteMatieres, "{DAA6029B-94C2-4E98-9BAA-05CF80CC1E4A}")
 public:
  // The relation (M1, M2) and its mirror; ANumeroCree: (M1, M2). A pair already incompatible is refused.
  virtual void Creer(uint32_t ANumeroMatiere1, uint32_t ANumeroMatiere2, uint32_t& ANumeroCree) = 0;
  // Both directions; TResultatBaseSuppressionImpossible when either is missing.
  virtual void RendreCompatible(uint32_t ANumeroMatiere1, uint32_t ANumeroMatiere2) = 0;
  // The relation and its mirror.
  virtual void Supprimer(uint32_t ANumeroRelationMatieres) = 0;
  [[nodiscard]] virtual TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauIncompatibiliteMatieres,
                                                         TypeOptionOperationTableau AOption) = 0;

 protected:
  ~IServiceIncompatibiliteMatieres() = default;
};
KORVO_INVOCABLE(IServiceIncompatibiliteMatieres, (Creer, ANumeroMatiere1, ANumeroMatiere2, out ANumeroCree),
                (RendreCompatible, ANumeroMatiere1, ANumeroMatiere2), (Supprimer, ANumeroRelationMatieres),
                (SupprimerTableau, ATableauIncompatibiliteMatieres, AOption));

inline TRef<IServiceIncompatibiliteMatieres> ServiceIncompatibiliteMatieres(TListeProxiesServicesInvocables& AListe) {
  return AListe.GetService<IServiceIncompatibiliteMatieres>();
}
inline TRef<IServiceIncompatibiliteMatieres> ServiceIncompatibiliteMatieres(TBaseXi& ABase) {
  return ServiceDeBase<IServiceIncompatibiliteMatieres>(ABase);
}

}  // namespace korvo
