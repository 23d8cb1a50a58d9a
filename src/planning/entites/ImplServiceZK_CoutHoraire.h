// TServiceCoutHoraire: the hourly-cost service; every operation entered from the network is held to the remote
// guard. A deletion opens no transaction of its own (one write, after its checks). Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "planning/entites/ServiceZK_CoutHoraire.h"
#include "planning/entites/ServicesEntites.h"

namespace korvo {

class TServiceCoutHoraire : public TServiceEntite, public virtual IServiceCoutHoraire {
  KORVO_CLASSE(TServiceCoutHoraire, TServiceEntite)
  KORVO_INTERFACES(TServiceEntite, IServiceCoutHoraire)
 public:
  using TServiceEntite::TServiceEntite;

  void Creer(double AValeur, uint32_t& ANumeroCree) override;
  void Modifier(uint32_t ANumeroCoutHoraire, double AValeur) override;
  void Supprimer(uint32_t ANumeroCoutHoraire) override;
  [[nodiscard]] TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauCoutsHoraires,
                                                 TypeOptionOperationTableau AOption) override;

 protected:
  void DefinirProxies() override;
};

}  // namespace korvo
