// IServiceMotifAnnulation: the cancellation reasons of a planning base (methods 3 to 7), one of which is the
// default; and its accessors. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bases/ResultatOperationTableau.h"
#include "planning/schema/I_ServicesCours.h"
#include "serialisation/DeclarationInvocable.h"
#include "serialisation/Resultat.h"

namespace korvo {

class IServiceMotifAnnulation : public virtual IInterface {
  KORVO_INTERFACE(IServiceMotifAnnulation, "{097CB637-1EA2-4479-B010-3AF17C0C6BFF}")
 public:
  // With AEstDefaut the new reason becomes the only default.
  virtual void Creer(const std::string& AMotif, bool AEstDefaut, uint32_t& ANumeroCree) = 0;
  virtual void ModifierLibelle(uint32_t ANumeroMotifAnnulation, const std::string& AMotif) = 0;
  // The reason becomes the only default; refused when it already is.
  virtual void ModifierEstDefaut(uint32_t ANumeroMotifAnnulation) = 0;
  // Refused for the default reason and for a reason a cancellation names.
  virtual void Supprimer(uint32_t ANumeroMotifAnnulation) = 0;
  [[nodiscard]] virtual TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauMotifsAnnulation,
                                                         TypeOptionOperationTableau AOption) = 0;

 protected:
  ~IServiceMotifAnnulation() = default;
};
KORVO_INVOCABLE(IServiceMotifAnnulation, (Creer, AMotif, AEstDefaut, out ANumeroCree),
                (ModifierLibelle, ANumeroMotifAnnulation, AMotif), (ModifierEstDefaut, ANumeroMotifAnnulation),
                (Supprimer, ANumeroMotifAnnulation), (SupprimerTableau, ATableauMotifsAnnulation, AOption));

inline TRef<IServiceMotifAnnulation> ServiceMotifAnnulation(const TListeProxiesServicesInvocables& AListe) {
  return AListe.GetService<IServiceMotifAnnulation>();
}
inline TRef<IServiceMotifAnnulation> ServiceMotifAnnulation(TBaseXi& ABase) {
  return ServiceDeBase<IServiceMotifAnnulation>(ABase);
}

}  // namespace korvo
