#include "planning/entites/ImplServiceZK_MaquetteBulletin.h"

#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "planning/schema/BaseXiZK.h"

namespace korvo {

TServiceMaquetteBulletin::TServiceMaquetteBulletin(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                                                   TBaseXiZK* ABaseZK)
    : TMaquettesBulletin(AListeProxies, ANetBase, ABaseZK, ABaseZK->XiMaquetteBulletin, "ANumeroMaquetteBulletin") {}

void TServiceMaquetteBulletin::ModifierLibelleAppreciationTableau(const V& ATableauMaquettes,
                                                                  const std::string& ALibelleAppreciation, O AOption) {
  // Stored as cut; a label blank once stripped writes nothing, the layout still counted as done.
  const std::string libelle = PremiersCaracteres(ALibelleAppreciation, 40);
  ModifierMaquettes(ATableauMaquettes, AOption, [&](M& m) {
    if (Rogner(libelle).empty()) return false;
    m.LibelleAppreciation = libelle;
    return true;
  });
}
void TServiceMaquetteBulletin::AjouterOptionsAffichageServiceEtMoyenneTableau(
    const V& ATableauMaquettes, TypeEnsembleOptionServiceEtMoyennePourBulletin AOptionsAffichageServiceEtMoyenne,
    O AOption) {
  ModifierEnsembleMaquettes(ATableauMaquettes, AOption, &M::OptionsAffichageServiceEtMoyenne,
                            AOptionsAffichageServiceEtMoyenne, true);
}
void TServiceMaquetteBulletin::EnleverOptionsAffichageServiceEtMoyenneTableau(
    const V& ATableauMaquettes, TypeEnsembleOptionServiceEtMoyennePourBulletin AOptionsAffichageServiceEtMoyenne,
    O AOption) {
  ModifierEnsembleMaquettes(ATableauMaquettes, AOption, &M::OptionsAffichageServiceEtMoyenne,
                            AOptionsAffichageServiceEtMoyenne, false);
}

}  // namespace korvo
