// TServiceAppel: the roll-call service; every operation entered from the network is held to the remote guard. A
// deletion opens no transaction of its own (one write, after its checks). Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "planning/entites/ServicesEntites.h"
#include "planning/services/ServicesVoisinsCours.h"

namespace korvo {

class TServiceAppel : public TServiceEntite, public virtual IServiceAppel {
  KORVO_CLASSE(TServiceAppel, TServiceEntite)
  KORVO_INTERFACES(TServiceEntite, IServiceAppel)
 public:
  using TServiceEntite::TServiceEntite;

  void CreerSurModele(TypeAppel& AAppel, uint32_t& ANumeroCree) override;
  void Creer(uint32_t ANumeroCours, uint32_t ASemaine, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroAppel) override;
  [[nodiscard]] TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauAppels,
                                                 TypeOptionOperationTableau AOption) override;

 protected:
  void DefinirProxies() override;
};

}  // namespace korvo
