#include "planning/entites/ImplServiceZK_AvantageEnNature.h"

#include "bases/SerialisateurNumeroArticle.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_Stages.h"

namespace korvo {

void TServiceAvantageEnNature::DefinirProxies() {
  InitialiserResultatBase();
  InitialiserSerialisateurNumeroArticle();
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceAvantageEnNature>();
  TXiAvantageEnNature* xi = BaseZK()->XiAvantageEnNature;
  DeclarerParametreNumeroArticle(info.get(), "Creer", "ANumeroCree", xi);
  for (const char* m : {"ModifierLibelle", "Supprimer"})
    DeclarerParametreNumeroArticle(info.get(), m, "ANumeroAvantageEnNature", xi);
  DeclarerParametreNumeroArticle(info.get(), "SupprimerTableau", "ATableauAvantagesEnNature.Elements", xi);
  RecenserProxyEntite<IServiceAvantageEnNature>(this);
}

void TServiceAvantageEnNature::Creer(const std::string& ALibelle, uint32_t& ANumeroCree) {
  VerifierAppelant();
  ANumeroCree = Creer(ALibelle);
}

uint32_t TServiceAvantageEnNature::Creer(const std::string& ALibelle) {
  return CreerArticleAvec(*BaseZK()->XiAvantageEnNature, &TypeAvantageEnNature::Libelle, ALibelle);
}

void TServiceAvantageEnNature::ModifierLibelle(uint32_t ANumeroAvantageEnNature, const std::string& ALibelle) {
  VerifierAppelant();
  ModifierChampArticle(*BaseZK()->XiAvantageEnNature, ANumeroAvantageEnNature, &TypeAvantageEnNature::Libelle,
                       ALibelle);
}

void TServiceAvantageEnNature::Supprimer(uint32_t ANumeroAvantageEnNature) {
  VerifierAppelant();
  TBaseXiZK& b = *BaseZK();
  VerifierSuppressionAutorisee(b.XiAvantageEnNature, ANumeroAvantageEnNature);
  EnTransaction([&] {
    // An internship that still offers it keeps it.
    if (!b.XiRelationStageAvantageEnNature->ChercherParNumeroAvantageEnNature(ANumeroAvantageEnNature).empty())
      DeclencherResultat<TResultatBaseSuppressionElementImpossible>();
    b.XiAvantageEnNature->Supprimer(ANumeroAvantageEnNature);
  });
}

TRef<IResultat> TServiceAvantageEnNature::SupprimerTableau(const std::vector<uint32_t>& ATableauAvantagesEnNature,
                                                           TypeOptionOperationTableau AOption) {
  return SupprimerTableauDe(BaseZK()->XiAvantageEnNature, ATableauAvantagesEnNature, AOption,
                            [&](uint32_t n) { Supprimer(n); });
}

}  // namespace korvo
