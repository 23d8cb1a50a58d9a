// TServiceGenreEtablissement: the establishment-kind service; every operation entered from the network is held to
// the remote guard. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "planning/entites/ServiceZK_GenreEtablissement.h"
#include "planning/entites/ServicesEntites.h"

namespace korvo {

class TServiceGenreEtablissement : public TServiceEntite, public virtual IServiceGenreEtablissement {
  KORVO_CLASSE(TServiceGenreEtablissement, TServiceEntite)
  KORVO_INTERFACES(TServiceEntite, IServiceGenreEtablissement)
 public:
  using TServiceEntite::TServiceEntite;

  void CreerSurModele(TypeGenreEtablissement& AGenreEtablissement, uint32_t& ANumeroCree) override;
  void Creer(const std::string& ALibelle, uint32_t& ANumeroCree) override;
  void ModifierLibelle(uint32_t ANumeroGenreEtablissement, const std::string& ALibelle) override;
  // One deletion, in the call's transaction.
  void Supprimer(uint32_t ANumeroGenreEtablissement) override;

 protected:
  void DefinirProxies() override;
};

}  // namespace korvo
