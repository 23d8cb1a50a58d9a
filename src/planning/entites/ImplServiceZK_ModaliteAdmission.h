// TServiceModaliteAdmission: the admission-mode service; every operation entered from the network is held to the
// remote guard. A mode's deletion first clears it from the students through the student service. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "planning/entites/ServiceZK_ModaliteAdmission.h"
#include "planning/entites/ServicesEntites.h"

namespace korvo {

class TServiceModaliteAdmission : public TServiceEntite, public virtual IServiceModaliteAdmission {
  KORVO_CLASSE(TServiceModaliteAdmission, TServiceEntite)
  KORVO_INTERFACES(TServiceEntite, IServiceModaliteAdmission)
 public:
  using TServiceEntite::TServiceEntite;

  void Creer(const std::string& ALibelle, uint32_t& ANumeroCree) override;
  // No default-article check: any existing mode may be renamed.
  void ModifierLibelle(uint32_t ANumeroModaliteAdmission, const std::string& ALibelleModalite) override;
  // In a transaction of its own: the students' modes are cleared (IServiceEleve::ModifierModaliteAdmissionTableau,
  // undone whole at the first refusal), then the table's deletion test decides; when it refuses, everything is
  // rolled back and the call returns.
  void Supprimer(uint32_t ANumeroModaliteAdmission) override;

 protected:
  void DefinirProxies() override;
};

}  // namespace korvo
