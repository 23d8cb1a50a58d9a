// The option service of a planning base: the 61 operations of the resource service, then the creation of options,
// alone or one per partition (wire methods 64 and 65). The creations are the resource service's (its rights and
// checks); a batch over partitions records each element under the partition table. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "planning/schema/I_ServicesCours.h"

namespace korvo {

class IServiceOption : public virtual IServiceRessource {
  KORVO_INTERFACE(IServiceOption, "{8C02A304-9C44-4C44-95C2-4A55D3D824A9}")
 public:
  // An option of the partition (CreerRessource).
  virtual void Creer(const std::string& ACode, const std::string& ANom, TColor ACouleur, uint32_t ANumeroPartition,
                     uint32_t AEffectif, uint32_t& ANumeroCree) = 0;
  // One option of that code, name, colour and head-count in each partition; ANumerosCrees: the options created, in
  // creation order. Under OOT_AnnulerSiErreur the first refusal is raised and none stays created.
  [[nodiscard]] virtual TRef<IResultat> CreerPourTableauPartition(const std::string& ACode, const std::string& ANom,
                                                                  TColor ACouleur, const TTableau& ATableauPartition,
                                                                  uint32_t AEffectif,
                                                                  TypeOptionOperationTableau AOption,
                                                                  TTableau& ANumerosCrees) = 0;

 protected:
  ~IServiceOption() = default;
};
// 63 methods: more than one variadic list holds, so the two lists are joined as sequences.
KORVO_DETAIL_INVOCABLE(IServiceOption,
                       BOOST_PP_VARIADIC_TO_SEQ(KORVO_METHODES_SERVICE_RESSOURCE)
                           BOOST_PP_VARIADIC_TO_SEQ((Creer, ACode, ANom, ACouleur, ANumeroPartition, AEffectif,
                                                     out ANumeroCree),
                                                    (CreerPourTableauPartition, ACode, ANom, ACouleur,
                                                     ATableauPartition, AEffectif, AOption, out ANumerosCrees)));

inline TRef<IServiceOption> ServiceOption(TListeProxiesServicesInvocables& AListe) {
  return AListe.GetService<IServiceOption>();
}
inline TRef<IServiceOption> ServiceOption(TBaseXi& ABase) { return ServiceDeBase<IServiceOption>(ABase); }

}  // namespace korvo
