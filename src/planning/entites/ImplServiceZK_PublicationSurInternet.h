// TServicePublicationSurInternet: the web-publication service, also the one the default tree uses; every operation
// entered from the network is held to the remote guard. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "planning/entites/ServiceZK_PublicationSurInternet.h"
#include "planning/entites/ServicesEntites.h"
#include "planning/stockage/I_ServicesStockageZK.h"

namespace korvo {

class TServicePublicationSurInternet : public TServiceEntite,
                                       public virtual IServicePublicationSurInternet,
                                       public virtual IStockagePublicationSurInternet {
  KORVO_CLASSE(TServicePublicationSurInternet, TServiceEntite)
  KORVO_INTERFACES(TServiceEntite, IServicePublicationSurInternet, IStockagePublicationSurInternet)
 public:
  using TServiceEntite::TServiceEntite;

  void Creer(uint32_t AIdentPere, const std::string& ANom, uint32_t AIndice, const std::string& AValeur,
             TypeHttpVariable ATypeVariable, uint32_t& ANumeroCree, bool APublie, bool AModifie) override;
  // Also the default tree's.
  void ModifierValeur(uint32_t ANumeroPublicationSurInternet, const std::string& AValeur, bool AModifie) override;
  void ModifierIndice(uint32_t ANumeroPublicationSurInternet, uint32_t AIndice) override;
  void ModifierPublie(uint32_t ANumeroPublicationSurInternet, bool APublie, bool AModifie) override;
  void Supprimer(uint32_t ANumeroPublicationSurInternet) override;

  // The default tree's creation.
  uint32_t Creer(uint32_t AIdentPere, const std::string& ANom, uint32_t AIndice, const std::string& AValeur,
                 TypeHttpVariable ATypeVariable, bool APublie, bool AModifie) override;

 protected:
  void DefinirProxies() override;
};

}  // namespace korvo
