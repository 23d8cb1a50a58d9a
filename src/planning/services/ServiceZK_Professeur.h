// The teacher service of a planning base. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "planning/schema/I_ServicesCours.h"
#include "planning/services/GuidsServices.h"

namespace korvo {

class IServiceProfesseur : public virtual IInterface {
  KORVO_INTERFACE(IServiceProfesseur, "{C6CFAD7C-32E8-4F63-8633-0A638E9BA26C}")
 public:
  // The service quotas of a new teacher, and their removal.
  virtual void AjouterQuotites(uint32_t ANumeroProfesseur) = 0;
  virtual void EnleverQuotites(uint32_t ANumeroProfesseur) = 0;
  virtual void SupprimerAffectationsCoutPromo(uint32_t ANumeroProfesseur) = 0;

 protected:
  ~IServiceProfesseur() = default;
};

}  // namespace korvo
