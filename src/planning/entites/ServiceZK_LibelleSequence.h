// IServiceLibelleSequence: the labels of the day's sequences and where each is shown, and its accessors.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "planning/schema/I_ServicesCours.h"
#include "serialisation/DeclarationInvocable.h"

namespace korvo {

class IServiceLibelleSequence : public virtual IInterface {
  KORVO_INTERFACE(IServiceLibelleSequence, "{E4E52FDE-D224-4237-8BC5-9A3FE25B3EDE}")
 public:
  // An empty label is stored as "-".
  virtual void ModifierLibelle(int32_t ASequence, const std::string& ALibelle) = 0;
  virtual void ModifierVisibleEcranVesk(int32_t ASequence, bool AVisible) = 0;
  virtual void ModifierVisibleImpressionVesk(int32_t ASequence, bool AVisible) = 0;
  virtual void ModifierVisibleEcranPlanning(int32_t ASequence, bool AVisible) = 0;
  virtual void ModifierVisibleImpressionPlanning(int32_t ASequence, bool AVisible) = 0;
  // The arrays are parallel: a companion of another length than the sequences is refused
  // (TResultatBaseContexteIncorrect) before anything changes. Booleans one byte each (0: false).
  virtual void ModifierTableauLibelle(const std::vector<int32_t>& ATableauSequence,
                                      const std::vector<std::string>& ATableauLibelle) = 0;
  virtual void ModifierTableauVisibleEcranVesk(const std::vector<int32_t>& ATableauSequence,
                                               const std::vector<uint8_t>& ATableauVisibles) = 0;
  virtual void ModifierTableauVisibleImpressionVesk(const std::vector<int32_t>& ATableauSequence,
                                                    const std::vector<uint8_t>& ATableauVisibles) = 0;
  virtual void ModifierTableauVisibleEcranPlanning(const std::vector<int32_t>& ATableauSequence,
                                                   const std::vector<uint8_t>& ATableauVisibles) = 0;
  virtual void ModifierTableauVisibleImpressionPlanning(const std::vector<int32_t>& ATableauSequence,
                                                        const std::vector<uint8_t>& ATableauVisibles) = 0;

 protected:
  ~IServiceLibelleSequence() = default;
};
KORVO_INVOCABLE(IServiceLibelleSequence, (ModifierLibelle, ASequence, ALibelle),
                (ModifierVisibleEcranVesk, ASequence, AVisible), (ModifierVisibleImpressionVesk, ASequence, AVisible),
                (ModifierVisibleEcranPlanning, ASequence, AVisible),
                (ModifierVisibleImpressionPlanning, ASequence, AVisible),
                (ModifierTableauLibelle, ATableauSequence, ATableauLibelle),
                (ModifierTableauVisibleEcranVesk, ATableauSequence, ATableauVisibles),
                (ModifierTableauVisibleImpressionVesk, ATableauSequence, ATableauVisibles),
                (ModifierTableauVisibleEcranPlanning, ATableauSequence, ATableauVisibles),
                (ModifierTableauVisibleImpressionPlanning, ATableauSequence, ATableauVisibles));

inline TRef<IServiceLibelleSequence> ServiceLibelleSequence(TListeProxiesServicesInvocables& AListe) {
  return AListe.GetService<IServiceLibelleSequence>();
}
inline TRef<IServiceLibelleSequence> ServiceLibelleSequence(TBaseXi& ABase) {
  return ServiceDeBase<IServiceLibelleSequence>(ABase);
}

}  // namespace korvo
