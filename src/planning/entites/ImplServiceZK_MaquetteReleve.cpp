#include "planning/entites/ImplServiceZK_MaquetteReleve.h"

#include "planning/schema/BaseXiZK.h"

namespace korvo {

TServiceMaquetteReleve::TServiceMaquetteReleve(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                                               TBaseXiZK* ABaseZK)
    : TMaquettesReleve(AListeProxies, ANetBase, ABaseZK, ABaseZK->XiMaquetteReleve, "ANumeroMaquetteReleve") {}

void TServiceMaquetteReleve::AjouterOptionsAffichageDevoirsTableau(
    const V& ATableauMaquettes, TypeEnsembleOptionDevoirsPourReleve AOptionsAffichageDevoirs, O AOption) {
  ModifierEnsembleMaquettes(ATableauMaquettes, AOption, &M::OptionsAffichageDevoirs, AOptionsAffichageDevoirs, true);
}
void TServiceMaquetteReleve::EnleverOptionsAffichageDevoirsTableau(
    const V& ATableauMaquettes, TypeEnsembleOptionDevoirsPourReleve AOptionsAffichageDevoirs, O AOption) {
  ModifierEnsembleMaquettes(ATableauMaquettes, AOption, &M::OptionsAffichageDevoirs, AOptionsAffichageDevoirs, false);
}

}  // namespace korvo
