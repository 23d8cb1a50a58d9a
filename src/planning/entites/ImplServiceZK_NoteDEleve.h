// TServiceNoteDEleve: the student-mark service. The marks belong to the graded assignments: remote callers need the
// profile's right to manage assignments; the cascades of the assignment and student services are not checked again.
// Main thread only.
#pragma once

#include <cstdint>

#include "planning/entites/ServiceZK_NoteDEleve.h"
#include "planning/entites/ServicesEntites.h"

namespace korvo {

class TServiceNoteDEleve : public TServiceEntite, public virtual IServiceNoteDEleve {
  KORVO_CLASSE(TServiceNoteDEleve, TServiceEntite)
  KORVO_INTERFACES(TServiceEntite, IServiceNoteDEleve)
 public:
  using TServiceEntite::TServiceEntite;

  void Creer(uint16_t ANote, uint32_t ANumeroEleve, uint32_t ANumeroDevoir, bool AMAJDevoir,
             uint32_t& ANumeroCree) override;
  void ModifierValeur(uint32_t ANumeroNoteDEleve, uint16_t ANote, bool AMAJDevoir) override;
  void Supprimer(uint32_t ANumeroNoteDEleve, bool AAvecMAJDevoir) override;

 protected:
  void DefinirProxies() override;
};

}  // namespace korvo
