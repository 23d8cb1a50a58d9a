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
  ANumeroCree = CreerArticleAvec(*BaseZK()->XiActiviteEntreprise, &TypeActiviteEntreprise::Nom, ANom);
}

void TServiceActiviteEntreprise::Modifier(uint32_t ANumeroActiviteEntreprise, const std::string& ANom) {
  VerifierAppelant();
  ModifierChampArticle(*BaseZK()->XiActiviteEntreprise, ANumeroActiviteEntreprise, &TypeActiviteEntreprise::Nom, ANom);
}

void TServiceActiviteEntreprise::Supprimer(uint32_t ANumeroActiviteEntreprise) {
  VerifierAppelant();
  EnTransaction([&] { SupprimerArticle(*BaseZK()->XiActiviteEntreprise, ANumeroActiviteEntreprise); });
}

}  // namespace korvo
