// IServiceTypologieCours: the course typologies (each name once; "Aucun" stands for none), and its accessors.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bases/ResultatOperationTableau.h"
#include "planning/schema/I_ServicesCours.h"
#include "planning/schema/TableZK_TypologieCours.h"
#include "planning/services/GuidsServices.h"
#include "serialisation/DeclarationInvocable.h"
#include "serialisation/Resultat.h"

namespace korvo {

class IServiceTypologieCours : public virtual IInterface {
  KORVO_INTERFACE(IServiceTypologieCours, guids::IServiceTypologieCours)
 public:
  // An empty name is refused (TResultatBaseContexteIncorrect).
  virtual void Creer(const std::string& ANom, uint32_t& ANumeroCree) = 0;
  virtual void ModifierNom(uint32_t ANumeroTypologieCours, const std::string& ANom) = 0;
  // ADuree in grid places.
  virtual void ModifierDuree(uint32_t ANumeroTypologieCours, int32_t ADuree) = 0;
  virtual void ModifierCouleur(uint32_t ANumeroTypologieCours, TColor ACouleur) = 0;
  // Refused for "Aucun" (TResultatBaseModificationElementImpossible).
  virtual void ModifierAppelObligatoire(uint32_t ANumeroTypologieCours,
                                        TypeAppelObligTypologieCours AAppelObligatoire) = 0;
  // The first failure raises; the typologies changed before it stay so.
  [[nodiscard]] virtual TRef<IResultat> ModifierAppelObligatoireTableau(
      const std::vector<uint32_t>& ATableauTypologieCours, TypeAppelObligTypologieCours AAppelObligatoire,
      TypeOptionOperationTableau AOption) = 0;
  // Refused for "Aucun" and for a typology in use (TResultatBaseAnnulationElementAffecteAAutreElement).
  virtual void Supprimer(uint32_t ANumeroTypologieCours) = 0;
  // The first failure raises; the typologies deleted before it stay deleted.
  [[nodiscard]] virtual TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauTypologieCours,
                                                         TypeOptionOperationTableau AOption) = 0;

 protected:
  ~IServiceTypologieCours() = default;
};
KORVO_INVOCABLE(IServiceTypologieCours, (Creer, ANom, out ANumeroCree), (ModifierNom, ANumeroTypologieCours, ANom),
                (ModifierDuree, ANumeroTypologieCours, ADuree), (ModifierCouleur, ANumeroTypologieCours, ACouleur),
                (ModifierAppelObligatoire, ANumeroTypologieCours, AAppelObligatoire),
                (ModifierAppelObligatoireTableau, ATableauTypologieCours, AAppelObligatoire, AOption),
                (Supprimer, ANumeroTypologieCours), (SupprimerTableau, ATableauTypologieCours, AOption));

inline TRef<IServiceTypologieCours> ServiceTypologieCours(TListeProxiesServicesInvocables& AListe) {
  return AListe.GetService<IServiceTypologieCours>();
}
inline TRef<IServiceTypologieCours> ServiceTypologieCours(TBaseXi& ABase) {
  return ServiceDeBase<IServiceTypologieCours>(ABase);
}

}  // namespace korvo
