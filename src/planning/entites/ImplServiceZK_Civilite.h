// TServiceCivilite: the civility service; every operation entered from the network is held to the remote guard.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "planning/entites/ServiceZK_Civilite.h"
#include "planning/entites/ServicesEntites.h"

namespace korvo {

class TServiceCivilite : public TServiceEntite, public virtual IServiceCivilite {
  KORVO_CLASSE(TServiceCivilite, TServiceEntite)
  KORVO_INTERFACES(TServiceEntite, IServiceCivilite)
 public:
  using TServiceEntite::TServiceEntite;

  void Creer(const std::string& ANom, uint32_t& ANumeroCree) override;
  void ModifierNom(uint32_t ANumeroCivilite, const std::string& ANom) override;
  // In a transaction of its own: a refused civility leaves nothing behind in a batch that goes on.
  void Supprimer(uint32_t ANumeroCivilite) override;
  [[nodiscard]] TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauCivilites,
                                                 TypeOptionOperationTableau AOption) override;

 protected:
  void DefinirProxies() override;
};

}  // namespace korvo
