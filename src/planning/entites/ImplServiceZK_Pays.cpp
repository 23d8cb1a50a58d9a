#include "planning/entites/ImplServiceZK_Pays.h"

#include "bases/SerialisateurNumeroArticle.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_Pays.h"
#include "planning/services/ResultatBase.h"

namespace korvo {

void TServicePays::DefinirProxies() {
  InitialiserResultatBase();
  InitialiserSerialisateurNumeroArticle();
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServicePays>();
  TXiPays* xi = BaseZK()->XiPays;
  DeclarerParametreNumeroArticle(info.get(), "Creer", "ANumeroCree", xi);
  for (const char* m : {"ModifierNom", "ModifierNationalite", "ModifierCode", "Supprimer"})
    DeclarerParametreNumeroArticle(info.get(), m, "ANumeroPays", xi);
  RecenserProxyEntite<IServicePays>(this);
}

void TServicePays::Creer(const std::string& ANom, const std::string& ANationalite, const std::string& ACode,
                         uint32_t& ANumeroCree) {
  VerifierAppelant();
  TXiPays& xi = *BaseZK()->XiPays;
  TypePays p;
  xi.InitialiserArticle(p);
  p.Nom = ANom;
  p.Nationalite = ANationalite;
  p.Code = ACode;
  ANumeroCree = xi.CreerArticle(p);
}

void TServicePays::Modifier(uint32_t ANumeroPays, std::string TypePays::*AChamp, const std::string& AValeur) {
  TXiPays& xi = *BaseZK()->XiPays;
  TypePays p;
  xi.LireArticleExistant(ANumeroPays, p);
  p.*AChamp = AValeur;
  xi.ModifierArticle(ANumeroPays, p);
}

void TServicePays::ModifierNom(uint32_t ANumeroPays, const std::string& ANomPays) {
  VerifierAppelant();
  Modifier(ANumeroPays, &TypePays::Nom, ANomPays);
}

void TServicePays::ModifierNationalite(uint32_t ANumeroPays, const std::string& ANationalitePays) {
  VerifierAppelant();
  Modifier(ANumeroPays, &TypePays::Nationalite, ANationalitePays);
}

void TServicePays::ModifierCode(uint32_t ANumeroPays, const std::string& ACodePays) {
  VerifierAppelant();
  Modifier(ANumeroPays, &TypePays::Code, ACodePays);
}

void TServicePays::Supprimer(uint32_t ANumeroPays) {
  VerifierAppelant();
  TXiPays& xi = *BaseZK()->XiPays;
  EnTransaction([&] {
    VerifierExistence(&xi, ANumeroPays);
    if (!xi.EstSupprimable(ANumeroPays)) DeclencherResultat<TResultatBaseSuppressionElementImpossible>();
    xi.Supprimer(ANumeroPays);
  });
}

}  // namespace korvo
