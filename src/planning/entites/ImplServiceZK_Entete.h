// TServiceEntete: the letterhead service of a planning base, also the one the storage converters change older
// letterheads through (the stored base holds it while the service lives). Operations entered from the network are
// held to the remote guard. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "planning/entites/ImplServiceCP_Entete.h"
#include "planning/stockage/I_ServiceEntete.h"

namespace korvo {

class TServiceEntete : public TServiceEnteteCP, public virtual IServiceEntete, public virtual IStockageEntete {
  KORVO_CLASSE(TServiceEntete, TServiceEnteteCP)
  KORVO_INTERFACES(TServiceEnteteCP, IServiceEntete, IStockageEntete)
 public:
  // Given to the stored base (TNetBaseZK::SetServiceEntete) when it is a planning base's; withdrawn at destruction.
  TServiceEntete(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiZK* ABaseZK,
                 TRef<TGardeAppelsDistants> AGarde = nullptr);
  ~TServiceEntete() override;

  using TServiceEnteteCP::ModifierSurModele;
  void Supprimer(uint32_t ANumeroEntete) override;
  [[nodiscard]] TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauEntetes,
                                                 TypeOptionOperationTableau AOption) override;
  // The storage converters' change, in a transaction of its own; a refusal is answered, not raised.
  [[nodiscard]] TRef<IResultat> ModifierSurModele(uint32_t numero, const TypeEnteteCP& modele) override;

 protected:
  void DefinirProxies() override;
};

}  // namespace korvo
