#include "planning/entites/ImplServiceZK_FonctionDansEntreprise.h"

#include "bases/SerialisateurNumeroArticle.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_Entreprises.h"

namespace korvo {

void TServiceFonctionDansEntreprise::DefinirProxies() {
  InitialiserResultatBase();
  InitialiserSerialisateurNumeroArticle();
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceFonctionDansEntreprise>();
  TXiFonctionDansEntreprise* xi = BaseZK()->XiFonctionDansEntreprise;
  DeclarerParametreNumeroArticle(info.get(), "Ajouter", "ANumeroCree", xi);
  for (const char* m : {"Modifier", "Supprimer"})
    DeclarerParametreNumeroArticle(info.get(), m, "ANumeroFonctionDansEntreprise", xi);
  RecenserProxyEntite<IServiceFonctionDansEntreprise>(this);
}

void TServiceFonctionDansEntreprise::Ajouter(const std::string& ANom, uint32_t& ANumeroCree) {
  VerifierAppelant();
  ANumeroCree = CreerArticleAvec(*BaseZK()->XiFonctionDansEntreprise, &TypeFonctionDansEntreprise::Nom, ANom);
}

void TServiceFonctionDansEntreprise::Modifier(uint32_t ANumeroFonctionDansEntreprise, const std::string& ANom) {
  VerifierAppelant();
  ModifierChampArticle(*BaseZK()->XiFonctionDansEntreprise, ANumeroFonctionDansEntreprise,
                       &TypeFonctionDansEntreprise::Nom, ANom);
}

void TServiceFonctionDansEntreprise::Supprimer(uint32_t ANumeroFonctionDansEntreprise) {
  VerifierAppelant();
  EnTransaction([&] { SupprimerArticle(*BaseZK()->XiFonctionDansEntreprise, ANumeroFonctionDansEntreprise); });
}

}  // namespace korvo
