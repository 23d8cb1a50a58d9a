// TServiceOption: the option service, the resource service with the creation of options; it registers only
// IServiceOption. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "planning/entites/ImplServiceZK_Partie.h"
#include "planning/services/ServiceZK_Option.h"

namespace korvo {

class TServiceOption : public TServicePartie, public virtual IServiceOption {
  KORVO_CLASSE(TServiceOption, TServicePartie)
  KORVO_INTERFACES(TServicePartie, IServiceOption)
 public:
  using TServicePartie::TServicePartie;

  void Creer(const std::string& ACode, const std::string& ANom, TColor ACouleur, uint32_t ANumeroPartition,
             uint32_t AEffectif, uint32_t& ANumeroCree) override;
  [[nodiscard]] TRef<IResultat> CreerPourTableauPartition(const std::string& ACode, const std::string& ANom,
                                                          TColor ACouleur, const TTableau& ATableauPartition,
                                                          uint32_t AEffectif, TypeOptionOperationTableau AOption,
                                                          TTableau& ANumerosCrees) override;

 protected:
  void DefinirProxies() override;
};

}  // namespace korvo
