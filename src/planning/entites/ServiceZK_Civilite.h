// IServiceCivilite: the civilities people records name (a label table), and its accessors.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bases/ResultatOperationTableau.h"
#include "planning/schema/I_ServicesCours.h"
#include "serialisation/DeclarationInvocable.h"
#include "serialisation/Resultat.h"

namespace korvo {

class IServiceCivilite : public virtual IInterface {
  KORVO_INTERFACE(IServiceCivilite, "{2ED23631-3E7F-4261-ACFE-FDB56C96266A}")
 public:
  virtual void Creer(const std::string& ANom, uint32_t& ANumeroCree) = 0;
  virtual void ModifierNom(uint32_t ANumeroCivilite, const std::string& ANom) = 0;
  // Refused (TResultatBaseArticleParDefaut) for a civility an article names.
  virtual void Supprimer(uint32_t ANumeroCivilite) = 0;
  [[nodiscard]] virtual TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauCivilites,
                                                         TypeOptionOperationTableau AOption) = 0;

 protected:
  ~IServiceCivilite() = default;
};
KORVO_INVOCABLE(IServiceCivilite, (Creer, ANom, out ANumeroCree), (ModifierNom, ANumeroCivilite, ANom),
                (Supprimer, ANumeroCivilite), (SupprimerTableau, ATableauCivilites, AOption));

inline TRef<IServiceCivilite> ServiceCivilite(TListeProxiesServicesInvocables& AListe) {
  return AListe.GetService<IServiceCivilite>();
}
inline TRef<IServiceCivilite> ServiceCivilite(TBaseXi& ABase) { return ServiceDeBase<IServiceCivilite>(ABase); }

}  // namespace korvo
