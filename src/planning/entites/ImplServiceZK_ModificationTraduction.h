// TServiceModificationTraduction: the overrides of the product's texts and the switch that applies them, each change
// told to the subscribers of the base's multicast. Every operation entered from the network needs an administrator
// (the remote guard it is given): the texts are every user's. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "planning/entites/ServiceZK_ModificationTraduction.h"
#include "planning/entites/ServicesEntites.h"

namespace korvo {

class TServiceModificationTraduction : public TServiceEntite, public virtual IServiceModificationTraduction {
  KORVO_CLASSE(TServiceModificationTraduction, TServiceEntite)
  KORVO_INTERFACES(TServiceEntite, IServiceModificationTraduction)
 public:
  using TServiceEntite::TServiceEntite;

  void ModifierAvecRemplacement(bool AAvecRemplacement) override;
  // In a transaction of its own; the subscribers told once it is committed.
  void ModifierOuAjouterTraductions(const std::vector<std::string>& AValeursDefauts,
                                    const std::vector<std::string>& AValeursModifiees) override;

 protected:
  void DefinirProxies() override;

 private:
  // ApresModificationsTraduction on the multicast, when a subscriber is declared.
  void NotifierModification();
};

}  // namespace korvo
