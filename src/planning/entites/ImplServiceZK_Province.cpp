#include "planning/entites/ImplServiceZK_Province.h"

#include "bases/SerialisateurNumeroArticle.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_Province.h"

namespace korvo {

void TServiceProvince::DefinirProxies() {
  InitialiserResultatBase();
  InitialiserSerialisateurNumeroArticle();
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceProvince>();
  TXiProvince* xi = BaseZK()->XiProvince;
  DeclarerParametreNumeroArticle(info.get(), "Creer", "ANumeroCree", xi);
  for (const char* m : {"Modifier", "Supprimer"}) DeclarerParametreNumeroArticle(info.get(), m, "ANumeroProvince", xi);
  RecenserProxyEntite<IServiceProvince>(this);
}

void TServiceProvince::Creer(const std::string& ANom, uint32_t& ANumeroCree) {
  VerifierAppelant();
  ANumeroCree = CreerArticleAvec(*BaseZK()->XiProvince, &TypeProvince::Nom, ANom);
}

void TServiceProvince::Modifier(uint32_t ANumeroProvince, const std::string& ANomProvince) {
  VerifierAppelant();
  ModifierChampArticle(*BaseZK()->XiProvince, ANumeroProvince, &TypeProvince::Nom, ANomProvince);
}

void TServiceProvince::Supprimer(uint32_t ANumeroProvince) {
  VerifierAppelant();
  TXiProvince& provinces = *BaseZK()->XiProvince;
  EnTransaction([&] {
    VerifierExistence(&provinces, ANumeroProvince);
    if (!provinces.EstSupprimable(ANumeroProvince)) DeclencherResultat<TResultatBaseSuppressionElementImpossible>();
    provinces.Supprimer(ANumeroProvince);
  });
}

}  // namespace korvo
