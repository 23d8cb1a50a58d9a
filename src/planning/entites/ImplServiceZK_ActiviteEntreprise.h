// TServiceActiviteEntreprise: the business-activity service; every operation entered from the network is held to
// the remote guard. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "planning/entites/ServiceZK_ActiviteEntreprise.h"
#include "planning/entites/ServicesEntites.h"

namespace korvo {

class TServiceActiviteEntreprise : public TServiceEntite, public virtual IServiceActiviteEntreprise {
  KORVO_CLASSE(TServiceActiviteEntreprise, TServiceEntite)
  KORVO_INTERFACES(TServiceEntite, IServiceActiviteEntreprise)
 public:
  using TServiceEntite::TServiceEntite;

  void Ajouter(const std::string& ANom, uint32_t& ANumeroCree) override;
  void Modifier(uint32_t ANumeroActiviteEntreprise, const std::string& ANom) override;
  void Supprimer(uint32_t ANumeroActiviteEntreprise) override;

 protected:
  void DefinirProxies() override;
};

}  // namespace korvo
