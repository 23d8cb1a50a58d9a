// TServiceLibelleSequence: the sequence-label service over the base's sequence-label block; every operation entered
// from the network is held to the remote guard. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "planning/entites/ServiceZK_LibelleSequence.h"
#include "planning/entites/ServicesEntites.h"

namespace korvo {

class TParametresLibelleSequence;

class TServiceLibelleSequence : public TServiceEntite, public virtual IServiceLibelleSequence {
  KORVO_CLASSE(TServiceLibelleSequence, TServiceEntite)
  KORVO_INTERFACES(TServiceEntite, IServiceLibelleSequence)
 public:
  using TServiceEntite::TServiceEntite;

  void ModifierLibelle(int32_t ASequence, const std::string& ALibelle) override;
  void ModifierVisibleEcranVesk(int32_t ASequence, bool AVisible) override;
  void ModifierVisibleImpressionVesk(int32_t ASequence, bool AVisible) override;
  void ModifierVisibleEcranPlanning(int32_t ASequence, bool AVisible) override;
  void ModifierVisibleImpressionPlanning(int32_t ASequence, bool AVisible) override;
  void ModifierTableauLibelle(const std::vector<int32_t>& ATableauSequence,
                              const std::vector<std::string>& ATableauLibelle) override;
  void ModifierTableauVisibleEcranVesk(const std::vector<int32_t>& ATableauSequence,
                                       const std::vector<uint8_t>& ATableauVisibles) override;
  void ModifierTableauVisibleImpressionVesk(const std::vector<int32_t>& ATableauSequence,
                                            const std::vector<uint8_t>& ATableauVisibles) override;
  void ModifierTableauVisibleEcranPlanning(const std::vector<int32_t>& ATableauSequence,
                                           const std::vector<uint8_t>& ATableauVisibles) override;
  void ModifierTableauVisibleImpressionPlanning(const std::vector<int32_t>& ATableauSequence,
                                                const std::vector<uint8_t>& ATableauVisibles) override;

 protected:
  void DefinirProxies() override;

 private:
  using TSetterVisible = void (TParametresLibelleSequence::*)(int32_t, bool);
  void ModifierTableauVisible(TSetterVisible ASetter, const std::vector<int32_t>& ASequences,
                              const std::vector<uint8_t>& AVisibles);
};

}  // namespace korvo
