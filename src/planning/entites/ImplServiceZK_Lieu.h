// TServiceLieu: the place service; every operation entered from the network is held to the remote guard. Main
// thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "planning/entites/ServiceZK_Lieu.h"
#include "planning/entites/ServicesEntites.h"

namespace korvo {

class TServiceLieu : public TServiceEntite, public virtual IServiceLieu {
  KORVO_CLASSE(TServiceLieu, TServiceEntite)
  KORVO_INTERFACES(TServiceEntite, IServiceLieu)
 public:
  using TServiceEntite::TServiceEntite;

  void Creer(const std::string& ALibelle, uint32_t ANumeroPays, uint32_t& ANumeroCree) override;
  void ModifierLibelle(uint32_t ANumeroLieu, const std::string& ALibelle) override;
  void ModifierPays(uint32_t ANumeroLieu, uint32_t ANumeroPays) override;
  [[nodiscard]] TRef<IResultat> ModifierPaysTableau(const std::vector<uint32_t>& ATableauLieux, uint32_t ANumeroPays,
                                                    TypeOptionOperationTableau AOption) override;
  // In a transaction of its own.
  void Supprimer(uint32_t ANumeroLieu) override;

 protected:
  void DefinirProxies() override;

 private:
  // EExceptionArticleInexistant unless ANumeroPays is 0 or a country.
  void VerifierPays(uint32_t ANumeroPays) const;
};

}  // namespace korvo
