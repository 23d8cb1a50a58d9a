// TServiceMaquetteBulletin: the report-card layout service; every operation entered from the network tests
// DroitCreerMaquettes. It also serves storage's contract (IStockageMaquetteBulletin), through which the
// initial-articles manager makes the "Standard" layout of a table without a default. The methods shared with the
// transcript layouts are TServiceMaquetteCommune's; this class adds the report card's own. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "planning/entites/ServiceMaquette.h"
#include "planning/entites/ServiceZK_MaquetteBulletin.h"
#include "planning/schema/TableZK_MaquetteBulletin.h"
#include "planning/stockage/I_ServicesStockageZK.h"

namespace korvo {

using TMaquettesBulletin = TServiceMaquetteCommune<TXiMaquetteBulletin, TypeMaquetteBulletin, IServiceMaquetteBulletin,
                                                   IStockageMaquetteBulletin>;

class TServiceMaquetteBulletin : public TMaquettesBulletin {
  KORVO_CLASSE(TServiceMaquetteBulletin, TMaquettesBulletin)
 public:
  TServiceMaquetteBulletin(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiZK* ABaseZK);

  void ModifierLibelleAppreciationTableau(const std::vector<uint32_t>& ATableauMaquettes,
                                          const std::string& ALibelleAppreciation,
                                          TypeOptionOperationTableau AOption) override;
  void AjouterOptionsAffichageServiceEtMoyenneTableau(
      const std::vector<uint32_t>& ATableauMaquettes,
      TypeEnsembleOptionServiceEtMoyennePourBulletin AOptionsAffichageServiceEtMoyenne,
      TypeOptionOperationTableau AOption) override;
  void EnleverOptionsAffichageServiceEtMoyenneTableau(
      const std::vector<uint32_t>& ATableauMaquettes,
      TypeEnsembleOptionServiceEtMoyennePourBulletin AOptionsAffichageServiceEtMoyenne,
      TypeOptionOperationTableau AOption) override;

 private:
  using M = TypeMaquetteBulletin;
  using V = std::vector<uint32_t>;
  using O = TypeOptionOperationTableau;
};

}  // namespace korvo
