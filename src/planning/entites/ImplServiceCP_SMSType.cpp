#include "planning/entites/ImplServiceCP_SMSType.h"

#include "bases/SerialisateurNumeroArticle.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_SMSType.h"
#include "planning/services/ResultatDebug.h"

namespace korvo {

TServiceSMSTypeCP::TServiceSMSTypeCP(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                                     TBaseXiZK* ABaseZK, TRef<TGardeAppelsDistants> AGarde)
    : TServiceEntite(AListeProxies, ANetBase, ABaseZK, std::move(AGarde)), FXiSMSType(ABaseZK->XiSMSType) {}

void TServiceSMSTypeCP::DeclarerNumerosCP(IInfoServiceInvocable* AInfo) {
  for (const char* m : {"ModifierLibelle", "ModifierTexte", "ModifierProposeParDefaut", "Supprimer"})
    DeclarerParametreNumeroArticle(AInfo, m, "ANumeroSMSType", FXiSMSType);
  DeclarerParametreNumeroArticle(AInfo, "ModifierProposeParDefautTableau", "ATableauSMSTypes.Elements", FXiSMSType);
}

void TServiceSMSTypeCP::DefinirProxies() {
  InitialiserResultatBase();
  InitialiserResultatDebug();
  InitialiserSerialisateurNumeroArticle();
  DeclarerNumerosCP(InfoServiceInvocable<IServiceSMSTypeCP>().get());
  RecenserProxyEntite<IServiceSMSTypeCP>(this);
}

TRef<IResultat> TServiceSMSTypeCP::ModifierLibelle(uint32_t ANumeroSMSType, const std::string& ALibelle) {
  VerifierAppelant();
  ModifierChampArticle(*FXiSMSType, ANumeroSMSType, &TypeSMSTypeCP::Libelle, ALibelle);
  return nullptr;
}

TRef<IResultat> TServiceSMSTypeCP::ModifierTexte(uint32_t ANumeroSMSType, const std::string& ATexte) {
  VerifierAppelant();
  // The text of a template provided with the base may change: no modification check.
  TypeSMSTypeCP modele;
  FXiSMSType->LireArticleExistant(ANumeroSMSType, modele);
  modele.Texte = ATexte;
  FXiSMSType->ModifierArticle(ANumeroSMSType, modele);
  return nullptr;
}

TRef<IResultat> TServiceSMSTypeCP::ModifierProposeParDefaut(uint32_t ANumeroSMSType, bool AProposeParDefaut) {
  VerifierAppelant();
  ModifierChampArticle(*FXiSMSType, ANumeroSMSType, &TypeSMSTypeCP::ProposeParDefaut, AProposeParDefaut);
  return nullptr;
}

TRef<IResultat> TServiceSMSTypeCP::ModifierProposeParDefautTableau(const std::vector<uint32_t>& ATableauSMSTypes,
                                                                   bool AProposeParDefaut,
                                                                   TypeOptionOperationTableau AOption) {
  TRef<IEditionResultatOperationTableau> r = CreerResultatModificationTableau(false);
  return OperationTableauResultats(r.get(), FXiSMSType, ATableauSMSTypes, AOption,
                                   [&](uint32_t n) { return ModifierProposeParDefaut(n, AProposeParDefaut); });
}

TRef<IResultat> TServiceSMSTypeCP::Supprimer(uint32_t ANumeroSMSType) {
  VerifierAppelant();
  EnTransaction([&] {
    VerifierSuppressionAutorisee(FXiSMSType, ANumeroSMSType);
    AvantSuppression(ANumeroSMSType);
    FXiSMSType->Supprimer(ANumeroSMSType);
  });
  return nullptr;
}

}  // namespace korvo
