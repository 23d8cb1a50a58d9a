// TServiceRegroupementCours: the course-grouping service; every operation entered from the network is held to the
// remote guard. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "planning/entites/ServicesEntites.h"
#include "planning/services/ImplServiceZK_Cours.h"

namespace korvo {

class TServiceRegroupementCours : public TServiceEntite, public virtual IServiceRegroupementCours {
  KORVO_CLASSE(TServiceRegroupementCours, TServiceEntite)
  KORVO_INTERFACES(TServiceEntite, IServiceRegroupementCours)
 public:
  using TServiceEntite::TServiceEntite;

  void Creer(const std::string& ANom, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroRegroupementCours) override;

 protected:
  void DefinirProxies() override;
};

}  // namespace korvo
