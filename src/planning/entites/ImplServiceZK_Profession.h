// TServiceProfession: the profession service; every operation entered from the network is held to the remote guard.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "planning/entites/ServiceZK_Profession.h"
#include "planning/entites/ServicesEntites.h"

namespace korvo {

class TServiceProfession : public TServiceEntite, public virtual IServiceProfession {
  KORVO_CLASSE(TServiceProfession, TServiceEntite)
  KORVO_INTERFACES(TServiceEntite, IServiceProfession)
 public:
  using TServiceEntite::TServiceEntite;

  void CreerSurModele(TypeProfession& AProfession, uint32_t& ANumeroCree) override;
  void Creer(const std::string& ALibelle, uint32_t& ANumeroCree) override;
  void ModifierLibelle(uint32_t ANumeroProfession, const std::string& ALibelle) override;
  // In a transaction of its own: the guardians go through the guardian service; a refusal of the guardian service
  // or of the table undoes the whole deletion.
  void Supprimer(uint32_t ANumeroProfession) override;
  [[nodiscard]] TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauProfessions,
                                                 TypeOptionOperationTableau AOption) override;

 protected:
  void DefinirProxies() override;
};

}  // namespace korvo
