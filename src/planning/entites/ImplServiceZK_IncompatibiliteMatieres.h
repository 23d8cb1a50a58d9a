// TServiceIncompatibiliteMatieres: the subject-incompatibility service. Both directions of a pair are created and
// deleted together, each operation in a transaction of its own. Operations entered from the network need the right
// to modify subjects. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "planning/entites/ServiceZK_IncompatibiliteMatieres.h"
#include "planning/entites/ServicesEntites.h"

namespace korvo {

class TServiceIncompatibiliteMatieres : public TServiceEntite, public virtual IServiceIncompatibiliteMatieres {
  KORVO_CLASSE(TServiceIncompatibiliteMatieres, TServiceEntite)
  KORVO_INTERFACES(TServiceEntite, IServiceIncompatibiliteMatieres)
 public:
  using TServiceEntite::TServiceEntite;

  void Creer(uint32_t ANumeroMatiere1, uint32_t ANumeroMatiere2, uint32_t& ANumeroCree) override;
  void RendreCompatible(uint32_t ANumeroMatiere1, uint32_t ANumeroMatiere2) override;
  void Supprimer(uint32_t ANumeroRelationMatieres) override;
  // Both relations of a pair listed: the second one fails (article missing) once the first took it away.
  [[nodiscard]] TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauIncompatibiliteMatieres,
                                                 TypeOptionOperationTableau AOption) override;

 protected:
  void DefinirProxies() override;

 private:
  uint32_t CreerRelation(uint32_t ANumeroMatiere1, uint32_t ANumeroMatiere2);
};

}  // namespace korvo
