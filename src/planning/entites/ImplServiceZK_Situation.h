// TServiceSituation: the family-situation service; every operation entered from the network is held to the remote
// guard. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "planning/entites/ServiceZK_Situation.h"
#include "planning/entites/ServicesEntites.h"

namespace korvo {

class TServiceSituation : public TServiceEntite, public virtual IServiceSituation {
  KORVO_CLASSE(TServiceSituation, TServiceEntite)
  KORVO_INTERFACES(TServiceEntite, IServiceSituation)
 public:
  using TServiceEntite::TServiceEntite;

  void CreerSurModele(TypeSituation& ASituation, uint32_t& ANumeroCree) override;
  void Creer(const std::string& ALibelle, uint32_t& ANumeroCree) override;
  void ModifierLibelle(uint32_t ANumeroSituation, const std::string& ALibelle) override;
  // In a transaction of its own.
  void Supprimer(uint32_t ANumeroSituation) override;
  [[nodiscard]] TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauSituations,
                                                 TypeOptionOperationTableau AOption) override;

 protected:
  void DefinirProxies() override;
};

}  // namespace korvo
