#include "planning/entites/ImplServiceZK_TD.h"

#include "bases/SerialisateurNumeroArticle.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_Partition.h"
#include "planning/services/DroitsProfilUtilisateur.h"
#include "planning/services/ImplServiceZK_RessourceInterne.h"
#include "planning/services/ResultatBase.h"
#include "planning/services/ResultatDebug.h"

namespace korvo {

void TServiceTD::DefinirProxies() {
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceTD>();
  // ModifierHorsEnseignement.ANumeroRessource and ATableauRessources are declared by name with the resource
  // service's parameters.
  DeclarerSerialisateursParametres(info.get());
  TBaseXiZK& b = *BaseZK();
  DeclarerParametreNumeroArticle(info.get(), "Creer", "ANumeroPartition", b.XiPartition);
  DeclarerParametreNumeroArticle(info.get(), "Creer", "ANumeroCree", b.XiRessource);
  DeclarerParametreNumeroArticle(info.get(), "CreerPourTableauPartition", "ATableauPartitions.Elements", b.XiPartition);
  DeclarerParametreNumeroArticle(info.get(), "CreerPourTableauPartition", "ANumerosCrees.Elements", b.XiRessource);
  AjouterProxy(korvo::Creer<TProxyServiceRessource<IServiceTD>>(this, this).release());
}

void TServiceTD::Creer(const std::string& ACode, const std::string& ANom, TColor ACouleur, uint32_t ANumeroPartition,
                       bool ACreerRelationsTDs, uint32_t AEffectif, uint32_t& ANumeroCree) {
  CreerRessource(TD, ACode, ANom, {}, ACouleur, ANumeroPartition, ACreerRelationsTDs, AEffectif, 0, false, ANumeroCree);
}

TRef<IResultat> TServiceTD::CreerPourTableauPartition(const std::string& ACode, const std::string& ANom,
                                                      TColor ACouleur, const TTableau& ATableauPartitions,
                                                      bool ACreerRelationsTDs, uint32_t AEffectif,
                                                      TypeOptionOperationTableau AOption, TTableau& ANumerosCrees) {
  return CreerPourPartitions(TD, ACode, ANom, ACouleur, ATableauPartitions, ACreerRelationsTDs, AEffectif, AOption,
                             ANumerosCrees);
}

void TServiceTD::ModifierHorsEnseignement(uint32_t ANumeroRessource, bool AHorsEnseignement) {
  if (!DroitModifierTD()) RefuserRessource<TResultatBaseDroitsInsuffisants>();
  TXiRessource& xi = *BaseZK()->XiRessource;
  VerifierModificationAutorisee(&xi, ANumeroRessource);
  TypeRessource r;
  xi.LireArticleExistant(ANumeroRessource, r);
  if (r.Genre != TD) DeclencherContexteIncorrect();
  if (r.HorsEnseignement == AHorsEnseignement) return;
  r.HorsEnseignement = AHorsEnseignement;
  EnTransaction([&] { xi.ModifierArticle(ANumeroRessource, r); });
}

TRef<IResultat> TServiceTD::ModifierHorsEnseignementTableau(const TTableau& ATableauRessources, bool AHorsEnseignement,
                                                            TypeOptionOperationTableau AOption) {
  return TableauEnUneTransaction(ATableauRessources, AOption,
                                 [&](uint32_t n) { ModifierHorsEnseignement(n, AHorsEnseignement); });
}

}  // namespace korvo
