// IServiceSite: the sites of a base, the travel times between them, the default site and the multi-site settings,
// and its accessors.
#pragma once

#include <cstdint>
#include <string>

#include "Librairies/LibrairiesKorvo/ConversionChaine.h"
#include "planning/schema/I_ServicesCours.h"
#include "planning/schema/ParametresCP_Site.h"
#include "planning/services/GuidsServices.h"
#include "serialisation/DeclarationInvocable.h"

namespace korvo {

class IServiceSite : public virtual IInterface {
  KORVO_INTERFACE(IServiceSite, guids::IServiceSite)
 public:
  // With a travel record of duration 0 each way between the new site and every other one.
  virtual void Creer(const std::string& ANom, TColor ACouleur, uint32_t& ANumeroCree) = 0;
  virtual void ModifierNom(uint32_t ANumeroSite, const std::string& ANom) = 0;
  // The site already the default: TResultatBaseAffectationSiteParDefaut.
  virtual void ModifierParDefaut(uint32_t ANumeroSite) = 0;
  virtual void ModifierCouleur(uint32_t ANumeroSite, TColor ACouleur) = 0;
  virtual void ModifierDureeTrajet(uint32_t ANumeroTrajetSite, int32_t ADureeTrajet) = 0;
  virtual void ModifierGenreActivation(TypeGenreActivation AGenreActivation) = 0;
  virtual void ModifierActivationPause(TypeGenrePauseSite AGenre, bool AActivation) = 0;
  virtual void ModifierPositionPause(TypeGenrePauseSite AGenre, int32_t APosition) = 0;
  virtual void ModifierMaxChangements(TypeGenreRessourceSite AGenre, int32_t AMaxChangement) = 0;
  // All or nothing: its courses left without a site, its rooms moved to the default site, its travel records
  // deleted, then the site. The default site is refused (TResultatBaseArticleParDefaut).
  virtual void Supprimer(uint32_t ANumeroSite) = 0;

 protected:
  ~IServiceSite() = default;
};
KORVO_INVOCABLE(IServiceSite, (Creer, ANom, ACouleur, out ANumeroCree), (ModifierNom, ANumeroSite, ANom),
                (ModifierParDefaut, ANumeroSite), (ModifierCouleur, ANumeroSite, ACouleur),
                (ModifierDureeTrajet, ANumeroTrajetSite, ADureeTrajet), (ModifierGenreActivation, AGenreActivation),
                (ModifierActivationPause, AGenre, AActivation), (ModifierPositionPause, AGenre, APosition),
                (ModifierMaxChangements, AGenre, AMaxChangement), (Supprimer, ANumeroSite));

inline TRef<IServiceSite> ServiceSite(TListeProxiesServicesInvocables& AListe) {
  return AListe.GetService<IServiceSite>();
}
inline TRef<IServiceSite> ServiceSite(TBaseXi& ABase) { return ServiceDeBase<IServiceSite>(ABase); }

}  // namespace korvo
