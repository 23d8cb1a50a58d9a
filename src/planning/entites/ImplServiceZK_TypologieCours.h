// TServiceTypologieCours: the course-typology service, also the one the default rows create their typologies
// through; every operation entered from the network is held to the remote guard. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "planning/entites/ServiceZK_TypologieCours.h"
#include "planning/entites/ServicesEntites.h"
#include "planning/stockage/I_ServicesStockageZK.h"

namespace korvo {

class TServiceTypologieCours : public TServiceEntite,
                               public virtual IServiceTypologieCours,
                               public virtual IStockageTypologieCours {
  KORVO_CLASSE(TServiceTypologieCours, TServiceEntite)
  KORVO_INTERFACES(TServiceEntite, IServiceTypologieCours, IStockageTypologieCours)
 public:
  using TServiceEntite::TServiceEntite;

  // In a transaction of its own.
  void Creer(const std::string& ANom, uint32_t& ANumeroCree) override;
  void ModifierNom(uint32_t ANumeroTypologieCours, const std::string& ANom) override;
  void ModifierDuree(uint32_t ANumeroTypologieCours, int32_t ADuree) override;
  void ModifierCouleur(uint32_t ANumeroTypologieCours, TColor ACouleur) override;
  void ModifierAppelObligatoire(uint32_t ANumeroTypologieCours,
                                TypeAppelObligTypologieCours AAppelObligatoire) override;
  [[nodiscard]] TRef<IResultat> ModifierAppelObligatoireTableau(const std::vector<uint32_t>& ATableauTypologieCours,
                                                                TypeAppelObligTypologieCours AAppelObligatoire,
                                                                TypeOptionOperationTableau AOption) override;
  void Supprimer(uint32_t ANumeroTypologieCours) override;
  [[nodiscard]] TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauTypologieCours,
                                                 TypeOptionOperationTableau AOption) override;
  // The default rows' creation.
  uint32_t Creer(const std::string& ANom) override;

 protected:
  void DefinirProxies() override;
};

}  // namespace korvo
