// TServiceCopieGroupeUtilisateur: the group-copy service; each operation in a transaction of its own. The copies
// mirror the user base, so a call from the network is an administrator's only. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "planning/entites/ServiceZK_CopieGroupeUtilisateur.h"
#include "planning/entites/ServicesEntites.h"

namespace korvo {

class TServiceCopieGroupeUtilisateur : public TServiceEntite, public virtual IServiceCopieGroupeUtilisateur {
  KORVO_CLASSE(TServiceCopieGroupeUtilisateur, TServiceEntite)
  KORVO_INTERFACES(TServiceEntite, IServiceCopieGroupeUtilisateur)
 public:
  using TServiceEntite::TServiceEntite;

  void Creer(uint32_t AOriginal, const std::string& ANom, uint32_t& ANumeroCree) override;
  void ModifierNom(uint32_t ANumeroCopieGroupeUtilisateur, const std::string& ANom) override;
  void Supprimer(uint32_t ANumeroCopieGroupeUtilisateur) override;

 protected:
  void DefinirProxies() override;
};

}  // namespace korvo
