#include "planning/entites/ImplServiceZK_Civilite.h"

#include "bases/SerialisateurNumeroArticle.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_Civilite.h"

namespace korvo {

void TServiceCivilite::DefinirProxies() {
  InitialiserResultatBase();
  InitialiserSerialisateurNumeroArticle();
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceCivilite>();
  TXiCivilite* xi = BaseZK()->XiCivilite;
  DeclarerParametreNumeroArticle(info.get(), "Creer", "ANumeroCree", xi);
  for (const char* m : {"ModifierNom", "Supprimer"})
    DeclarerParametreNumeroArticle(info.get(), m, "ANumeroCivilite", xi);
  DeclarerParametreNumeroArticle(info.get(), "SupprimerTableau", "ATableauCivilites.Elements", xi);
  RecenserProxyEntite<IServiceCivilite>(this);
}

void TServiceCivilite::Creer(const std::string& ANom, uint32_t& ANumeroCree) {
  VerifierAppelant();
  ANumeroCree = CreerArticleAvec(*BaseZK()->XiCivilite, &TypeCivilite::Nom, ANom);
}

void TServiceCivilite::ModifierNom(uint32_t ANumeroCivilite, const std::string& ANom) {
  VerifierAppelant();
  ModifierChampArticle(*BaseZK()->XiCivilite, ANumeroCivilite, &TypeCivilite::Nom, ANom);
}

void TServiceCivilite::Supprimer(uint32_t ANumeroCivilite) {
  VerifierAppelant();
  EnTransaction([&] { SupprimerArticle(*BaseZK()->XiCivilite, ANumeroCivilite); });
}

TRef<IResultat> TServiceCivilite::SupprimerTableau(const std::vector<uint32_t>& ATableauCivilites,
                                                   TypeOptionOperationTableau AOption) {
  return SupprimerTableauDe(BaseZK()->XiCivilite, ATableauCivilites, AOption, [&](uint32_t n) { Supprimer(n); });
}

}  // namespace korvo
