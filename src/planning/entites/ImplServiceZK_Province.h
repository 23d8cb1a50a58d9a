// TServiceProvince: the province service; every operation entered from the network is held to the remote guard.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "planning/entites/ServiceZK_Province.h"
#include "planning/entites/ServicesEntites.h"

namespace korvo {

class TServiceProvince : public TServiceEntite, public virtual IServiceProvince {
  KORVO_CLASSE(TServiceProvince, TServiceEntite)
  KORVO_INTERFACES(TServiceEntite, IServiceProvince)
 public:
  using TServiceEntite::TServiceEntite;

  void Creer(const std::string& ANom, uint32_t& ANumeroCree) override;
  void Modifier(uint32_t ANumeroProvince, const std::string& ANomProvince) override;
  // In a transaction of its own.
  void Supprimer(uint32_t ANumeroProvince) override;

 protected:
  void DefinirProxies() override;
};

}  // namespace korvo
