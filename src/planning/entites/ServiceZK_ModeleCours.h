// IServiceModeleCours: the course models (what a new course takes from them, their sub-families, who may use them),
// and its accessors.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bases/ResultatOperationTableau.h"
#include "planning/schema/I_ServicesCours.h"
#include "planning/schema/Type_Cours.h"
#include "serialisation/DeclarationInvocable.h"
#include "serialisation/Resultat.h"
#include "serialisation/Valeurs/Type_Administre.h"

namespace korvo {

class IServiceModeleCours : public virtual IInterface {
  KORVO_INTERFACE(IServiceModeleCours, "{B86A02F0-B0EA-4196-9C67-0BDAC9446542}")
 public:
  // The table's defaults under that name.
  virtual void Creer(const std::string& ANomModele, uint32_t& ANumeroCree) = 0;
  virtual void ModifierNom(uint32_t ANumeroModeleCours, const std::string& ANomModele) = 0;
  // ANumeroProprietaire: a user copy.
  virtual void ModifierProprietaire(uint32_t ANumeroModeleCours, uint32_t ANumeroProprietaire) = 0;
  // Each model's failure listed under the model table.
  [[nodiscard]] virtual TRef<IResultat> ModifierProprietaireTableau(const std::vector<uint32_t>& ATableauModelesCours,
                                                                    uint32_t ANumeroProprietaire,
                                                                    TypeOptionOperationTableau AOption) = 0;
  virtual void ModifierTypologieCours(uint32_t ANumeroModeleCours, uint32_t ANumeroTypologie) = 0;
  virtual void ModifierStatutExportTaviron(uint32_t ANumeroModeleCours, TypeStatusExportationTaviron AStatut) = 0;
  virtual void ModifierRespectDesPauses(uint32_t ANumeroModeleCours, bool ARespectDesPauses) = 0;
  virtual void ModifierPresenceObligatoire(uint32_t ANumeroModeleCours, bool APresenceObligatoire) = 0;
  virtual void ModifierPonderation(uint32_t ANumeroModeleCours, uint32_t ANumeroPonderation) = 0;
  virtual void ModifierSiteCours(uint32_t ANumeroModeleCours, uint32_t ANumeroSite) = 0;
  virtual void ModifierEffectif(uint32_t ANumeroModeleCours, uint32_t AEffectif) = 0;
  // The model's sub-families become ASousFamilles (each once); AOption is not used. All or nothing.
  virtual void ModifierRubriques(uint32_t ANumeroModeleCours, const std::vector<uint32_t>& ASousFamilles,
                                 TypeOptionOperationTableau AOption) = 0;
  virtual void ModifierMemoCours(uint32_t ANumeroModeleCours, const std::string& AMemo) = 0;
  // Places of the grid.
  virtual void ModifierIndisposEtVoeux(uint32_t ANumeroModeleCours, const std::vector<int32_t>& APlacesIndispos,
                                       const std::vector<int32_t>& APlacesVoeux) = 0;
  // Protecting a model also limits it to the users' profiles.
  virtual void ModifierProtectionCours(uint32_t ANumeroModeleCours, TypeProtectionAcces AProtection) = 0;
  // A user or group already listed: nothing, no error. A group replaces the rows of its users.
  virtual void AjouterAdministre(uint32_t ANumeroModeleCours, TypeGenreAdministre AGenreAdministre,
                                 uint32_t ANumeroAdministre) = 0;
  // EExceptionArticleInexistant when the model does not list it.
  virtual void EnleverAdministre(uint32_t ANumeroModeleCours, TypeGenreAdministre AGenreAdministre,
                                 uint32_t ANumeroAdministre) = 0;
  // Limiting to the profiles removes the listed users and groups.
  virtual void ModifierAccesLimiteUtilProfil(uint32_t ANumeroModeleCours, bool AAccesLimiteUtilProfil) = 0;
  virtual void ModifierPlacement(uint32_t ANumeroModeleCours, bool ACoursMobile,
                                 TypeGenreFractionnement AFractionnement) = 0;
  // With its protections and sub-families, in a transaction of its own; a refusal reaches the caller.
  virtual void Supprimer(uint32_t ANumeroModeleCours) = 0;
  // Each model's refusal listed under the model table.
  [[nodiscard]] virtual TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauModelesCours,
                                                         TypeOptionOperationTableau AOption) = 0;

 protected:
  ~IServiceModeleCours() = default;
};
KORVO_INVOCABLE(IServiceModeleCours, (Creer, ANomModele, out ANumeroCree),
                (ModifierNom, ANumeroModeleCours, ANomModele),
                (ModifierProprietaire, ANumeroModeleCours, ANumeroProprietaire),
                (ModifierProprietaireTableau, ATableauModelesCours, ANumeroProprietaire, AOption),
                (ModifierTypologieCours, ANumeroModeleCours, ANumeroTypologie),
                (ModifierStatutExportTaviron, ANumeroModeleCours, AStatut),
                (ModifierRespectDesPauses, ANumeroModeleCours, ARespectDesPauses),
                (ModifierPresenceObligatoire, ANumeroModeleCours, APresenceObligatoire),
                (ModifierPonderation, ANumeroModeleCours, ANumeroPonderation),
                (ModifierSiteCours, ANumeroModeleCours, ANumeroSite), (ModifierEffectif, ANumeroModeleCours, AEffectif),
                (ModifierRubriques, ANumeroModeleCours, ASousFamilles, AOption),
                (ModifierMemoCours, ANumeroModeleCours, AMemo),
                (ModifierIndisposEtVoeux, ANumeroModeleCours, APlacesIndispos, APlacesVoeux),
                (ModifierProtectionCours, ANumeroModeleCours, AProtection),
                (AjouterAdministre, ANumeroModeleCours, AGenreAdministre, ANumeroAdministre),
                (EnleverAdministre, ANumeroModeleCours, AGenreAdministre, ANumeroAdministre),
                (ModifierAccesLimiteUtilProfil, ANumeroModeleCours, AAccesLimiteUtilProfil),
                (ModifierPlacement, ANumeroModeleCours, ACoursMobile, AFractionnement), (Supprimer, ANumeroModeleCours),
                (SupprimerTableau, ATableauModelesCours, AOption));

inline TRef<IServiceModeleCours> ServiceModeleCours(TListeProxiesServicesInvocables& AListe) {
  return AListe.GetService<IServiceModeleCours>();
}
inline TRef<IServiceModeleCours> ServiceModeleCours(TBaseXi& ABase) {
  return ServiceDeBase<IServiceModeleCours>(ABase);
}

}  // namespace korvo
