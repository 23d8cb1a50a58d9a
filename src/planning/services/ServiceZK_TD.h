// The TD service of a planning base: the 61 operations of the resource service, then the creation of TDs, alone or
// one per partition, and the flag that marks a TD as outside teaching (wire methods 64 to 67). The creations are the
// resource service's (its rights and checks); the flag needs the TD modification right. A batch over partitions
// records each element under the partition table, one over TDs under the resource table. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "planning/schema/I_ServicesCours.h"
#include "planning/services/GuidsServices.h"

namespace korvo {

class IServiceTD : public virtual IServiceRessource {
  KORVO_INTERFACE(IServiceTD, guids::IServiceTD)
 public:
  // A TD of the partition (CreerRessource).
  virtual void Creer(const std::string& ACode, const std::string& ANom, TColor ACouleur, uint32_t ANumeroPartition,
                     bool ACreerRelationsTDs, uint32_t AEffectif, uint32_t& ANumeroCree) = 0;
  // One TD of that code, name and colour in each partition; ANumerosCrees: the TDs created, in creation order.
  // Under OOT_AnnulerSiErreur the first refusal is raised and none stays created.
  [[nodiscard]] virtual TRef<IResultat> CreerPourTableauPartition(const std::string& ACode, const std::string& ANom,
                                                                  TColor ACouleur, const TTableau& ATableauPartitions,
                                                                  bool ACreerRelationsTDs, uint32_t AEffectif,
                                                                  TypeOptionOperationTableau AOption,
                                                                  TTableau& ANumerosCrees) = 0;
  // A resource of another genre: TResultatBaseContexteIncorrect.
  virtual void ModifierHorsEnseignement(uint32_t ANumeroRessource, bool AHorsEnseignement) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierHorsEnseignementTableau(const TTableau& ATableauRessources,
                                                                        bool AHorsEnseignement,
                                                                        TypeOptionOperationTableau AOption) = 0;

 protected:
  ~IServiceTD() = default;
};
// 65 methods: more than one variadic list holds, so the two lists are joined as sequences.
KORVO_DETAIL_INVOCABLE(IServiceTD,
                       BOOST_PP_VARIADIC_TO_SEQ(KORVO_METHODES_SERVICE_RESSOURCE) BOOST_PP_VARIADIC_TO_SEQ(
                           (Creer, ACode, ANom, ACouleur, ANumeroPartition, ACreerRelationsTDs, AEffectif,
                            out ANumeroCree),
                           (CreerPourTableauPartition, ACode, ANom, ACouleur, ATableauPartitions, ACreerRelationsTDs,
                            AEffectif, AOption, out ANumerosCrees),
                           (ModifierHorsEnseignement, ANumeroRessource, AHorsEnseignement),
                           (ModifierHorsEnseignementTableau, ATableauRessources, AHorsEnseignement, AOption)));

inline TRef<IServiceTD> ServiceTD(TListeProxiesServicesInvocables& AListe) { return AListe.GetService<IServiceTD>(); }
inline TRef<IServiceTD> ServiceTD(TBaseXi& ABase) { return ServiceDeBase<IServiceTD>(ABase); }

}  // namespace korvo
