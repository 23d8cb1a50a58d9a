#include "planning/entites/ImplServiceZK_ActiviteEntreprise.h"

#include "bases/SerialisateurNumeroArticle.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_Entreprises.h"

namespace korvo {

void TServiceActiviteEntreprise::DefinirProxies() {
  InitialiserResultatBase();
  InitialiserSerialisateurNumeroArticle();
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceActiviteEntreprise>();
  TXiActiviteEntreprise* xi = BaseZK()->XiActiviteEntreprise;
  DeclarerParametreNumeroArticle(info.get(), "Ajouter", "ANumeroCree", xi);
  for (const char* m : {"Modifier", "Supprimer"})
    DeclarerParametreNumeroArticle(info.get(), m, "ANumeroActiviteEntreprise", xi);
  RecenserProxyEntite<IServiceActiviteEntreprise>(this);
}

void TServiceActiviteEntreprise::Ajouter(const std::string& ANom, uint32_t& ANumeroCree) {
  VerifierAppelant();
  TXiActiviteEntreprise& xi = *BaseZK()->XiActiviteEntreprise;
  TypeActiviteEntreprise a;
  xi.InitialiserArticle(a);
  a.Nom = ANom;
  ANumeroCree = xi.CreerArticle(a);
}

void TServiceActiviteEntreprise::Modifier(uint32_t ANumeroActiviteEntreprise, const std::string& ANom) {
  VerifierAppelant();
  TXiActiviteEntreprise& xi = *BaseZK()->XiActiviteEntreprise;
  VerifierModificationAutorisee(&xi, ANumeroActiviteEntreprise);
  TypeActiviteEntreprise a;
  xi.LireArticleExistant(ANumeroActiviteEntreprise, a);
  a.Nom = ANom;
  xi.ModifierArticle(ANumeroActiviteEntreprise, a);
}

void TServiceActiviteEntreprise::Supprimer(uint32_t ANumeroActiviteEntreprise) {
  VerifierAppelant();
  TXiActiviteEntreprise& xi = *BaseZK()->XiActiviteEntreprise;
  EnTransaction([&] {
    VerifierSuppressionAutorisee(&xi, ANumeroActiviteEntreprise);
    xi.Supprimer(ANumeroActiviteEntreprise);
  });
}

}  // namespace korvo
