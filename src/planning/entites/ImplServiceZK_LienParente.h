// TServiceLienParente: the kinship-link service. Remote callers need the profile's rights over parents (creation,
// modification, deletion); a missing right is refused (TResultatBaseDroitsInsuffisants) before anything changes, the
// deletion batch before its first element. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "planning/entites/ServiceZK_LienParente.h"
#include "planning/entites/ServicesEntites.h"

namespace korvo {

class TServiceLienParente : public TServiceEntite, public virtual IServiceLienParente {
  KORVO_CLASSE(TServiceLienParente, TServiceEntite)
  KORVO_INTERFACES(TServiceEntite, IServiceLienParente)
 public:
  using TServiceEntite::TServiceEntite;

  void CreerSurModele(TypeLienParente& ALienParente, uint32_t& ANumeroCree) override;
  void Creer(const std::string& ALibelle, uint32_t& ANumeroCree) override;
  void Modifier(uint32_t ANumeroLienParente, TypeLienParente& ALienParente) override;
  void ModifierLibelle(uint32_t ANumeroLienParente, const std::string& ALibelle) override;
  // In a transaction of its own. The table is asked whether the link may go once no relation names it any more; a
  // refusal (TResultatBaseSuppressionElementImpossible) undoes the relations' change.
  void Supprimer(uint32_t ANumeroLienParente) override;
  [[nodiscard]] TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauLiensParente,
                                                 TypeOptionOperationTableau AOption) override;

 protected:
  void DefinirProxies() override;
};

}  // namespace korvo
