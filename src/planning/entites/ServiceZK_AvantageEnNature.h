// IServiceAvantageEnNature: the benefits in kind an internship offers (a label table), and its accessors.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bases/ResultatOperationTableau.h"
#include "planning/schema/I_ServicesCours.h"
#include "serialisation/DeclarationInvocable.h"
#include "serialisation/Resultat.h"

namespace korvo {

class IServiceAvantageEnNature : public virtual IInterface {
  KORVO_INTERFACE(IServiceAvantageEnNature, "{6266D89B-6729-4731-94D3-FD8F417BCA8B}")
 public:
  virtual void Creer(const std::string& ALibelle, uint32_t& ANumeroCree) = 0;
  virtual void ModifierLibelle(uint32_t ANumeroAvantageEnNature, const std::string& ALibelle) = 0;
  // Refused (TResultatBaseSuppressionElementImpossible) while an internship offers it.
  virtual void Supprimer(uint32_t ANumeroAvantageEnNature) = 0;
  [[nodiscard]] virtual TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauAvantagesEnNature,
                                                         TypeOptionOperationTableau AOption) = 0;

 protected:
  ~IServiceAvantageEnNature() = default;
};
KORVO_INVOCABLE(IServiceAvantageEnNature, (Creer, ALibelle, out ANumeroCree),
                (ModifierLibelle, ANumeroAvantageEnNature, ALibelle), (Supprimer, ANumeroAvantageEnNature),
                (SupprimerTableau, ATableauAvantagesEnNature, AOption));

inline TRef<IServiceAvantageEnNature> ServiceAvantageEnNature(TListeProxiesServicesInvocables& AListe) {
  return AListe.GetService<IServiceAvantageEnNature>();
}
inline TRef<IServiceAvantageEnNature> ServiceAvantageEnNature(TBaseXi& ABase) {
  return ServiceDeBase<IServiceAvantageEnNature>(ABase);
}

}  // namespace korvo
