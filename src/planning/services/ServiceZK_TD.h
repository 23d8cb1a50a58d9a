// The TD service of a planning base. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "planning/schema/I_ServicesCours.h"
#include "planning/services/GuidsServices.h"

namespace korvo {

class IServiceTD : public virtual IInterface {
  KORVO_INTERFACE(IServiceTD, guids::IServiceTD)
 public:
  virtual void ModifierHorsEnseignement(uint32_t ANumeroRessource, bool AHorsEnseignement) = 0;

 protected:
  ~IServiceTD() = default;
};

}  // namespace korvo
