// IServiceLieu: the places (towns) of addresses and births, each in a country or in none, and its accessors.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bases/ResultatOperationTableau.h"
#include "planning/schema/I_ServicesCours.h"
#include "serialisation/DeclarationInvocable.h"
#include "serialisation/Resultat.h"

namespace korvo {

class IServiceLieu : public virtual IInterface {
  KORVO_INTERFACE(IServiceLieu, "{0563B111-8A78-4063-97FD-7126BEBDF7D4}")
 public:
  // ANumeroPays: a country, or 0 for none. The label is unique: a label taken is refused by the table.
  virtual void Creer(const std::string& ALibelle, uint32_t ANumeroPays, uint32_t& ANumeroCree) = 0;
  virtual void ModifierLibelle(uint32_t ANumeroLieu, const std::string& ALibelle) = 0;
  // 0 leaves the place without a country.
  virtual void ModifierPays(uint32_t ANumeroLieu, uint32_t ANumeroPays) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierPaysTableau(const std::vector<uint32_t>& ATableauLieux,
                                                            uint32_t ANumeroPays,
                                                            TypeOptionOperationTableau AOption) = 0;
  // Refused (TResultatBaseSuppressionElementImpossible) for a place an address or a birth names.
  virtual void Supprimer(uint32_t ANumeroLieu) = 0;

 protected:
  ~IServiceLieu() = default;
};
KORVO_INVOCABLE(IServiceLieu, (Creer, ALibelle, ANumeroPays, out ANumeroCree), (ModifierLibelle, ANumeroLieu, ALibelle),
                (ModifierPays, ANumeroLieu, ANumeroPays), (ModifierPaysTableau, ATableauLieux, ANumeroPays, AOption),
                (Supprimer, ANumeroLieu));

inline TRef<IServiceLieu> ServiceLieu(TListeProxiesServicesInvocables& AListe) {
  return AListe.GetService<IServiceLieu>();
}
inline TRef<IServiceLieu> ServiceLieu(TBaseXi& ABase) { return ServiceDeBase<IServiceLieu>(ABase); }

}  // namespace korvo
