#include "planning/entites/ImplServiceZK_Lieu.h"

#include "bases/SerialisateurNumeroArticle.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_Lieu.h"
#include "planning/schema/TableZK_Pays.h"

namespace korvo {

void TServiceLieu::DefinirProxies() {
  InitialiserResultatBase();
  InitialiserSerialisateurNumeroArticle();
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceLieu>();
  TXiLieu* xi = BaseZK()->XiLieu;
  TXiPays* pays = BaseZK()->XiPays;
  DeclarerParametreNumeroArticle(info.get(), "Creer", "ANumeroPays", pays);
  DeclarerParametreNumeroArticle(info.get(), "Creer", "ANumeroCree", xi);
  DeclarerParametreNumeroArticle(info.get(), "ModifierLibelle", "ANumeroLieu", xi);
  DeclarerParametreNumeroArticle(info.get(), "ModifierPays", "ANumeroLieu", xi);
  DeclarerParametreNumeroArticle(info.get(), "ModifierPays", "ANumeroPays", pays);
  DeclarerParametreNumeroArticle(info.get(), "ModifierPaysTableau", "ATableauLieux.Elements", xi);
  DeclarerParametreNumeroArticle(info.get(), "ModifierPaysTableau", "ANumeroPays", pays);
  DeclarerParametreNumeroArticle(info.get(), "Supprimer", "ANumeroLieu", xi);
  RecenserProxyEntite<IServiceLieu>(this);
}

void TServiceLieu::VerifierPays(uint32_t ANumeroPays) const {
  if (ANumeroPays != 0) VerifierExistence(BaseZK()->XiPays, ANumeroPays);
}

void TServiceLieu::Creer(const std::string& ALibelle, uint32_t ANumeroPays, uint32_t& ANumeroCree) {
  VerifierAppelant();
  TXiLieu& xi = *BaseZK()->XiLieu;
  TypeLieu lieu;
  xi.InitialiserArticle(lieu);
  lieu.Libelle = ALibelle;
  VerifierPays(ANumeroPays);
  lieu.NumeroPays = ANumeroPays;
  ANumeroCree = xi.CreerArticle(lieu);
}

void TServiceLieu::ModifierLibelle(uint32_t ANumeroLieu, const std::string& ALibelle) {
  VerifierAppelant();
  TXiLieu& xi = *BaseZK()->XiLieu;
  TypeLieu lieu;
  xi.LireArticleExistant(ANumeroLieu, lieu);
  lieu.Libelle = ALibelle;
  xi.ModifierArticle(ANumeroLieu, lieu);
}

void TServiceLieu::ModifierPays(uint32_t ANumeroLieu, uint32_t ANumeroPays) {
  VerifierAppelant();
  TXiLieu& xi = *BaseZK()->XiLieu;
  TypeLieu lieu;
  xi.LireArticleExistant(ANumeroLieu, lieu);
  VerifierPays(ANumeroPays);
  lieu.NumeroPays = ANumeroPays;
  xi.ModifierArticle(ANumeroLieu, lieu);
}

TRef<IResultat> TServiceLieu::ModifierPaysTableau(const std::vector<uint32_t>& ATableauLieux, uint32_t ANumeroPays,
                                                  TypeOptionOperationTableau AOption) {
  TRef<IEditionResultatOperationTableau> r = CreerResultatModificationTableau(false);
  return OperationTableau(r.get(), BaseZK()->XiLieu, ATableauLieux, AOption,
                          [&](uint32_t n) { ModifierPays(n, ANumeroPays); });
}

void TServiceLieu::Supprimer(uint32_t ANumeroLieu) {
  VerifierAppelant();
  TXiLieu& xi = *BaseZK()->XiLieu;
  EnTransaction([&] {
    VerifierExistence(&xi, ANumeroLieu);
    // The table keeps a place an address or a birth names.
    if (!xi.EstSupprimable(ANumeroLieu)) DeclencherResultat<TResultatBaseSuppressionElementImpossible>();
    xi.Supprimer(ANumeroLieu);
  });
}

}  // namespace korvo
