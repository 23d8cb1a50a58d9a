// TServiceSalle: the room service, the resource service with the eight operations of rooms; it registers only
// IServiceSalle. The modifications need the profile's right to modify rooms (DroitModifierSalles); a protected room
// is refused. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "planning/services/ImplServiceZK_Ressource.h"
#include "planning/services/ServiceZK_Salle.h"

namespace korvo {

class TServiceSalle : public TServiceRessource, public virtual IServiceSalle {
  KORVO_CLASSE(TServiceSalle, TServiceRessource)
  KORVO_INTERFACES(TServiceRessource, IServiceSalle)
 public:
  using TServiceRessource::TServiceRessource;

  void Creer(const std::string& ACode, const std::string& ANom, uint32_t AEffectif, uint32_t& ANumeroCree) override;
  [[nodiscard]] TRef<IResultat> ModifierNBSalleDuTableau(const TTableau& ATableauRessources, int32_t ANbSalle,
                                                         TypeOptionOperationTableau AOption) override;
  // The verdict's refusals raised; a room whose logisticians could not be detached raises
  // TResultatBaseModificationImpossible.
  void ModifierNombreSalles(uint32_t ANumeroRessource, int32_t ANombreSalles) override;
  // Site 0 or missing: EExceptionArticleInexistant.
  void ModifierSite(uint32_t ANumeroRessource, uint32_t ANumeroSite) override;
  [[nodiscard]] TRef<IResultat> ModifierSiteDuTableau(const TTableau& ATableauRessources, uint32_t ANumeroSite,
                                                      TypeOptionOperationTableau AOption) override;
  // AOption is not used: the first failure rolls the whole array back. A remote caller needs DroitModifierSalles.
  void ModifierGroupeDeSalleDuTableau(const TTableau& ATableauSalles, uint32_t ANumeroGroupe,
                                      TypeOptionOperationTableau AOption) override;
  // A remote caller needs DroitModifierSalles (the resource service's deletion calls it after its own checks).
  void DissocierLesSallesDuGroupe(uint32_t ANumeroRessource) override;
  [[nodiscard]] TRef<IResultat> ModifierAccessibleALaReservationTableau(const TTableau& ATableauRessources,
                                                                        bool AAccessible,
                                                                        TypeOptionOperationTableau AOption) override;

 protected:
  void DefinirProxies() override;

 private:
  // The right, the protection, the existence and default-article check: the record.
  TypeRessource LireSalleModifiable(uint32_t ASalle);
  // TResultatBaseContexteIncorrect unless a room.
  static void VerifierSalle(const TypeRessource& ARessource);
  // A remote caller without DroitModifierSalles is refused.
  void VerifierDroitDistant() const;
};

}  // namespace korvo
