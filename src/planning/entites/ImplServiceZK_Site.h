// TServiceSite: the site service; every operation entered from the network is held to the remote guard. Main
// thread only.
#pragma once

#include <cstdint>
#include <string>

#include "planning/entites/ServiceZK_Site.h"
#include "planning/entites/ServicesEntites.h"

namespace korvo {

class TServiceSite : public TServiceEntite, public virtual IServiceSite {
  KORVO_CLASSE(TServiceSite, TServiceEntite)
  KORVO_INTERFACES(TServiceEntite, IServiceSite)
 public:
  using TServiceEntite::TServiceEntite;

  // In a transaction of its own.
  void Creer(const std::string& ANom, TColor ACouleur, uint32_t& ANumeroCree) override;
  void ModifierNom(uint32_t ANumeroSite, const std::string& ANom) override;
  // In a transaction of its own: the former default site loses the flag, then the site takes it.
  void ModifierParDefaut(uint32_t ANumeroSite) override;
  void ModifierCouleur(uint32_t ANumeroSite, TColor ACouleur) override;
  void ModifierDureeTrajet(uint32_t ANumeroTrajetSite, int32_t ADureeTrajet) override;
  // The settings' setters, each writing nothing when the value is unchanged.
  void ModifierGenreActivation(TypeGenreActivation AGenreActivation) override;
  void ModifierActivationPause(TypeGenrePauseSite AGenre, bool AActivation) override;
  void ModifierPositionPause(TypeGenrePauseSite AGenre, int32_t APosition) override;
  void ModifierMaxChangements(TypeGenreRessourceSite AGenre, int32_t AMaxChangement) override;
  // In a transaction of its own; any refusal of the course or room service undoes the whole deletion.
  void Supprimer(uint32_t ANumeroSite) override;

 protected:
  void DefinirProxies() override;
};

}  // namespace korvo
