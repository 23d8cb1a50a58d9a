// TServiceSousFamille: the sub-family service, also the one the default rows create their sub-families through;
// every operation entered from the network is held to the remote guard. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "planning/entites/ServiceZK_SousFamille.h"
#include "planning/entites/ServicesEntites.h"
#include "planning/stockage/I_ServicesStockageZK.h"

namespace korvo {

class TServiceSousFamille : public TServiceEntite,
                            public virtual IServiceSousFamille,
                            public virtual IStockageSousFamille {
  KORVO_CLASSE(TServiceSousFamille, TServiceEntite)
  KORVO_INTERFACES(TServiceEntite, IServiceSousFamille, IStockageSousFamille)
 public:
  using TServiceEntite::TServiceEntite;

  void Creer(const std::string& ANom, uint32_t ANumeroFamille, uint32_t& ANumeroCree) override;
  void ModifierNom(uint32_t ANumeroSousFamille, const std::string& ANom) override;
  // In a transaction of its own.
  void Supprimer(uint32_t ANumeroSousFamille) override;
  [[nodiscard]] TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauSousFamilles,
                                                 TypeOptionOperationTableau AOption) override;
  // The default rows' creation.
  uint32_t Creer(const std::string& ANom, uint32_t ANumeroFamille) override;

 protected:
  void DefinirProxies() override;
};

}  // namespace korvo
