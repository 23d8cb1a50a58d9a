// IServiceSousFamille: the sub-families of the families (a name once per family), and its accessors.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bases/ResultatOperationTableau.h"
#include "planning/schema/I_ServicesCours.h"
#include "planning/services/GuidsServices.h"
#include "serialisation/DeclarationInvocable.h"
#include "serialisation/Resultat.h"

namespace korvo {

class IServiceSousFamille : public virtual IInterface {
  KORVO_INTERFACE(IServiceSousFamille, guids::IServiceSousFamille)
 public:
  // The family must exist.
  virtual void Creer(const std::string& ANom, uint32_t ANumeroFamille, uint32_t& ANumeroCree) = 0;
  virtual void ModifierNom(uint32_t ANumeroSousFamille, const std::string& ANom) = 0;
  // With its memberships of elements and of course models.
  virtual void Supprimer(uint32_t ANumeroSousFamille) = 0;
  // Each deletion is its own transaction: the first failure raises, those before it stay done.
  [[nodiscard]] virtual TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauSousFamilles,
                                                         TypeOptionOperationTableau AOption) = 0;

 protected:
  ~IServiceSousFamille() = default;
};
KORVO_INVOCABLE(IServiceSousFamille, (Creer, ANom, ANumeroFamille, out ANumeroCree),
                (ModifierNom, ANumeroSousFamille, ANom), (Supprimer, ANumeroSousFamille),
                (SupprimerTableau, ATableauSousFamilles, AOption));

inline TRef<IServiceSousFamille> ServiceSousFamille(TListeProxiesServicesInvocables& AListe) {
  return AListe.GetService<IServiceSousFamille>();
}
inline TRef<IServiceSousFamille> ServiceSousFamille(TBaseXi& ABase) {
  return ServiceDeBase<IServiceSousFamille>(ABase);
}

}  // namespace korvo
