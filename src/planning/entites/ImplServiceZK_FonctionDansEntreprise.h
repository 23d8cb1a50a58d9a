// TServiceFonctionDansEntreprise: the job-function service; every operation entered from the network is held to the
// remote guard. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "planning/entites/ServiceZK_FonctionDansEntreprise.h"
#include "planning/entites/ServicesEntites.h"

namespace korvo {

class TServiceFonctionDansEntreprise : public TServiceEntite, public virtual IServiceFonctionDansEntreprise {
  KORVO_CLASSE(TServiceFonctionDansEntreprise, TServiceEntite)
  KORVO_INTERFACES(TServiceEntite, IServiceFonctionDansEntreprise)
 public:
  using TServiceEntite::TServiceEntite;

  void Ajouter(const std::string& ANom, uint32_t& ANumeroCree) override;
  void Modifier(uint32_t ANumeroFonctionDansEntreprise, const std::string& ANom) override;
  // In a transaction of its own.
  void Supprimer(uint32_t ANumeroFonctionDansEntreprise) override;

 protected:
  void DefinirProxies() override;
};

}  // namespace korvo
