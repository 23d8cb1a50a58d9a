// TServiceTD: the TD service, the resource service with the creation of TDs and their flag outside teaching; it
// registers only IServiceTD. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "planning/entites/ImplServiceZK_Partie.h"
#include "planning/services/ServiceZK_TD.h"

namespace korvo {

class TServiceTD : public TServicePartie, public virtual IServiceTD {
  KORVO_CLASSE(TServiceTD, TServicePartie)
  KORVO_INTERFACES(TServicePartie, IServiceTD)
 public:
  using TServicePartie::TServicePartie;

  void Creer(const std::string& ACode, const std::string& ANom, TColor ACouleur, uint32_t ANumeroPartition,
             bool ACreerRelationsTDs, uint32_t AEffectif, uint32_t& ANumeroCree) override;
  [[nodiscard]] TRef<IResultat> CreerPourTableauPartition(const std::string& ACode, const std::string& ANom,
                                                          TColor ACouleur, const TTableau& ATableauPartitions,
                                                          bool ACreerRelationsTDs, uint32_t AEffectif,
                                                          TypeOptionOperationTableau AOption,
                                                          TTableau& ANumerosCrees) override;
  // The TD modification right, the existence and default-article check, then the genre; an unchanged flag writes
  // nothing.
  void ModifierHorsEnseignement(uint32_t ANumeroRessource, bool AHorsEnseignement) override;
  // Each element's refusal recorded; under OOT_AnnulerSiErreur the first one raises and no TD stays changed.
  [[nodiscard]] TRef<IResultat> ModifierHorsEnseignementTableau(const TTableau& ATableauRessources,
                                                                bool AHorsEnseignement,
                                                                TypeOptionOperationTableau AOption) override;

 protected:
  void DefinirProxies() override;
};

}  // namespace korvo
