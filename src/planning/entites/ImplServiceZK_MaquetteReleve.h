// TServiceMaquetteReleve: the transcript layout service; every operation entered from the network tests
// DroitCreerMaquettes. It also serves storage's contract (IStockageMaquetteReleve), through which the initial-articles
// manager makes the "Standard" layout of a table without a default. The methods shared with the report-card layouts
// are TServiceMaquetteCommune's; this class adds the transcript's own. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "planning/entites/ServiceMaquette.h"
#include "planning/entites/ServiceZK_MaquetteReleve.h"
#include "planning/schema/TableZK_MaquetteReleve.h"
#include "planning/stockage/I_ServicesStockageZK.h"

namespace korvo {

using TMaquettesReleve =
    TServiceMaquetteCommune<TXiMaquetteReleve, TypeMaquetteReleve, IServiceMaquetteReleve, IStockageMaquetteReleve>;

class TServiceMaquetteReleve : public TMaquettesReleve {
  KORVO_CLASSE(TServiceMaquetteReleve, TMaquettesReleve)
 public:
  TServiceMaquetteReleve(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiZK* ABaseZK);

  void AjouterOptionsAffichageDevoirsTableau(const std::vector<uint32_t>& ATableauMaquettes,
                                             TypeEnsembleOptionDevoirsPourReleve AOptionsAffichageDevoirs,
                                             TypeOptionOperationTableau AOption) override;
  void EnleverOptionsAffichageDevoirsTableau(const std::vector<uint32_t>& ATableauMaquettes,
                                             TypeEnsembleOptionDevoirsPourReleve AOptionsAffichageDevoirs,
                                             TypeOptionOperationTableau AOption) override;

 private:
  using M = TypeMaquetteReleve;
  using V = std::vector<uint32_t>;
  using O = TypeOptionOperationTableau;
};

}  // namespace korvo
