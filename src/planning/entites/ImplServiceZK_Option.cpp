#include "planning/entites/ImplServiceZK_Option.h"

#include "bases/SerialisateurNumeroArticle.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_Partition.h"
#include "planning/services/ImplServiceZK_RessourceInterne.h"

namespace korvo {

void TServiceOption::DefinirProxies() {
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceOption>();
  DeclarerSerialisateursParametres(info.get());
  TBaseXiZK& b = *BaseZK();
  DeclarerParametreNumeroArticle(info.get(), "Creer", "ANumeroPartition", b.XiPartition);
  DeclarerParametreNumeroArticle(info.get(), "Creer", "ANumeroCree", b.XiRessource);
  DeclarerParametreNumeroArticle(info.get(), "CreerPourTableauPartition", "ATableauPartition.Elements", b.XiPartition);
  DeclarerParametreNumeroArticle(info.get(), "CreerPourTableauPartition", "ANumerosCrees.Elements", b.XiRessource);
  AjouterProxy(korvo::Creer<TProxyServiceRessource<IServiceOption>>(this, this).release());
}

void TServiceOption::Creer(const std::string& ACode, const std::string& ANom, TColor ACouleur,
                           uint32_t ANumeroPartition, uint32_t AEffectif, uint32_t& ANumeroCree) {
  CreerRessource(Option, ACode, ANom, {}, ACouleur, ANumeroPartition, true, AEffectif, 0, false, ANumeroCree);
}

TRef<IResultat> TServiceOption::CreerPourTableauPartition(const std::string& ACode, const std::string& ANom,
                                                          TColor ACouleur, const TTableau& ATableauPartition,
                                                          uint32_t AEffectif, TypeOptionOperationTableau AOption,
                                                          TTableau& ANumerosCrees) {
  return CreerPourPartitions(Option, ACode, ANom, ACouleur, ATableauPartition, true, AEffectif, AOption, ANumerosCrees);
}

}  // namespace korvo
