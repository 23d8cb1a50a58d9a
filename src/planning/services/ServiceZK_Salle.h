// The room service of a planning base. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "planning/schema/I_ServicesCours.h"
#include "planning/services/GuidsServices.h"

namespace korvo {

class IServiceSalle : public virtual IInterface {
  KORVO_INTERFACE(IServiceSalle, guids::IServiceSalle)
 public:
  // The rooms of a multiple room set free of it.
  virtual void DissocierLesSallesDuGroupe(uint32_t ASalleMultiple) = 0;

 protected:
  ~IServiceSalle() = default;
};

}  // namespace korvo
