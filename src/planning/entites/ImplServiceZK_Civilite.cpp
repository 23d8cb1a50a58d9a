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
  TXiCivilite& xi = *BaseZK()->XiCivilite;
  TypeCivilite c;
  xi.InitialiserArticle(c);
  c.Nom = ANom;
  ANumeroCree = xi.CreerArticle(c);
}

void TServiceCivilite::ModifierNom(uint32_t ANumeroCivilite, const std::string& ANom) {
  VerifierAppelant();
  TXiCivilite& xi = *BaseZK()->XiCivilite;
  VerifierModificationAutorisee(&xi, ANumeroCivilite);
  TypeCivilite c;
  xi.LireArticleExistant(ANumeroCivilite, c);
  c.Nom = ANom;
  xi.ModifierArticle(ANumeroCivilite, c);
}

void TServiceCivilite::Supprimer(uint32_t ANumeroCivilite) {
  VerifierAppelant();
  TXiCivilite& xi = *BaseZK()->XiCivilite;
  EnTransaction([&] {
    VerifierSuppressionAutorisee(&xi, ANumeroCivilite);
    xi.Supprimer(ANumeroCivilite);
  });
}

TRef<IResultat> TServiceCivilite::SupprimerTableau(const std::vector<uint32_t>& ATableauCivilites,
                                                   TypeOptionOperationTableau AOption) {
  return SupprimerTableauDe(BaseZK()->XiCivilite, ATableauCivilites, AOption, [&](uint32_t n) { Supprimer(n); });
}

}  // namespace korvo
