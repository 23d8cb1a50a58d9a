// IServiceSituation: the family situations of guardians (a label table), and its accessors.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bases/ResultatOperationTableau.h"
#include "planning/schema/I_ServicesCours.h"
#include "planning/schema/TableZK_Responsables.h"
#include "planning/services/GuidsServices.h"
#include "serialisation/DeclarationInvocable.h"
#include "serialisation/Resultat.h"

namespace korvo {

class IServiceSituation : public virtual IInterface {
  KORVO_INTERFACE(IServiceSituation, guids::IServiceSituation)
 public:
  // The record as given (its identifier ignored).
  virtual void CreerSurModele(TypeSituation& ASituation, uint32_t& ANumeroCree) = 0;
  virtual void Creer(const std::string& ALibelle, uint32_t& ANumeroCree) = 0;
  virtual void ModifierLibelle(uint32_t ANumeroSituation, const std::string& ALibelle) = 0;
  // Refused for a situation a guardian names (TResultatBaseSuppressionElementImpossible).
  virtual void Supprimer(uint32_t ANumeroSituation) = 0;
  [[nodiscard]] virtual TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauSituations,
                                                         TypeOptionOperationTableau AOption) = 0;

 protected:
  ~IServiceSituation() = default;
};
KORVO_INVOCABLE(IServiceSituation, (CreerSurModele, ASituation, out ANumeroCree), (Creer, ALibelle, out ANumeroCree),
                (ModifierLibelle, ANumeroSituation, ALibelle), (Supprimer, ANumeroSituation),
                (SupprimerTableau, ATableauSituations, AOption));

inline TRef<IServiceSituation> ServiceSituation(TListeProxiesServicesInvocables& AListe) {
  return AListe.GetService<IServiceSituation>();
}
inline TRef<IServiceSituation> ServiceSituation(TBaseXi& ABase) { return ServiceDeBase<IServiceSituation>(ABase); }

}  // namespace korvo
