// The group service of a planning base. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "planning/schema/I_ServicesCours.h"
#include "planning/services/GuidsServices.h"

namespace korvo {

class IServiceGroupe : public virtual IInterface {
  KORVO_INTERFACE(IServiceGroupe, "{49E4D733-8DBF-4F74-802A-9A08FB2734DD}")
 public:
  // A new group resource; the course service names a grouping of a course's publics with it.
  virtual void Creer(const std::string& ACode, const std::string& ANom, int32_t AEffectif, TColor ACouleur,
                     uint32_t& ANumeroCree) = 0;
  virtual void AjouterComposante(uint32_t AComposante, uint32_t AGroupe) = 0;

 protected:
  ~IServiceGroupe() = default;
};

}  // namespace korvo
