// TServiceAvantageEnNature: the benefits-in-kind service, also the one the default rows create their benefits
// through; every operation entered from the network is held to the remote guard. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "planning/entites/ServiceZK_AvantageEnNature.h"
#include "planning/entites/ServicesEntites.h"
#include "planning/stockage/I_ServicesStockageZK.h"

namespace korvo {

class TServiceAvantageEnNature : public TServiceEntite,
                                 public virtual IServiceAvantageEnNature,
                                 public virtual IStockageAvantageEnNature {
  KORVO_CLASSE(TServiceAvantageEnNature, TServiceEntite)
  KORVO_INTERFACES(TServiceEntite, IServiceAvantageEnNature, IStockageAvantageEnNature)
 public:
  using TServiceEntite::TServiceEntite;

  void Creer(const std::string& ALibelle, uint32_t& ANumeroCree) override;
  void ModifierLibelle(uint32_t ANumeroAvantageEnNature, const std::string& ALibelle) override;
  void Supprimer(uint32_t ANumeroAvantageEnNature) override;
  [[nodiscard]] TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauAvantagesEnNature,
                                                 TypeOptionOperationTableau AOption) override;
  // The default rows' creation.
  uint32_t Creer(const std::string& ALibelle) override;

 protected:
  void DefinirProxies() override;
};

}  // namespace korvo
