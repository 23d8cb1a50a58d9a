// IServiceProfession: the professions of guardians (a label table), and its accessors.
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

class IServiceProfession : public virtual IInterface {
  KORVO_INTERFACE(IServiceProfession, guids::IServiceProfession)
 public:
  // The record as given (its identifier ignored).
  virtual void CreerSurModele(TypeProfession& AProfession, uint32_t& ANumeroCree) = 0;
  virtual void Creer(const std::string& ALibelle, uint32_t& ANumeroCree) = 0;
  virtual void ModifierLibelle(uint32_t ANumeroProfession, const std::string& ALibelle) = 0;
  // All or nothing: the guardians of that profession left without one, then the profession deleted; a profession
  // the table keeps is refused (TResultatBaseSuppressionElementImpossible).
  virtual void Supprimer(uint32_t ANumeroProfession) = 0;
  [[nodiscard]] virtual TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauProfessions,
                                                         TypeOptionOperationTableau AOption) = 0;

 protected:
  ~IServiceProfession() = default;
};
KORVO_INVOCABLE(IServiceProfession, (CreerSurModele, AProfession, out ANumeroCree), (Creer, ALibelle, out ANumeroCree),
                (ModifierLibelle, ANumeroProfession, ALibelle), (Supprimer, ANumeroProfession),
                (SupprimerTableau, ATableauProfessions, AOption));

inline TRef<IServiceProfession> ServiceProfession(TListeProxiesServicesInvocables& AListe) {
  return AListe.GetService<IServiceProfession>();
}
inline TRef<IServiceProfession> ServiceProfession(TBaseXi& ABase) { return ServiceDeBase<IServiceProfession>(ABase); }

}  // namespace korvo
